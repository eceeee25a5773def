# Run by the tests of game_refusals: SOURCE must compile as it stands, and fail with an error that says EXPECT for
# -DREFUSED=n with each n in CASES. COMMAND is the compiler with its flags, separated by "|".

string(REPLACE "|" ";" COMMAND "${COMMAND}")

function(compile outcome output)
  execute_process(COMMAND ${COMMAND} -fsyntax-only ${ARGN} ${SOURCE} RESULT_VARIABLE result OUTPUT_VARIABLE text
                  ERROR_VARIABLE text)
  set(${outcome} ${result} PARENT_SCOPE)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

compile(result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile as it stands:\n${text}")
endif()

foreach(case IN LISTS CASES)
  compile(result text -DREFUSED=${case})
  if(result EQUAL 0)
    message(FATAL_ERROR "case ${case} of ${SOURCE} compiles, but must not")
  endif()
  string(FIND "${text}" "${EXPECT}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "case ${case} of ${SOURCE} fails for another reason than \"${EXPECT}\":\n${text}")
  endif()
  message(STATUS "case ${case} refused")
endforeach()
