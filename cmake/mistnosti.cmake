# A room per capability beyond the race (README "For developers"): its core in jadro/ (plain
# C++, no Qt; library vorlenta_<room>_jadro), its service on the race feed in sluzba/ (Qt Core;
# vorlenta_<room>_sluzba), its pages of "Další možnosti ..." and its windows in okna/ (Qt
# Widgets; vorlenta_<room>_okna). A room has only the parts it needs. The room's CMakeLists.txt
# calls vorlenta_mistnost(), and so does its mirror under tests/, whose web/ holds the browser's
# tests of the room's pages.
function(vorlenta_mistnost)
  set(automoc ${CMAKE_AUTOMOC})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/jadro/CMakeLists.txt)
    # Plain C++: Qt's code generators have nothing to do there. It builds without Qt too, in
    # the sanitizer build and for Windows.
    set(CMAKE_AUTOMOC OFF)
    add_subdirectory(jadro)
    set(CMAKE_AUTOMOC ${automoc})
  endif()
  if(VORLENTA_GUI)
    foreach(cast sluzba okna web)
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${cast}/CMakeLists.txt)
        add_subdirectory(${cast})
      endif()
    endforeach()
  endif()
endfunction()
