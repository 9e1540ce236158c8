# Installing and packaging: the two programs, their manual page in English and
# Japanese, the licence and changelog, and a Debian package made with CPack.
#
#   cmake --install <build> --prefix <dir>
#   cpack --config <build>/CPackConfig.cmake     (from a Release build; the
#                                                 package lands in <build>/packages)
include(GNUInstallDirs)
# What the Debian package shares with the Windows archive, the maintainer
# among it, whom the copyright file names too.
include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)

install(TARGETS ${TRIANGLE_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and the changelog are installed compressed, as Debian wants
# them; gzip -9n stores no file name or time, so the same text always gives
# the same bytes.
find_program(TRIANGLE_GZIP gzip REQUIRED)
mark_as_advanced(TRIANGLE_GZIP)
set(triangle_gzipped_files "")
function(triangle_gzip source output)
  string(REGEX REPLACE "\\.gz$" "" copy ${output})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${TRIANGLE_GZIP} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  set(triangle_gzipped_files ${triangle_gzipped_files} ${output} PARENT_SCOPE)
endfunction()

# One page, triangle(1), describes both programs; the other program's page is
# a link to it, made in the build tree and installed as a link beside the
# page in each language.
set(triangle_man_links "")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
foreach(program IN LISTS TRIANGLE_PROGRAMS)
  if(NOT program STREQUAL "triangle")
    set(link ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
    file(CREATE_LINK triangle.1.gz ${link} SYMBOLIC)
    list(APPEND triangle_man_links ${link})
  endif()
endforeach()
foreach(language IN ITEMS "" ja)
  set(source_dir ${PROJECT_SOURCE_DIR}/man)
  set(build_dir ${PROJECT_BINARY_DIR}/man)
  set(man1_dir ${CMAKE_INSTALL_MANDIR}/man1)
  if(language)
    set(source_dir ${source_dir}/${language})
    set(build_dir ${build_dir}/${language})
    set(man1_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
  triangle_gzip(${source_dir}/triangle.1 ${build_dir}/triangle.1.gz)
  install(FILES ${build_dir}/triangle.1.gz ${triangle_man_links} DESTINATION ${man1_dir})
endforeach()

# The changelog, and the licence in Debian's machine-readable copyright format:
# the text of LICENSE after its copyright line, each line indented by a blank
# and each empty line written as " .".
set(triangle_doc_dir ${PROJECT_BINARY_DIR}/doc)
triangle_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${triangle_doc_dir}/changelog.gz)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE TRIANGLE_LICENSE_TEXT)
string(REGEX REPLACE "^.*\nCopyright [^\n]*\n\n+" "" TRIANGLE_LICENSE_TEXT "${TRIANGLE_LICENSE_TEXT}")
string(STRIP "${TRIANGLE_LICENSE_TEXT}" TRIANGLE_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" TRIANGLE_LICENSE_TEXT "${TRIANGLE_LICENSE_TEXT}")
string(REPLACE "\n" "\n " TRIANGLE_LICENSE_TEXT " ${TRIANGLE_LICENSE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${triangle_doc_dir}/copyright @ONLY)
install(FILES ${triangle_doc_dir}/copyright ${triangle_doc_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

add_custom_target(gzipped_documents ALL DEPENDS ${triangle_gzipped_files})

# The Debian package.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRIANGLE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian's triangle-bin, the mesh generator, installs /usr/bin/triangle too:
# the two cannot be installed together, and dpkg says so before either file
# is overwritten.
set(CPACK_DEBIAN_PACKAGE_CONFLICTS triangle-bin)
# The programs link the GCC and C++ run-time libraries statically and need only
# the C library: dpkg-shlibdeps names it with its version; without it, the
# plain name stands in.
find_program(TRIANGLE_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(TRIANGLE_DPKG_SHLIBDEPS)
if(TRIANGLE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()

# A source archive holds the work tree without builds or version control.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "^${PROJECT_SOURCE_DIR}/\\.git(/|$)" "^${PROJECT_SOURCE_DIR}/build/")

include(CPack)
