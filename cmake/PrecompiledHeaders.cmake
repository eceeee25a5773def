# Two precompiled headers: GAME_PCH for all code, and GAME_TEST_PCH, which adds GoogleTest.
#
# One that is built inside the checkout names the checkout, and makes ccache miss in every other one. These hold
# nothing of ours and live in the user's cache folder, under a hash of everything that went into them.

if(DEFINED ENV{XDG_CACHE_HOME})
  set(pch_root $ENV{XDG_CACHE_HOME}/doziv/pch)
elseif(DEFINED ENV{HOME})
  set(pch_root $ENV{HOME}/.cache/doziv/pch)
else()
  set(pch_root ${PROJECT_BINARY_DIR}/pch)
endif()

# A package upgrade replaces these files, and must not meet a header precompiled from the old ones.
set(pch_stamps)
foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  foreach(header vector stdio.h stddef.h linux/errno.h glm/glm.hpp gtest/gtest.h)
    file(TIMESTAMP ${folder}/${header} stamp UTC)
    list(APPEND pch_stamps ${stamp})
  endforeach()
endforeach()

function(game_precompile result text)
  string(SHA1 key "${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_VERSION} ${GAME_FLAGS} ${pch_stamps} ${text}")
  set(folder ${pch_root}/${key})
  set(pch ${folder}/Precompiled.h.pch)
  if(NOT EXISTS ${pch})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  endif()
  if(NOT EXISTS ${pch})
    file(WRITE ${folder}/Precompiled.h "${text}")
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} ${GAME_FLAGS} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
              -x c++-header ${folder}/Precompiled.h -o ${pch}
      WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pch})
  set(${result} ${pch} PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
file(READ ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h pch_text)
game_precompile(GAME_PCH "${pch_text}")
game_precompile(GAME_TEST_PCH "${pch_text}#include <gmock/gmock.h>\n#include <gtest/gtest.h>\n")
