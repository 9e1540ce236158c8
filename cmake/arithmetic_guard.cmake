# The results are those of the x87 unit's 80-bit arithmetic, rounded to
# nearest: no option may loosen floating-point semantics or change the size of
# long double. Every flags variable that reaches the compile or the link of
# this build is read, the generic one and the build type's (whose name CMake
# upper-cases: a Release build compiles with CMAKE_CXX_FLAGS_RELEASE). The
# link counts too: there -ffast-math, -Ofast and -funsafe-math-optimizations
# add start-up code that makes the SSE unit flush subnormal numbers to zero.
set(loosening_options
    -ffast-math
    -Ofast
    -freciprocal-math
    -fassociative-math
    -fno-signed-zeros
    -ffinite-math-only
    -fno-trapping-math
    -funsafe-math-optimizations
    -ffp-contract=fast
    -ffp-model=fast
    -ffp-model=aggressive
    -mlong-double-64
    -mlong-double-128)

if(CMAKE_CONFIGURATION_TYPES)
  set(build_types ${CMAKE_CONFIGURATION_TYPES})
else()
  set(build_types ${CMAKE_BUILD_TYPE})
endif()
set(flags_variables CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
foreach(build_type IN LISTS build_types)
  string(TOUPPER "${build_type}" build_type)
  list(APPEND flags_variables CMAKE_CXX_FLAGS_${build_type} CMAKE_EXE_LINKER_FLAGS_${build_type})
endforeach()

foreach(variable IN LISTS flags_variables)
  separate_arguments(options UNIX_COMMAND "${${variable}}")
  foreach(option IN LISTS options)
    if(option IN_LIST loosening_options)
      message(FATAL_ERROR "${variable} holds ${option}, which changes the program's arithmetic: ${${variable}}")
    endif()
  endforeach()
endforeach()
