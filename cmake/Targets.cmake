# The one-line declarations of a folder's CMakeLists.txt. There is no central list: every folder that has such a file
# is found, and owns the .cpp files in and below it, except those of sub-folders with a CMakeLists.txt of their own.
#
#   game_library(net USES framework asio)              a static library (Main.cpp is left out)
#   game_program(doziv USES app)                       the folder's Main.cpp
#   game_tests(net_tests USES net [THREADED] [SHARDS n])
#                                                      a GoogleTest program; THREADED ones also run under tsan, and a
#                                                      slow one is run as n processes side by side
#   game_bench(USES net)                               benchmarks for doziv-bench; .proto files are compiled too
#   game_commands(USES records)                        sub-commands of doziv-tool: see tools/Command.h
#   game_fuzzer(frame_fuzzer [SOURCES a.cpp] [RSS_LIMIT_MB n] USES net)
#                                                      a libFuzzer program (asan only), seeded from corpus/; the
#                                                      libraries it names are instrumented for coverage, and a run that
#                                                      holds more than n MB (2048 unless given) fails
#   game_refusals(task_refusals Refusals.cpp CASES 1 2 EXPECT "text")
#                                                      a test (dev only) that the file compiles, and that it fails to
#                                                      with each of -DREFUSED=1 and 2, with an error that says "text"
#
# USES names our libraries and those of ThirdParty.cmake. Linking is transitive.

# dev builds everything by default, release the programs, and the sanitizer flavours their tests.
set(GAME_ONLY_IN_DEV EXCLUDE_FROM_ALL)
set(GAME_PROGRAM_SCOPE EXCLUDE_FROM_ALL)
if(GAME_FLAVOR STREQUAL "dev")
  set(GAME_ONLY_IN_DEV "")
endif()
if(GAME_FLAVOR MATCHES "dev|release")
  set(GAME_PROGRAM_SCOPE "")
endif()

function(game_add_folders)
  list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/CMakeLists.txt" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE GAME_FOLDERS CONFIGURE_DEPENDS ${patterns})
  list(TRANSFORM GAME_FOLDERS REPLACE "/CMakeLists.txt$" "")
  foreach(folder IN LISTS GAME_FOLDERS)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# The files with the given extension that the current folder owns.
function(game_own_files result extension)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.${extension})
  foreach(folder IN LISTS GAME_FOLDERS)
    string(FIND "${folder}" "${CMAKE_CURRENT_SOURCE_DIR}/" position)
    if(position EQUAL 0)
      file(RELATIVE_PATH nested ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
      list(FILTER files EXCLUDE REGEX "^${nested}/")
    endif()
  endforeach()
  list(FILTER files EXCLUDE REGEX "^[Mm]ain\\.cpp$")
  set(${result} ${files} PARENT_SCOPE)
endfunction()

function(game_own_sources result)
  game_own_files(sources cpp)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# What all targets have in common. The arguments after the target are the libraries it uses.
function(game_configure target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  # Code outside src/ also includes from the root, as in "standin/Gate.h".
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/src/" position)
  if(NOT position EQUAL 0)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  endif()

  if(gtest IN_LIST ARGN)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${GAME_TEST_PCH}\"")
  else()
    target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${GAME_PCH}\"")
  endif()

  # Private, so that a library's new dependency recompiles none of its users. The layout of httplib's classes depends
  # on its definitions, so those must reach everyone who may see its header.
  target_link_libraries(${target} PRIVATE ${ARGN})
  if(httplib IN_LIST ARGN)
    target_link_libraries(${target} INTERFACE httplib)
  endif()
endfunction()

# The current folder's path with underscores, less its first part: bench/records/codec gives records_codec.
function(game_folder_name result)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "/(.*)" path ${path})
  string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

