# libFuzzer targets (clang only). scripts/fuzz loads this file as the project include; it
# defers itself until the whole tree has been read, then adds targets that link the libraries
# they exercise. The normal build never sees them.
if(NOT SV_FUZZ_TARGETS_DEFERRED)
  set(SV_FUZZ_TARGETS_DEFERRED ON)
  # Deferred arguments are expanded late; bake this file's path in now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL include [[${CMAKE_CURRENT_LIST_FILE}]])")
  return()
endif()

function(sv_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

sv_fuzz_target(PlanetFileFuzz DEPS worldmap)
sv_fuzz_target(PlanetPayloadFuzz DEPS worldmap)
