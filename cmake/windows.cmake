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
