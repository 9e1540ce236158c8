# Starts Wine for the tests: a server that stays up between them (each
# program run would otherwise start Wine's server and services anew) and,
# the first time, the Windows of the prefix.
#
#   cmake -DWINE=<wine> -DWINESERVER=<wineserver> -P start_wine.cmake   (WINEPREFIX set)
cmake_minimum_required(VERSION 3.25)

# The server runs in the prefix, which it does not make.
file(MAKE_DIRECTORY $ENV{WINEPREFIX})
# The server ends by itself a minute after its last program. It keeps the
# streams it is given, so it is given none of the test's: the test would last
# as long as the server.
execute_process(COMMAND ${WINESERVER} --persistent=60 RESULT_VARIABLE result
                INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wineserver did not start (${result})")
endif()
execute_process(COMMAND ${WINE} wineboot --init RESULT_VARIABLE result
                INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wineboot failed (${result})")
endif()
