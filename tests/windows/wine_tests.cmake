# The Windows programs, cross-built with mingw-w64 into <build>/programs and
# tested under Wine (the windows preset): the end-to-end tests run once more,
# on the .exe programs, and so do the cases that only Windows has. Every test
# here has the label "windows"; without the cross compiler or Wine one test
# says what to install and is skipped.
# Everything the windows preset builds.
add_custom_target(windows)

find_program(TRIANGLE_MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(TRIANGLE_MINGW_OBJDUMP x86_64-w64-mingw32-objdump)
find_program(TRIANGLE_WINE NAMES wine wine64 PATHS /usr/lib/wine)
find_program(TRIANGLE_WINESERVER NAMES wineserver wineserver64 PATHS /usr/lib/wine)

set(windows_missing "")
if(NOT TRIANGLE_MINGW_CXX OR NOT TRIANGLE_MINGW_OBJDUMP)
  list(APPEND windows_missing g++-mingw-w64-x86-64-posix)
endif()
if(NOT TRIANGLE_WINE OR NOT TRIANGLE_WINESERVER)
  list(APPEND windows_missing wine64)
endif()
if(windows_missing)
  list(JOIN windows_missing " and " windows_missing)
  add_test(NAME windows.packages
           COMMAND ${CMAKE_COMMAND} -E echo
                   "skipped: the Windows programs are built with g++-mingw-w64-x86-64-posix and tested with wine64; install ${windows_missing}")
  set_tests_properties(windows.packages PROPERTIES LABELS windows SKIP_REGULAR_EXPRESSION "^skipped: ")
  return()
endif()

# The Windows layer's in-process tests need GoogleTest's sources, which the
# cross build compiles for Windows (Debian's googletest, which libgtest-dev
# brings).
set(TRIANGLE_GOOGLETEST_SOURCES /usr/src/googletest/googletest CACHE PATH
    "GoogleTest's sources, for the Windows layer's in-process tests")
if(NOT EXISTS ${TRIANGLE_GOOGLETEST_SOURCES}/src/gtest-all.cc)
  set(TRIANGLE_GOOGLETEST_SOURCES "")
endif()

# The cross build takes the texts' converter built here, for this machine.
include(ExternalProject)
set(windows_programs ${PROJECT_BINARY_DIR}/programs)
set(windows_program_files "")
foreach(program IN LISTS TRIANGLE_PROGRAMS)
  list(APPEND windows_program_files ${windows_programs}/${program}.exe)
endforeach()
ExternalProject_Add(windows_programs
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${windows_programs}
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
               -DCMAKE_BUILD_TYPE=Release
               -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
               "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
               -DTRIANGLE_BUILD_TESTS=ON
               -DTRIANGLE_MAKE_TEXTS=$<TARGET_FILE:make_texts>
               -DTRIANGLE_GOOGLETEST_SOURCES=${TRIANGLE_GOOGLETEST_SOURCES}
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${windows_program_files} ${windows_programs}/start_with_handles.exe
                     ${windows_programs}/console_windows_tests.exe ${windows_programs}/console_windows_utf8_tests.exe
    INSTALL_COMMAND ""
    DEPENDS make_texts)

add_executable(windows_tests windows/console_test.cpp windows/english_test.cpp windows/page_test.cpp
                             windows/program_name_test.cpp windows/script_test.cpp windows/windows_test.cpp)
target_link_libraries(windows_tests PRIVATE test_support GTest::gtest_main)
# The page and script tests hold the Windows programs' pages and records to
# those of this build's Linux programs.
target_compile_definitions(windows_tests PRIVATE
    TRIANGLE_LINUX_CP932="${cp932_program}" TRIANGLE_LINUX_UTF8="${utf8_program}")
add_dependencies(windows_tests windows_programs)
add_dependencies(windows windows_programs dialogue_tests triangle_tests windows_tests)

# Wine keeps its Windows in a prefix of the build's own, made the first time;
# its server runs from before the first test until after the last. Wine says
# nothing of its own but why it could not lay out a process's memory, which
# the test runner knows and answers by starting the program again.
set(wine_prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
set(wine_environment WINEPREFIX=${wine_prefix} WINEDEBUG=-all,err+virtual WINEDLLOVERRIDES=mscoree,mshtml=)
foreach(action IN ITEMS start stop)
  add_test(NAME windows.${action}_wine
           COMMAND ${CMAKE_COMMAND} -DWINE=${TRIANGLE_WINE} -DWINESERVER=${TRIANGLE_WINESERVER} -DACTION=${action}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_server.cmake)
endforeach()
set_tests_properties(windows.start_wine PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
set_tests_properties(windows.stop_wine PROPERTIES FIXTURES_CLEANUP wine)
set_tests_properties(windows.start_wine windows.stop_wine PROPERTIES
    LABELS windows ENVIRONMENT "${wine_environment}")

# The programs' tests, given the Windows programs and Wine to start them.
set(windows_environment
    ${wine_environment}
    TRIANGLE_LAUNCHER=${TRIANGLE_WINE}
    TRIANGLE_CP932_PROGRAM=${windows_programs}/${TRIANGLE_PROGRAM_CP932}.exe
    TRIANGLE_UTF8_PROGRAM=${windows_programs}/${TRIANGLE_PROGRAM_UTF8}.exe
    TRIANGLE_START_WITH_HANDLES=${windows_programs}/start_with_handles.exe
    TRIANGLE_OBJDUMP=${TRIANGLE_MINGW_OBJDUMP})

# Left out under Wine, each for its reason:
set(linux_only_tests
    # a pseudo-terminal, and waits that follow the program through /proc and
    # strace: under Wine the process is Wine's, and its console is not a
    # Linux terminal (windows/console_test.cpp runs the programs on Wine's
    # console)
    *TerminalTest.*
    *PipeTest.*
    # the Linux process environment: a file-size limit and SIGXFSZ,
    # non-blocking descriptors, SIGFPE blocked or sent from outside, the file
    # name from /proc/self/exe
    *EnvironmentTest.*
    # Linux's errno values (EBADF, EISDIR); WindowsTest has the Windows cases
    *IoFaultTest.FailedReadsAreReportedWithTheirErrno*
    *EnglishDialogueTest.FailedReadIsReportedInEnglish*
    # the page's file on Linux: strerror's words, /dev/full, a file-size limit
    # with SIGXFSZ as Linux leaves it, the umask's mode, the system call
    # tracer; PageTest has the Windows cases
    *DrawOptionTest.PageThatCannotBeOpenedIsAUsageError*
    *DrawOptionTest.PageThatCannotBeWrittenLeavesTheDialogueAlone*
    *DrawOptionTest.PageIsCreatedWithTheUmasksModeOrEmptied*
    *DrawOptionTest.PageIsOpenedCloseOnExecAndWrittenOnceAPiece*
    # the page beside Linux's standard descriptors: closed ones, their files,
    # /dev/null, /proc/<pid>/fd and the limit of descriptors
    *DrawOptionTest.PageThatIsAStandardStreamsFileIsAUsageError*
    *DrawOptionTest.DeviceMayBeThePageAndAStandardStream*
    *DrawOptionTest.ClosedStandardStreamGivesWhatItGivesWithoutAPage*
    *DrawOptionTest.PageKeepsOffAClosedStandardError*
    *DrawOptionTest.NoRoomAboveTheStandardDescriptorsIsAUsageError*
    *CommandLineTest.UsageErrorShowsOnlyValidText*)
list(JOIN linux_only_tests ":" linux_only_filter)

foreach(target IN ITEMS dialogue_tests triangle_tests windows_tests)
  gtest_discover_tests(${target}
      TEST_PREFIX windows.
      TEST_FILTER -${linux_only_filter}
      DISCOVERY_TIMEOUT 30
      NO_PRETTY_VALUES
      TEST_LIST windows_${target}
      PROPERTIES LABELS windows FIXTURES_REQUIRED wine)
  # The environment is a list, which the properties above cannot carry.
  set(settings ${CMAKE_CURRENT_BINARY_DIR}/windows_${target}.cmake)
  file(WRITE ${settings} "set_tests_properties(\${windows_${target}} PROPERTIES ENVIRONMENT \"${windows_environment}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${settings})
endforeach()

# The Windows layer in-process on failing calls (tests/console/*_windows_test.cpp),
# once with each program's texts: a test for each of their tests, found in
# their sources, so that nothing runs under Wine before its server is up.
if(TRIANGLE_GOOGLETEST_SOURCES)
  file(GLOB layer_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/console/*_windows_test.cpp)
  foreach(source IN LISTS layer_tests)
    file(STRINGS ${source} cases REGEX "^TEST\\(")
    foreach(case IN LISTS cases)
      if(NOT case MATCHES "^TEST\\(([A-Za-z0-9]+), ([A-Za-z0-9]+)\\)")
        message(FATAL_ERROR "${source}: a test's name on one line, please: ${case}")
      endif()
      set(name ${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
      foreach(build IN ITEMS Cp932 Utf8)
        set(program ${windows_programs}/console_windows_tests.exe)
        if(build STREQUAL "Utf8")
          set(program ${windows_programs}/console_windows_utf8_tests.exe)
        endif()
        add_test(NAME windows.${name}/${build}
                 COMMAND ${CMAKE_COMMAND} -DWINE=${TRIANGLE_WINE} -DPROGRAM=${program} -DFILTER=${name}
                         -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/run_in_wine.cmake)
        set_tests_properties(windows.${name}/${build} PROPERTIES
            LABELS windows FIXTURES_REQUIRED wine ENVIRONMENT "${wine_environment}" SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
      endforeach()
    endforeach()
  endforeach()
else()
  add_test(NAME windows.layer_in_process
           COMMAND ${CMAKE_COMMAND} -E echo
                   "skipped: the Windows layer's in-process tests build GoogleTest from its sources; install googletest")
  set_tests_properties(windows.layer_in_process PROPERTIES LABELS windows SKIP_REGULAR_EXPRESSION "^skipped: ")
endif()

# The ZIP archive for Windows users.
add_test(NAME windows.package
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${windows_programs} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 "-DPROGRAMS=${TRIANGLE_PROGRAMS}"
                 -DOUTPUT_DIR=${CMAKE_CURRENT_BINARY_DIR}/windows-package
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/check_package.cmake)
set_tests_properties(windows.package PROPERTIES LABELS windows)
