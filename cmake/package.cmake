# What the Debian package (cmake/install.cmake) and the Windows ZIP archive
# (cmake/windows.cmake) say alike of the project; each adds its own settings
# and includes CPack.

# The maintainer's address is a setting, so that whoever publishes a package
# signs it with their own.
set(TRIANGLE_PACKAGE_MAINTAINER "triangle maintainers <maintainers@triangle.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME triangle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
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
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
