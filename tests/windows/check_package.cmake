# Packs the Windows programs with CPack and checks that the ZIP archive holds
# the two programs, README.txt and LICENSE.txt, and nothing else; that both
# texts end every line in CR LF; that the README's version is filled in; and
# that LICENSE.txt is the LICENSE word for word.
#
#   cmake -DBUILD_DIR=<cross build> -DSOURCE_DIR=<sources> "-DPROGRAMS=<program>;..."
#         -DOUTPUT_DIR=<empty dir to use> -P check_package.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS BUILD_DIR SOURCE_DIR PROGRAMS OUTPUT_DIR)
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

set(expected README.txt)
foreach(program IN LISTS PROGRAMS)
  list(APPEND expected ${program}.exe)
endforeach()
if(EXISTS ${SOURCE_DIR}/LICENSE)
  list(APPEND expected LICENSE.txt)
else()
  message(WARNING "no LICENSE in ${SOURCE_DIR}: the archive goes without one")
endif()
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "the archive holds [${files}], expected [${expected}]")
endif()

# The texts as unpacked from the archive.
set(unpacked ${OUTPUT_DIR}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${archives} WORKING_DIRECTORY ${unpacked}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${archives}: ${errors}")
endif()
# The bytes of a file as lower-case hexadecimal pairs, each followed by a
# blank (file(READ) of the text itself would not show every CR).
function(read_bytes path variable)
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
  set(${variable} "${bytes}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(text IN ITEMS README.txt LICENSE.txt)
  file(GLOB path ${unpacked}/*/${text})
  if(NOT path)
    continue()
  endif()
  read_bytes(${path} bytes)
  string(REPLACE "0d 0a " "0a " lf_bytes "${bytes}")
  if(lf_bytes MATCHES "0d " OR NOT bytes MATCHES "0d 0a $")
    string(APPEND failures "${text} ends a line otherwise than in CR LF\n")
  endif()
  string(REPLACE "0d 0a " "" without_line_ends "${bytes}")
  if(without_line_ends MATCHES "(^| )0a ")
    string(APPEND failures "${text} ends a line in LF alone\n")
  endif()
  if(text STREQUAL "README.txt")
    file(READ ${path} content)
    if(content MATCHES "@[A-Z_]+@" OR NOT content MATCHES "^triangle [0-9]+\\.[0-9]+\\.[0-9]+ for Windows")
      string(APPEND failures "README.txt does not begin with the version:\n${content}\n")
    endif()
  else()
    read_bytes(${SOURCE_DIR}/LICENSE licence_bytes)
    if(NOT lf_bytes STREQUAL licence_bytes)
      string(APPEND failures "LICENSE.txt is not the LICENSE\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "${archives}: ${files}")
