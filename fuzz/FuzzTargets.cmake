# libFuzzer targets (clang only). scripts/fuzz loads this file as the project include; it
# defers itself until the whole tree has been read, then adds targets that link the libraries
# they exercise. The normal build never sees them.
if(NOT SV_FUZZ_TARGETS_DEFERRED)
  set(SV_FUZZ_TARGETS_DEFERRED ON)
  # Deferred arguments are expanded late; bake this file's path in now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL include [[${CMAKE_CURRENT_LIST_FILE}]])")
  return()
endif()

# sv_fuzz_target(name DEPS libraries... [SOURCES files...]): fuzz/<name>.cpp, linked with the
# libraries it reads through; SOURCES compiles a reader in alone where its library would pull
# in far more than the reader needs.
function(sv_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

sv_fuzz_target(PlanetFileFuzz DEPS worldmap)
sv_fuzz_target(PlanetPayloadFuzz DEPS worldmap)
sv_fuzz_target(DataPackFuzz DEPS app_scenarios entity_templates)
sv_fuzz_target(SavedRecordFuzz DEPS game_data store)
sv_fuzz_target(ServerAnswerFuzz DEPS kit framework_backend sdk)
sv_fuzz_target(AutopilotScriptFuzz DEPS store
               SOURCES ${CMAKE_SOURCE_DIR}/app/autopilot/AutopilotScript.cpp)
sv_fuzz_target(PlanetSettingsFuzz DEPS worldmap_generator store)
