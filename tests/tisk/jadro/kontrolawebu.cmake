# The site of the tests written by UKAZKA into SLOZKA and checked by the Nu HTML checker (VNU,
# run by JAVA): every page valid HTML5, not a single error or warning.
if(NOT EXISTS "${VNU}")
  message(FATAL_ERROR "Chybí ${VNU}: spusťte scripts/install-deps.sh (npm ci).")
endif()
execute_process(COMMAND "${UKAZKA}" "${SLOZKA}" RESULT_VARIABLE kod)
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "web_ukazka skončil s kódem ${kod}")
endif()
file(GLOB stranky "${SLOZKA}/web/*.html")
list(LENGTH stranky pocet)
if(pocet LESS 10)
  message(FATAL_ERROR "Web má jen ${pocet} stránek.")
endif()
execute_process(COMMAND "${JAVA}" -jar "${VNU}" --also-check-css --format text
                        "${SLOZKA}/web"
                RESULT_VARIABLE kod OUTPUT_VARIABLE vystup ERROR_VARIABLE chyby)
string(STRIP "${vystup}${chyby}" zprava)
if(NOT kod EQUAL 0 OR NOT zprava STREQUAL "Document checking completed. No errors found.")
  message(FATAL_ERROR "Nu HTML checker (${kod}):\n${vystup}${chyby}")
endif()
message(STATUS "Zkontrolováno stránek: ${pocet}")
