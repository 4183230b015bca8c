# Installing as a user installs software (cmake --install, or the Debian package from CPack):
# the program and its tools in bin/, the sounds and the help page in share/vorlenta/soubory/,
# the desktop menu entry with the icon, the licence and the licence of the carried faces.
include(GNUInstallDirs)

set(VORLENTA_DATA_INSTALACE ${CMAKE_INSTALL_DATADIR}/vorlenta)

if(TARGET vorlenta)
  # The program looks for its data relative to itself, so an installation under any prefix
  # (a packaging test's temporary one included) finds its own files first.
  file(RELATIVE_PATH vorlenta_data_z_programu ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_DATADIR}/vorlenta)
  target_compile_definitions(vorlenta_platform
    PRIVATE VORLENTA_DATA_Z_PROGRAMU="${vorlenta_data_z_programu}")

  install(TARGETS vorlenta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/soubory DESTINATION ${VORLENTA_DATA_INSTALACE})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/vorlenta.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(velikost 16 32 48)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/ikony/101-${velikost}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${velikost}x${velikost}/apps
            RENAME vorlenta.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/pisma/LICENSE
          DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME LICENSE.pisma)
endif()
# The licence (GPL 3 or later, the faces under the OFL) in Debian's machine-readable form,
# where a package keeps it.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(nastroj vorlenta-simulator vorlenta-prehravac vorlenta-vecer)
  if(TARGET ${nastroj})
    install(TARGETS ${nastroj} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The Debian package. Its library dependencies come from dpkg-shlibdeps (Qt, Qt Charts and SQLite
# of the race history, zlib and libqrencode of the live results, whose web server, Boost.Beast,
# is compiled in, libmosquitto of the broker); Qt's platform plugins are a separate package that
# the program cannot start without.
set(CPACK_PACKAGE_NAME vorlenta)
set(CPACK_PACKAGE_VENDOR Tamerix)
set(CPACK_PACKAGE_CONTACT "Tamerix")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Race program for the Vorlenta digital model car track")
set(CPACK_PACKAGE_DESCRIPTION
    "Times races of up to eight racers from the track unit on a serial line, with the race rules,\nsettings kept in INI files and race logs that rebuild every result. The program speaks\nCzech. It can serve the race live to the phones on the club's network. Includes the\nsimulated track unit, the race log player and the club evening's tool.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# espeak-ng speaks for the voice; without it the program races on without one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils, espeak-ng")
include(CPack)
