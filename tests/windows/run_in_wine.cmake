# Runs one test of a Windows test program under Wine, and again (three
# tries in all) when Wine could not lay out the process's memory and says so
# on its err:virtual channel before the program ran.
#
#   cmake -DWINE=<wine> -DPROGRAM=<program.exe> -DFILTER=<Suite.Test> -P run_in_wine.cmake
cmake_minimum_required(VERSION 3.25)

foreach(attempt RANGE 1 3)
  execute_process(COMMAND ${WINE} ${PROGRAM} --gtest_filter=${FILTER} --gtest_color=no
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT (result EQUAL 1 AND errors MATCHES "err:virtual:"))
    break()
  endif()
endforeach()
message("${output}${errors}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_filter=${FILTER} ended with ${result}")
endif()
