# Installing and packaging: the two programs, their manual page in English and
# Japanese, and a Debian package made with CPack.
#
#   cmake --install <build> --prefix <dir>
#   cpack -G DEB --config <build>/CPackConfig.cmake     (from a Release build)
include(GNUInstallDirs)

install(TARGETS triangle triangle-utf8 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# One page describes both programs; triangle-utf8(1) is a link to it, made in
# the build tree and installed as a link beside the page in each language.
set(triangle_man_link ${PROJECT_BINARY_DIR}/man/triangle-utf8.1)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
file(CREATE_LINK triangle.1 ${triangle_man_link} SYMBOLIC)
foreach(language IN ITEMS "" ja)
  set(source_dir ${PROJECT_SOURCE_DIR}/man)
  set(man1_dir ${CMAKE_INSTALL_MANDIR}/man1)
  if(language)
    set(source_dir ${source_dir}/${language})
    set(man1_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
  install(FILES ${source_dir}/triangle.1 ${triangle_man_link} DESTINATION ${man1_dir})
endforeach()

# The Debian package. The maintainer's address is a setting, so that whoever
# publishes a package signs it with their own.
set(TRIANGLE_PACKAGE_MAINTAINER "triangle maintainers <maintainers@triangle.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME triangle)
set(CPACK_PACKAGE_VENDOR "triangle maintainers")
set(CPACK_PACKAGE_CONTACT "${TRIANGLE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive console program that solves a plane triangle ABC from three of
its sides and angles: three sides, two sides and the angle between them, two
sides and an angle not between them, two angles and the side between them, or
two angles and another side. It prints the three angles in degrees, the three
sides and the area, or says that the data form no triangle. The dialogue is in
Japanese: triangle writes CP932 (Shift_JIS), triangle-utf8 writes UTF-8.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRIANGLE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The programs need the C and C++ run-time libraries: dpkg-shlibdeps names
# them with their versions; without it, a plain list stands in.
find_program(TRIANGLE_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(TRIANGLE_DPKG_SHLIBDEPS)
if(TRIANGLE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6")
endif()

# A source archive holds the work tree without builds or version control.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "^${PROJECT_SOURCE_DIR}/\\.git/" "^${PROJECT_SOURCE_DIR}/build/")

include(CPack)
