# The floors' check at work: the small tree of patra/ configured once per case. Its good links
# configure; a link up a floor, a library that links a tool and a core that links Qt each stop
# the configuration with a message that names both targets.
#   cmake -DKOREN=SOURCES -DPRACOVNI=DIR -DGENERATOR=NAME -P zkuspatra.cmake
cmake_minimum_required(VERSION 3.25)
# Each case and the message it must stop with; "-" configures.
set(pripady
    dobre -
    nahoru "Floors: zaklad [(]timing/, floor 1[)] links okno [(]okna/, floor 9[)] above it"
    nastroj "Floors: okno [(]okna/[)] links nastroj [(]tools/nastroj/[)]"
    qt "Floors: jadro [(]zive/jadro/, floor 3[)] links Qt6::Core")
list(LENGTH pripady delka)
math(EXPR posledni "${delka} - 1")
set(chyby "")
foreach(i RANGE 0 ${posledni} 2)
  list(GET pripady ${i} pripad)
  math(EXPR j "${i} + 1")
  list(GET pripady ${j} ocekavano)
  file(REMOVE_RECURSE "${PRACOVNI}/${pripad}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${KOREN}/tests/cmake/patra" -B "${PRACOVNI}/${pripad}"
            -G "${GENERATOR}" -DKOREN=${KOREN} -DPRIPAD=${pripad}
    RESULT_VARIABLE kod OUTPUT_VARIABLE vystup ERROR_VARIABLE chyba)
  # CMake wraps a long message; the words are matched as one line.
  string(REGEX REPLACE "[ \n]+" " " chyba "${chyba}")
  if(ocekavano STREQUAL "-")
    if(NOT kod EQUAL 0)
      string(APPEND chyby "${pripad}: the good links did not configure: ${chyba}\n")
    endif()
  elseif(kod EQUAL 0)
    string(APPEND chyby "${pripad}: configured, the check did not fire\n")
  elseif(NOT chyba MATCHES "${ocekavano}")
    string(APPEND chyby "${pripad}: another message: ${chyba}\n")
  endif()
endforeach()
if(chyby)
  message(FATAL_ERROR "${chyby}")
endif()
