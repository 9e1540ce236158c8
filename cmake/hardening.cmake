# Hardening of the two programs, with the flags Debian's hardening=+all gives a
# package: the stack protector, fortified C library calls, stack clash and
# control-flow protection, a position-independent executable, and relocations
# made read-only after they are all bound at start.
#
# It applies to optimised builds, as _FORTIFY_SOURCE needs optimisation, and
# not under a sanitizer, whose own checks stand in for these. Every library of
# this project that goes into a program is hardened with it, so that all of
# the program's own code is. TRIANGLE_HARDENED tells the tests whether it is on.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

set(TRIANGLE_HARDENED OFF)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
   AND NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "-fsanitize")
  set(TRIANGLE_HARDENED ON)
endif()

# Hardens `target` and the libraries of this project it links, once each.
function(triangle_harden target)
  get_target_property(hardened ${target} TRIANGLE_HARDENED)
  get_target_property(imported ${target} IMPORTED)
  if(hardened OR imported)
    return()
  endif()
  set_target_properties(${target} PROPERTIES TRIANGLE_HARDENED ON POSITION_INDEPENDENT_CODE ON)
  # Debian's compiler may define _FORTIFY_SOURCE already, at another level.
  target_compile_options(${target} PRIVATE -fstack-protector-strong -fstack-clash-protection -fcf-protection
                                           -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
  endif()
  get_target_property(libraries ${target} LINK_LIBRARIES)
  foreach(library IN LISTS libraries)
    if(TARGET ${library})
      triangle_harden(${library})
    endif()
  endforeach()
endfunction()

if(TRIANGLE_HARDENED)
  triangle_harden(triangle)
  triangle_harden(triangle-utf8)
else()
  message(STATUS "The programs are not hardened: only optimised builds without sanitizers are")
endif()
