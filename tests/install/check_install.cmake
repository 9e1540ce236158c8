# Installs the build into a fresh prefix and checks that the programs, their
# compressed manual pages, the licence and the changelog land where a console
# tool's do, that the installed program runs, and that each page formats
# without a single warning, in a UTF-8 locale and in the C locale.
#
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty dir to use> "-DPROGRAMS=<program>;..."
#         -DUTF8_PROGRAM=<the one of them that writes UTF-8> -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS BUILD_DIR PREFIX PROGRAMS UTF8_PROGRAM)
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

foreach(program IN LISTS PROGRAMS)
  if(NOT EXISTS ${PREFIX}/bin/${program} OR IS_DIRECTORY ${PREFIX}/bin/${program})
    fail("missing bin/${program}")
  endif()
endforeach()

foreach(document IN ITEMS copyright changelog.gz)
  if(NOT EXISTS ${PREFIX}/share/doc/triangle/${document})
    fail("missing share/doc/triangle/${document}")
  endif()
endforeach()

set(english_page ${PREFIX}/share/man/man1/triangle.1.gz)
set(japanese_page ${PREFIX}/share/man/ja/man1/triangle.1.gz)
foreach(page IN ITEMS ${english_page} ${japanese_page})
  if(NOT EXISTS ${page})
    fail("missing ${page}")
  endif()
  # Each other program's page is a link to the page beside it.
  get_filename_component(dir ${page} DIRECTORY)
  foreach(program IN LISTS PROGRAMS)
    if(program STREQUAL "triangle")
      continue()
    endif()
    if(IS_SYMLINK ${dir}/${program}.1.gz)
      file(READ_SYMLINK ${dir}/${program}.1.gz target)
    else()
      set(target "")
    endif()
    if(NOT target STREQUAL "triangle.1.gz")
      fail("${dir}/${program}.1.gz is not a link to triangle.1.gz")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()

# The installed program runs on its own: the answer 6 ends the run with status 0.
file(WRITE ${PREFIX}/answer-6 "6\r\n")
execute_process(COMMAND ${PREFIX}/bin/${UTF8_PROGRAM} INPUT_FILE ${PREFIX}/answer-6
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "三角形の形" OR NOT errors STREQUAL "")
  fail("installed ${UTF8_PROGRAM} answered 6 with status ${result}, errors \"${errors}\", output:\n${output}")
endif()

# Each page formats without warnings and shows what it should: as man-db
# shows it on a terminal of 80 columns in a UTF-8 locale (for the installed
# Japanese page it adds groff's Japanese line breaking) and in the C locale,
# where the English page gives each Japanese text's English sense in angle
# brackets, as it does everywhere, and the Japanese page has a note in
# English; and as groff alone formats it, with and without that breaking, for
# a UTF-8 and an ASCII terminal (-P-cbou: plain characters, without the
# overstriking of bold).
macro(check_formats locale shown_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} MANWIDTH=80 ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "" OR NOT output MATCHES "${shown_text}")
    string(REPLACE ";" " " shown "${ARGN}")
    fail("LC_ALL=${locale} ${shown}: status ${result}, expected \"${shown_text}\", messages:\n${errors}")
  endif()
endmacro()

set(sample "三角形になりません")
set(sample_ascii "<not a triangle>")
set(japanese_note "This is the Japanese manual page")

find_program(MAN man)
find_program(GROFF groff)
if(MAN)
  check_formats(C.UTF-8 "${sample_ascii}" ${MAN} --warnings -P cat -l ${english_page})
  check_formats(C.UTF-8 "${sample}" ${MAN} --warnings -P cat -l ${japanese_page})
  check_formats(C.UTF-8 "${japanese_note}" ${MAN} --warnings -P cat -l ${japanese_page})
  check_formats(C "${sample_ascii}" ${MAN} --warnings -P cat -l ${english_page})
  check_formats(C "${japanese_note}" ${MAN} --warnings -P cat -l ${japanese_page})
