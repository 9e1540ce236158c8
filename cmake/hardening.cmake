# Hardening of the two programs, with the flags Debian's hardening=+all gives a
# package: the stack protector, fortified C library calls, stack clash and
# control-flow protection, a position-independent executable, and relocations
# made read-only after they are all bound at start.
#
# It applies to optimised builds, as _FORTIFY_SOURCE needs optimisation, and
# not under a sanitizer, whose own checks stand in for these. All of the
# program's own code (TRIANGLE_PROGRAM_CODE, src/CMakeLists.txt) is hardened
# with it. TRIANGLE_HARDENED tells the tests whether it is on.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

set(TRIANGLE_HARDENED OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT TRIANGLE_SANITIZED)
  set(TRIANGLE_HARDENED ON)
endif()

if(TRIANGLE_HARDENED)
  foreach(target IN LISTS TRIANGLE_PROGRAM_CODE)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    # Debian's compiler may define _FORTIFY_SOURCE already, at another level.
    target_compile_options(${target} PRIVATE -fstack-protector-strong -fstack-clash-protection -fcf-protection
                                             -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
    endif()
  endforeach()
else()
  message(STATUS "The programs are not hardened: only optimised builds without sanitizers are hardened")
endif()
