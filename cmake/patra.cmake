# The floors of the build (README "For developers"): a library links only libraries of its own
# floor and below, the floors of plain C++ link no Qt, and no library links a target of tools/.
# A target's floor is that of the folder it is defined in, relative to the top source folder:
#
#   1  settings/, timing/, platform/soubor/   the settings, the race engine, the file writer
#   2  zaznam/                                the race log and its replay, the feed's data
#   3  <room>/jadro/                          the capabilities' cores
#   4  platform/                              the layer over Qt and the system
#   5  rizeni/                                the race controller and the race feed
#   6  <room>/sluzba/                         the capabilities' services
#   7  okna/<part>/                           the main window's parts and the capability interface
#   8  <room>/okna/                           the capabilities' pages and windows
#   9  okna/                                  the application and the main window
#
# tools/ holds programs (and the libraries of their command lines), tests/ the tests: both may
# link any floor, and only tests may link what tools/ defines. vorlenta_zkontroluj_patra(),
# run at the end of the top CMakeLists.txt, walks every target and stops the configuration at
# the first link that breaks this, naming both targets.

# The floor of a folder relative to the top source folder: 1..9, "nastroje", "testy", or empty
# for a folder outside the floors.
function(vorlenta_patro_slozky slozka vysledek)
  set(tabulka
      "^(settings|timing|platform/soubor)(/|$)" 1
      "^zaznam(/|$)" 2
      "^[^/]+/jadro(/|$)" 3
      "^platform(/|$)" 4
      "^rizeni(/|$)" 5
      "^[^/]+/sluzba(/|$)" 6
      "^okna/[^/]+(/|$)" 7
      "^[^/]+/okna(/|$)" 8
      "^okna$" 9)
  set(patro "")
  if(slozka MATCHES "^tests(/|$)")
    set(patro testy)
  elseif(slozka MATCHES "^tools(/|$)")
    set(patro nastroje)
  else()
    list(LENGTH tabulka delka)
    math(EXPR posledni "${delka} - 1")
    foreach(i RANGE 0 ${posledni} 2)
      list(GET tabulka ${i} vzor)
      math(EXPR j "${i} + 1")
      if(slozka MATCHES "${vzor}")
        list(GET tabulka ${j} patro)
        break()
      endif()
    endforeach()
  endif()
  set(${vysledek} "${patro}" PARENT_SCOPE)
endfunction()

# Every target defined in the folder and the folders below it.
function(vorlenta_cile_slozky slozka vysledek)
  get_property(cile DIRECTORY "${slozka}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(podslozky DIRECTORY "${slozka}" PROPERTY SUBDIRECTORIES)
  foreach(podslozka IN LISTS podslozky)
    vorlenta_cile_slozky("${podslozka}" dalsi)
    list(APPEND cile ${dalsi})
  endforeach()
  set(${vysledek} ${cile} PARENT_SCOPE)
endfunction()

# A target's folder relative to the top source folder, and its floor.
function(vorlenta_patro_cile cil slozka_vysledek patro_vysledek)
  get_target_property(zdroj ${cil} SOURCE_DIR)
  file(RELATIVE_PATH slozka "${CMAKE_SOURCE_DIR}" "${zdroj}")
  vorlenta_patro_slozky("${slozka}" patro)
  set(${slozka_vysledek} "${slozka}" PARENT_SCOPE)
  set(${patro_vysledek} "${patro}" PARENT_SCOPE)
endfunction()

# The targets a target links, as named in its own link lists; a library's private links of a
# static library stand there as $<LINK_ONLY:...>. Other generator expressions name no target of
# ours.
function(vorlenta_odkazy_cile cil vysledek)
  get_target_property(typ ${cil} TYPE)
  set(polozky "")
  if(NOT typ STREQUAL "INTERFACE_LIBRARY")
    get_target_property(vlastni ${cil} LINK_LIBRARIES)
    if(vlastni)
      list(APPEND polozky ${vlastni})
    endif()
  endif()
  get_target_property(rozhrani ${cil} INTERFACE_LINK_LIBRARIES)
  if(rozhrani)
    list(APPEND polozky ${rozhrani})
  endif()
  set(odkazy "")
  foreach(polozka IN LISTS polozky)
    if(polozka MATCHES "^\\$<(LINK_ONLY|BUILD_INTERFACE):([^>]+)>$")
      set(polozka "${CMAKE_MATCH_2}")
    endif()
    if(polozka MATCHES "^::@" OR polozka MATCHES "\\$<" OR NOT TARGET "${polozka}")
      continue()
    endif()
    get_target_property(skutecny "${polozka}" ALIASED_TARGET)
    if(skutecny)
      set(polozka "${skutecny}")
    endif()
    list(APPEND odkazy "${polozka}")
  endforeach()
  list(REMOVE_DUPLICATES odkazy)
  set(${vysledek} ${odkazy} PARENT_SCOPE)
endfunction()

function(vorlenta_zkontroluj_patra)
  vorlenta_cile_slozky("${CMAKE_SOURCE_DIR}" cile)
  foreach(cil IN LISTS cile)
    get_target_property(typ ${cil} TYPE)
    if(typ STREQUAL "UTILITY")
      continue()
    endif()
    vorlenta_patro_cile(${cil} slozka patro)
    if(patro STREQUAL "testy" OR patro STREQUAL "nastroje")
      continue()
    endif()
    if(patro STREQUAL "")
      message(FATAL_ERROR "Floors: ${cil} (${slozka}/) stands on no floor; a library belongs in a "
                          "folder of the table in cmake/patra.cmake.")
    endif()
    vorlenta_odkazy_cile(${cil} odkazy)
    foreach(odkaz IN LISTS odkazy)
      get_target_property(dovezeny ${odkaz} IMPORTED)
      if(dovezeny)
        if(patro LESS_EQUAL 3 AND odkaz MATCHES "^Qt[0-9]*::")
          message(FATAL_ERROR "Floors: ${cil} (${slozka}/, floor ${patro}) links ${odkaz}; "
                              "floors 1 to 3 are plain C++ without Qt.")
        endif()
        continue()
      endif()
      vorlenta_patro_cile(${odkaz} slozka_odkazu patro_odkazu)
      if(patro_odkazu STREQUAL "nastroje" OR patro_odkazu STREQUAL "testy")
        message(FATAL_ERROR "Floors: ${cil} (${slozka}/) links ${odkaz} (${slozka_odkazu}/); "
                            "no library of the program links a target of tools/ or tests/.")
      endif()
      if(patro_odkazu STREQUAL "" OR patro_odkazu GREATER patro)
        message(FATAL_ERROR "Floors: ${cil} (${slozka}/, floor ${patro}) links ${odkaz} "
                            "(${slozka_odkazu}/, floor ${patro_odkazu}) above it.")
      endif()
    endforeach()
  endforeach()
endfunction()