endif()
if(GROFF)
  foreach(page IN ITEMS english_page japanese_page)
    execute_process(COMMAND gzip -dc ${${page}} OUTPUT_FILE ${PREFIX}/${page}.1 RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      fail("gzip -dc ${${page}} failed (${result})")
    endif()
  endforeach()
  set(groff ${GROFF} -man -ww -k -P-cbou)
  check_formats(C.UTF-8 "${sample_ascii}" ${groff} -Tutf8 ${PREFIX}/english_page.1)
  check_formats(C.UTF-8 "${sample}" ${groff} -Tutf8 ${PREFIX}/japanese_page.1)
  check_formats(C.UTF-8 "${sample}" ${groff} -mja -Tutf8 ${PREFIX}/japanese_page.1)
  check_formats(C.UTF-8 "${sample_ascii}" ${groff} -Tascii ${PREFIX}/english_page.1)
  check_formats(C.UTF-8 "${japanese_note}" ${groff} -Tascii ${PREFIX}/japanese_page.1)
endif()

# man-db keeps one formatted copy of a page (at 80 columns, in a cat
# directory beside the man directory) and shows it to every later reader,
# whatever their locale. Every reader of the English page sees what they
# would see if they were the first, whichever locale read it before, but for
# the hyphens and quotes that a copy made for UTF-8 shows in ASCII and one
# made for ASCII shows so everywhere. A reader in the C locale of a Japanese
# page that a UTF-8 reader formatted still has the note in English.
macro(read_cached locale language result_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env MANPATH=${PREFIX}/share/man LC_ALL=${locale} MANWIDTH=80
                          ${MAN} -L ${language} -P cat triangle
                  RESULT_VARIABLE result OUTPUT_VARIABLE ${result_var} ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    fail("LC_ALL=${locale} man -L ${language} triangle: status ${result}, messages:\n${errors}")
  endif()
  foreach(pair IN ITEMS "‐|-" "−|-" "“|\"" "”|\"" "‘|'" "’|'")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 typographic)
    list(GET pair 1 ascii)
    string(REPLACE "${typographic}" "${ascii}" ${result_var} "${${result_var}}")
  endforeach()
endmacro()
macro(start_cache cat_dir)
  file(REMOVE_RECURSE ${cat_dir})
  file(MAKE_DIRECTORY ${cat_dir})
endmacro()
macro(check_cached cat_dir)
  file(GLOB cached ${cat_dir}/*)
  if(NOT cached)
    fail("man kept no formatted page in ${cat_dir}")
  endif()
endmacro()
if(MAN)
  set(english_cat ${PREFIX}/share/man/cat1)
  foreach(locale IN ITEMS C C.UTF-8)
    file(REMOVE_RECURSE ${english_cat})
    read_cached(${locale} en first_reader_${locale})
  endforeach()
  foreach(first IN ITEMS C C.UTF-8)
    foreach(later IN ITEMS C C.UTF-8)
      start_cache(${english_cat})
      read_cached(${first} en ignored)
      check_cached(${english_cat})
      read_cached(${later} en shown)
      if(NOT shown STREQUAL first_reader_${later})
        fail("man triangle in ${later} after ${first} shows otherwise than when read first:\n${shown}")
      endif()
    endforeach()
  endforeach()

  set(japanese_cat ${PREFIX}/share/man/ja/cat1)
  start_cache(${japanese_cat})
  read_cached(C.UTF-8 ja ignored)
  check_cached(${japanese_cat})
  read_cached(C.UTF-8 ja shown)
  if(NOT shown MATCHES "${sample}")
    fail("man -L ja triangle in C.UTF-8 does not show \"${sample}\" from the cached page:\n${shown}")
  endif()
  read_cached(C ja shown)
  if(NOT shown MATCHES "${japanese_note}")
    fail("man -L ja triangle in C after C.UTF-8 does not show \"${japanese_note}\":\n${shown}")
  endif()
endif()

if(NOT MAN AND NOT GROFF)
  message(STATUS "Neither man nor groff is installed: the pages are not formatted")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
