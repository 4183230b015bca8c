# Run as a script: cmake -DBUILD=<build folder> -DPRACOVNI=<scratch folder> -P zkusinstalaci.cmake
# Installs BUILD into PRACOVNI/prefix and checks the result: the files in their places, and the
# installed program started with --kontrola-instalace from PRACOVNI/jinde (no soubory/ there)
# finds every sound and the help page inside the prefix.
cmake_minimum_required(VERSION 3.25)

set(prefix ${PRACOVNI}/prefix)
set(jinde ${PRACOVNI}/jinde)
file(REMOVE_RECURSE ${PRACOVNI})
file(MAKE_DIRECTORY ${jinde} ${PRACOVNI}/domov)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE vysledek OUTPUT_QUIET)
if(NOT vysledek EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${vysledek}")
endif()

foreach(soubor bin/vorlenta bin/vorlenta-simulator bin/vorlenta-prehravac bin/vorlenta-vecer
               share/vorlenta/soubory/Napoveda.htm share/vorlenta/soubory/beep.wav
               share/applications/vorlenta.desktop share/icons/hicolor/16x16/apps/vorlenta.png
               share/icons/hicolor/32x32/apps/vorlenta.png
               share/icons/hicolor/48x48/apps/vorlenta.png share/doc/vorlenta/LICENSE.pisma
               share/doc/vorlenta/copyright)
  if(NOT EXISTS ${prefix}/${soubor})
    message(FATAL_ERROR "not installed: ${soubor}")
  endif()
endforeach()
file(STRINGS ${prefix}/share/applications/vorlenta.desktop polozka)
foreach(radek "Exec=vorlenta" "Icon=vorlenta" "Type=Application")
  if(NOT radek IN_LIST polozka)
    message(FATAL_ERROR "the desktop entry lacks ${radek}")
  endif()
endforeach()

# A home and data path of its own: no remembered settings file of the user is loaded, and an
# installation elsewhere on the machine cannot stand in for this one.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=offscreen
          HOME=${PRACOVNI}/domov XDG_CONFIG_HOME=${PRACOVNI}/domov/.config
          XDG_DATA_HOME=${PRACOVNI}/domov/.local/share XDG_DATA_DIRS=${PRACOVNI}/zadna
          ${prefix}/bin/vorlenta --kontrola-instalace
  WORKING_DIRECTORY ${jinde}
  RESULT_VARIABLE vysledek OUTPUT_VARIABLE vystup ERROR_VARIABLE chyby TIMEOUT 60)
message("${vystup}")
if(NOT vysledek EQUAL 0)
  message(FATAL_ERROR "the installed program did not find everything (${vysledek}):\n${chyby}")
endif()
foreach(soubor soubory/beep.wav soubory/start.wav soubory/Napoveda.htm)
  string(FIND "${vystup}" "${soubor}: ${prefix}/share/vorlenta/${soubor}" kde)
  if(kde EQUAL -1)
    message(FATAL_ERROR "${soubor} was not found in the installation")
  endif()
endforeach()
