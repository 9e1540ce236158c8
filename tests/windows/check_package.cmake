# Packs the Windows programs with CPack and checks that the ZIP archive holds
# the two programs, the README and the LICENSE, and nothing else.
#
#   cmake -DBUILD_DIR=<cross build> -DSOURCE_DIR=<sources> -DOUTPUT_DIR=<empty dir to use> -P check_package.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS BUILD_DIR SOURCE_DIR OUTPUT_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${OUTPUT_DIR})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()

file(GLOB archives ${OUTPUT_DIR}/*.zip)
list(LENGTH archives count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one ZIP archive, found: ${archives}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${archives}
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot list ${archives}: ${errors}")
endif()

# The archive holds one folder named after the package, with the files in it.
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
set(files "")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "/$")
    string(REGEX REPLACE "^[^/]*/" "" entry "${entry}")
    list(APPEND files ${entry})
  endif()
endforeach()
list(SORT files)

set(expected README.md triangle-utf8.exe triangle.exe)
if(EXISTS ${SOURCE_DIR}/LICENSE)
  list(APPEND expected LICENSE)
else()
  message(WARNING "no LICENSE in ${SOURCE_DIR}: the archive goes without one")
endif()
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "the archive holds [${files}], expected [${expected}]")
endif()
message(STATUS "${archives}: ${files}")
