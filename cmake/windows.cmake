# The Windows programs (a cross build with cmake/mingw-w64-x86_64.cmake):
# linked statically, so that they need only the system's DLLs, and packed in
# a ZIP archive with a README for Windows users and the licence.
#
#   cpack --config <build>/CPackConfig.cmake
foreach(program IN LISTS TRIANGLE_PROGRAMS)
  target_link_options(${program} PRIVATE -static)
endforeach()

# Optimised builds compile all of the programs' own code with the stack
# protector; the link then takes mingw-w64's libssp, statically, for its
# guard and its failure routine. The PE flags (dynamic base, NX, high-entropy
# addresses) are the linker's defaults.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  foreach(target IN LISTS TRIANGLE_PROGRAM_CODE)
    target_compile_options(${target} PRIVATE -fstack-protector-strong)
  endforeach()
  foreach(program IN LISTS TRIANGLE_PROGRAMS)
    target_link_options(${program} PRIVATE -fstack-protector-strong)
  endforeach()
endif()

install(TARGETS ${TRIANGLE_PROGRAMS} RUNTIME DESTINATION .)

# The texts for Windows users end their lines in CR LF, as Windows' own tools
# expect them.
configure_file(packaging/windows/README.txt README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(REPLACE "\r\n" "\n" licence "${licence}")
  string(REPLACE "\n" "\r\n" licence "${licence}")
  file(WRITE ${PROJECT_BINARY_DIR}/LICENSE.txt "${licence}")
  install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_GENERATOR ZIP)
include(CPack)

# A program the tests start the Windows programs with, on the standard
# handles a test asks for.
if(TRIANGLE_BUILD_TESTS)
  add_executable(start_with_handles tests/windows/start_with_handles.cpp)
  target_link_options(start_with_handles PRIVATE -static)
endif()

# The Windows layer's tests in-process, on calls that fail where a test says,
# once with each program's texts; GoogleTest is built for them from its
# sources (Debian's googletest), which the Linux build names.
set(TRIANGLE_GOOGLETEST_SOURCES "" CACHE PATH "GoogleTest's sources, for the Windows layer's in-process tests")
if(TRIANGLE_BUILD_TESTS AND TRIANGLE_GOOGLETEST_SOURCES)
  add_library(gtest_windows STATIC ${TRIANGLE_GOOGLETEST_SOURCES}/src/gtest-all.cc
                                   ${TRIANGLE_GOOGLETEST_SOURCES}/src/gtest_main.cc)
  target_include_directories(gtest_windows SYSTEM PUBLIC ${TRIANGLE_GOOGLETEST_SOURCES}/include)
  target_include_directories(gtest_windows PRIVATE ${TRIANGLE_GOOGLETEST_SOURCES})
  # Its code is not this project's: its warnings are not this project's to fix.
  set_target_properties(gtest_windows PROPERTIES COMPILE_WARNING_AS_ERROR OFF INTERPROCEDURAL_OPTIMIZATION OFF)
  target_compile_options(gtest_windows PRIVATE -w)
  foreach(texts IN ITEMS CP932 UTF-8)
    set(name console_windows_tests)
    if(texts STREQUAL "UTF-8")
      set(name console_windows_utf8_tests)
    endif()
    add_executable(${name}
        tests/console/arguments_windows_test.cpp
        tests/console/files_windows_test.cpp
        tests/console/messages_windows_test.cpp
        tests/console/module_windows_test.cpp
        tests/console/console_output_windows_test.cpp
        tests/console/fake_streams_windows.cpp
        tests/console/page_windows_test.cpp
        tests/console/streams_windows_test.cpp)
    target_compile_definitions(${name} PRIVATE TRIANGLE_TEST_PROGRAM="${name}.exe")
    # A test's table of calls names only those it gives, the others null;
    # this GCC still warns of the members a designated initializer leaves out.
    target_compile_options(${name} PRIVATE -Wno-missing-field-initializers)
    target_link_libraries(${name} PRIVATE console_room gtest_windows)
    # The room is compiled with the stack protector in the optimised builds.
    target_link_options(${name} PRIVATE -static -fstack-protector-strong)
    set_target_properties(${name} PROPERTIES TRIANGLE_TEXTS ${texts})
  endforeach()
endif()
