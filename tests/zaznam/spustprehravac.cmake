# Runs the built player as a user would and checks its exit code, its output and its error text.
# -DPREHRAVAC=... -DARGUMENTY=a|b|c -DKOD=n [-DVYSTUP=file] [-DCHYBA=regex]
string(REPLACE "|" ";" argumenty "${ARGUMENTY}")
execute_process(COMMAND ${PREHRAVAC} ${argumenty}
                OUTPUT_VARIABLE vystup ERROR_VARIABLE chyba RESULT_VARIABLE kod)
if(NOT kod EQUAL KOD)
  message(FATAL_ERROR "exit code ${kod}, expected ${KOD}\n${chyba}")
endif()
if(DEFINED VYSTUP)
  file(READ "${VYSTUP}" ocekavany)
  if(NOT vystup STREQUAL ocekavany)
    message(FATAL_ERROR "output differs from ${VYSTUP}:\n${vystup}")
  endif()
endif()
if(DEFINED CHYBA AND NOT chyba MATCHES "${CHYBA}")
  message(FATAL_ERROR "error text does not match '${CHYBA}':\n${chyba}")
endif()
