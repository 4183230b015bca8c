# The windows and dialogs: every .cpp of the top directory but main.cpp, and of sources/;
# every resources/*.qrc.
file(GLOB VORLENTA_OKNA CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/*.cpp ${PROJECT_SOURCE_DIR}/*.h
     ${PROJECT_SOURCE_DIR}/sources/*.cpp ${PROJECT_SOURCE_DIR}/sources/*.h)
list(REMOVE_ITEM VORLENTA_OKNA ${PROJECT_SOURCE_DIR}/main.cpp)

file(GLOB VORLENTA_ZDROJE_QRC CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.qrc)

# An object library, so that the compiled-in resources reach every program that links it.
add_library(vorlenta_okna OBJECT ${VORLENTA_OKNA} ${VORLENTA_ZDROJE_QRC})
target_include_directories(vorlenta_okna PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/sources)
target_link_libraries(vorlenta_okna PUBLIC vorlenta_odpocet vorlenta_platform vorlenta_timing vorlenta_settings
                                           Qt6::Widgets)

add_executable(vorlenta ${PROJECT_SOURCE_DIR}/main.cpp)
target_link_libraries(vorlenta PRIVATE vorlenta_okna)

# The program finds its sounds and help page in soubory/ beside itself.
if(EXISTS ${PROJECT_SOURCE_DIR}/resources/soubory)
  add_custom_command(TARGET vorlenta POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources/soubory
            $<TARGET_FILE_DIR:vorlenta>/soubory)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/soubory DESTINATION bin)
endif()
install(TARGETS vorlenta RUNTIME DESTINATION bin)