function(game_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
  game_own_sources(sources)
  add_library(${name} STATIC ${GAME_ONLY_IN_DEV} ${sources})
  game_configure(${name} ${arg_USES})
endfunction()

function(game_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
  file(GLOB main CONFIGURE_DEPENDS [Mm]ain.cpp)
  add_executable(${name} ${GAME_PROGRAM_SCOPE} ${main})
  game_configure(${name} ${arg_USES})
endfunction()

function(game_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg THREADED SHARDS USES)
  if(GAME_FLAVOR STREQUAL "release" OR (GAME_FLAVOR STREQUAL "tsan" AND NOT arg_THREADED))
    return()
  endif()
  game_own_sources(sources)
  add_executable(${name} ${sources})
  game_configure(${name} ${arg_USES} paths gtest -lgmock_main)

  if(NOT arg_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    return()
  endif()
  foreach(shard RANGE 1 ${arg_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}.${shard} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}.${shard} PROPERTIES
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# Besides feeding doziv-bench, bench/net builds alone, on request, as net_bench.
function(game_bench)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" USES)
  game_folder_name(name)
  game_own_sources(sources)
  game_own_files(protos proto)
  foreach(proto IN LISTS protos)
    string(REGEX REPLACE "proto$" "pb" stem ${CMAKE_CURRENT_BINARY_DIR}/${proto})
    add_custom_command(OUTPUT ${stem}.cc ${stem}.h DEPENDS ${proto} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       COMMAND protoc --cpp_out=${CMAKE_CURRENT_BINARY_DIR} ${proto})
    set_source_files_properties(${stem}.cc PROPERTIES COMPILE_OPTIONS -w)
    list(APPEND sources ${stem}.cc)
  endforeach()

  add_library(${name}_benchmarks OBJECT EXCLUDE_FROM_ALL ${sources})
  game_configure(${name}_benchmarks ${arg_USES} paths benchmark)
  target_include_directories(${name}_benchmarks SYSTEM PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  set_property(GLOBAL APPEND PROPERTY GAME_BENCHMARKS ${name}_benchmarks)

  add_executable(${name}_bench EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/Main.cpp)
  game_configure(${name}_bench ${name}_benchmarks bench_support benchmark)
endfunction()

function(game_commands)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" USES)
  game_folder_name(name)
  game_library(${name}_commands USES ${arg_USES} tool_support)
  set_property(GLOBAL APPEND PROPERTY GAME_COMMAND_LIBRARIES ${name}_commands)

  game_own_files(sources cpp)
  foreach(source IN LISTS sources)
    if(source MATCHES "([A-Za-z0-9]+Command)\\.cpp$")
      set_property(GLOBAL APPEND PROPERTY GAME_COMMANDS ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

function(game_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RSS_LIMIT_MB" "SOURCES;USES")
  if(NOT arg_RSS_LIMIT_MB)
    set(arg_RSS_LIMIT_MB 2048)
  endif()
  if(NOT GAME_FLAVOR STREQUAL "asan")
    return()
  endif()
  if(NOT arg_SOURCES)
    game_own_sources(arg_SOURCES)
  endif()
  add_executable(${name} ${arg_SOURCES})
  game_configure(${name} ${arg_USES} paths)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY GAME_FUZZED ${name} ${arg_USES})

  # As a test it is a short run with a fixed seed. What it finds goes to the first folder, never into the checkout.
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  file(MAKE_DIRECTORY ${corpus})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    list(APPEND corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  endif()
  add_test(NAME ${name} COMMAND ${name} -seed=1 -runs=50000 -max_total_time=10 -verbosity=0
                                -rss_limit_mb=${arg_RSS_LIMIT_MB} ${corpus})
endfunction()

function(game_refusals name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXPECT" "CASES")
  if(NOT GAME_FLAVOR STREQUAL "dev")
    return()
  endif()
  set(command ${CMAKE_CXX_COMPILER} ${GAME_FLAGS} -include-pch ${GAME_PCH} -I${PROJECT_SOURCE_DIR}/src)
  list(JOIN command "|" command)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} "-DCOMMAND=${command}" -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/${source}
                                "-DCASES=${arg_CASES}" "-DEXPECT=${arg_EXPECT}" -P ${PROJECT_SOURCE_DIR}/cmake/Refusals.cmake)
endfunction()

# Does what has to wait until every folder has been read.
function(game_finish_targets)
  get_property(benchmarks GLOBAL PROPERTY GAME_BENCHMARKS)
  target_link_libraries(doziv-bench PRIVATE ${benchmarks})

  get_property(libraries GLOBAL PROPERTY GAME_COMMAND_LIBRARIES)
  get_property(commands GLOBAL PROPERTY GAME_COMMANDS)
  list(TRANSFORM commands REPLACE "(.+)" "GAME_COMMAND(Define\\1)\n")
  list(JOIN commands "" lines)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tools/Commands.inc CONTENT "${lines}")
  target_include_directories(doziv-tool PRIVATE ${PROJECT_BINARY_DIR}/tools)
  target_link_libraries(doziv-tool PRIVATE ${libraries})

  get_property(fuzzed GLOBAL PROPERTY GAME_FUZZED)
  foreach(target IN LISTS fuzzed)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      target_compile_options(${target} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
    endif()
  endforeach()
endfunction()
