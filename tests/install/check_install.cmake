# Installs the build into a fresh prefix and checks that the programs and their
# manual pages land where a console tool's do, that the installed program runs,
# and that each page formats without a single warning.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir to use> -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS BUILD_DIR PREFIX)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(failures "")
function(fail text)
  set(failures "${failures}${text}\n" PARENT_SCOPE)
endfunction()

foreach(program IN ITEMS triangle triangle-utf8)
  if(NOT EXISTS ${PREFIX}/bin/${program} OR IS_DIRECTORY ${PREFIX}/bin/${program})
    fail("missing bin/${program}")
  endif()
endforeach()

set(english_page ${PREFIX}/share/man/man1/triangle.1)
set(japanese_page ${PREFIX}/share/man/ja/man1/triangle.1)
foreach(page IN ITEMS ${english_page} ${japanese_page})
  if(NOT EXISTS ${page})
    fail("missing ${page}")
  endif()
  # triangle-utf8(1) is a link to the page beside it.
  get_filename_component(dir ${page} DIRECTORY)
  if(IS_SYMLINK ${dir}/triangle-utf8.1)
    file(READ_SYMLINK ${dir}/triangle-utf8.1 target)
  else()
    set(target "")
  endif()
  if(NOT target STREQUAL "triangle.1")
    fail("${dir}/triangle-utf8.1 is not a link to triangle.1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()

# The installed program runs on its own: the answer 6 ends the run with status 0.
file(WRITE ${PREFIX}/answer-6 "6\r\n")
execute_process(COMMAND ${PREFIX}/bin/triangle-utf8 INPUT_FILE ${PREFIX}/answer-6
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "三角形の形" OR NOT errors STREQUAL "")
  fail("installed triangle-utf8 answered 6 with status ${result}, errors \"${errors}\", output:\n${output}")
endif()

# Each page formats without warnings: as man-db shows it on a UTF-8 terminal of
# 80 columns (for the installed Japanese page it adds groff's Japanese line
# breaking), and as groff alone formats it, with and without that breaking.
macro(check_formats)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80 ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "" OR NOT output MATCHES "triangle-utf8")
    string(REPLACE ";" " " shown "${ARGN}")
    fail("${shown}: status ${result}, messages:\n${errors}")
  endif()
endmacro()

find_program(MAN man)
find_program(GROFF groff)
if(MAN)
  check_formats(${MAN} --warnings -P cat -l ${english_page})
  check_formats(${MAN} --warnings -P cat -l ${japanese_page})
endif()
if(GROFF)
  check_formats(${GROFF} -man -Tutf8 -ww -k ${english_page})
  check_formats(${GROFF} -man -Tutf8 -ww -k ${japanese_page})
  check_formats(${GROFF} -mja -man -Tutf8 -ww -k ${japanese_page})
endif()
if(NOT MAN AND NOT GROFF)
  message(STATUS "Neither man nor groff is installed: the pages are not formatted")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
