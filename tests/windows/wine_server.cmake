# Starts Wine for the tests, or stops it after them: a server that stays up
# between the tests (each program run would otherwise start Wine's server and
# services anew) and, the first time, the Windows of the prefix.
#
#   cmake -DWINE=<wine> -DWINESERVER=<wineserver> -DACTION=start|stop -P wine_server.cmake
#
# with WINEPREFIX set. Either action first ends a server the prefix may still
# have, from an earlier run or one stopped a moment ago, and waits for it to
# go: a second server on the same prefix would not start.
cmake_minimum_required(VERSION 3.25)

# The server keeps the streams it is given, so it is given none of the
# test's: the test would last as long as the server.
function(run_quietly)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result
                  INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
  set(result ${result} PARENT_SCOPE)
endfunction()

# Ending a server that is not there fails, and is no fault.
run_quietly(${WINESERVER} --kill)
run_quietly(${WINESERVER} --wait)
if(ACTION STREQUAL "stop")
  return()
endif()

# The server runs in the prefix, which it does not make. It ends by itself a
# minute after its last program.
file(MAKE_DIRECTORY $ENV{WINEPREFIX})
run_quietly(${WINESERVER} --persistent=60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wineserver did not start (${result})")
endif()
# Now and then Wine cannot lay out a new process's memory and ends at once;
# a second try starts afresh.
foreach(attempt RANGE 1 3)
  run_quietly(${WINE} wineboot --init)
  if(result EQUAL 0)
    return()
  endif()
endforeach()
message(FATAL_ERROR "wineboot failed (${result})")
