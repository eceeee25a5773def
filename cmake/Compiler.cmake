# Compiler, linker and ccache settings of the four flavours. GAME_FLAGS holds every flag that affects compilation,
# because the precompiled headers have to be built with exactly the same ones.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Clang 19 or later is required (g++ 12 destroys the temporaries of a co_await expression "
                      "twice). Configure with a preset: cmake --preset dev")
endif()

set(GAME_FLAVOR dev CACHE STRING "dev, release, asan or tsan")

set(GAME_FLAGS -std=c++20 -pthread -fwrapv -ffp-contract=off -fno-pie
               -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
set(debug_flags -DGAME_DEBUG -O0 -gline-tables-only -fdebug-compilation-dir=.)
set(sanitizer_flags)

if(GAME_FLAVOR STREQUAL "release")
  list(APPEND GAME_FLAGS -O2 -DNDEBUG)
elseif(GAME_FLAVOR STREQUAL "dev")
  list(APPEND GAME_FLAGS ${debug_flags})
elseif(GAME_FLAVOR STREQUAL "asan")
  set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
  list(APPEND GAME_FLAGS ${debug_flags} ${sanitizer_flags})
elseif(GAME_FLAVOR STREQUAL "tsan")
  set(sanitizer_flags -fsanitize=thread)
  list(APPEND GAME_FLAGS ${debug_flags} ${sanitizer_flags})
else()
  message(FATAL_ERROR "Unknown GAME_FLAVOR '${GAME_FLAVOR}'")
endif()

add_compile_options(${GAME_FLAGS})

# lld finds symbols in any archive on the line, whatever the order, so libraries may use each other. The line tables
# are compressed: each test program links most of the game, and uncompressed they fill a disk.
add_link_options(-fuse-ld=lld -pthread -no-pie -Wl,--as-needed ${sanitizer_flags})
if(NOT GAME_FLAVOR STREQUAL "release")
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()
# Even so, the symbols are half of each dev program, and several dev trees fill a disk: dev programs keep none (no
# stack trace of ours names a function anyway). The sanitizer flavours keep them, for their reports.
if(GAME_FLAVOR STREQUAL "dev")
  add_link_options(-Wl,--strip-all)
endif()

# Thin archives only list their objects, so that changing one file copies nothing.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_COLOR_DIAGNOSTICS OFF)

# Paths are made relative to the checkout, so all checkouts on a machine share their objects. The cache lies on the
# disk that the trees need: 10 GB holds the four flavours several times over.
find_program(GAME_CCACHE ccache)
if(GAME_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1 CCACHE_MAXSIZE=10G
      CCACHE_SLOPPINESS=pch_defines,time_macros ${GAME_CCACHE})
endif()
