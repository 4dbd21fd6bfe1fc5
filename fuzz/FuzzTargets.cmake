# libFuzzer targets (clang only). scripts/fuzz loads this file as the project include; it
# defers itself until the whole tree has been read, then adds targets that link the libraries
# they exercise. The normal build never sees them.
if(NOT SV_FUZZ_TARGETS_DEFERRED)
  set(SV_FUZZ_TARGETS_DEFERRED ON)
  # Deferred arguments are expanded late; bake this file's path in now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL include [[${CMAKE_CURRENT_LIST_FILE}]])")
  return()
endif()

# clang 14 cannot place the function-type check's prologue on some coroutine bodies ("Cannot
# represent a difference across sections"); the layers above the engine's, which await in
# their commands and screens, go without that one check. They also build at -O1, as fuzzing
# builds usually do: the game's template-heavy code compiles far quicker, and the sanitizers
# see the same code.
function(sv_fuzz_without_function_check dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE")
      target_compile_options(${target} PRIVATE -fno-sanitize=function -O1)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    sv_fuzz_without_function_check(${subdir})
  endforeach()
endfunction()
foreach(layer framework game kit app)
  get_property(subdirs DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    if(subdir MATCHES "^${CMAKE_SOURCE_DIR}/${layer}(/|$)")
      sv_fuzz_without_function_check(${subdir})
    endif()
  endforeach()
endforeach()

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
# The pack with its templates and scenes, checked as --check-data does; the skirmish file's
# reader is compiled in alone (its library brings the whole fight).
sv_fuzz_target(DataPackFuzz DEPS entity_templates
               SOURCES ${CMAKE_SOURCE_DIR}/app/scenarios/SkirmishScenario.cpp
                       ${CMAKE_SOURCE_DIR}/app/scenarios/SkirmishDeployment.cpp)
file(GLOB sv_fuzz_record_sources ${CMAKE_SOURCE_DIR}/game/data/vo/*.cpp)
sv_fuzz_target(SavedRecordFuzz DEPS store engine
               SOURCES ${sv_fuzz_record_sources} ${CMAKE_SOURCE_DIR}/game/data/meta/ProductItem.cpp
                       ${CMAKE_SOURCE_DIR}/game/data/utils/StringHash.cpp)
sv_fuzz_target(ServerAnswerFuzz DEPS kit sdk ioc tasks
               SOURCES ${CMAKE_SOURCE_DIR}/framework/backend/BackendService.cpp
                       ${CMAKE_SOURCE_DIR}/framework/backend/GenericResponseVO.cpp)
sv_fuzz_target(AutopilotScriptFuzz DEPS store
               SOURCES ${CMAKE_SOURCE_DIR}/app/autopilot/AutopilotScript.cpp)
sv_fuzz_target(PlanetSettingsFuzz DEPS worldmap_generator store)
