# Configures the project in a scratch directory with flags that loosen the
# floating-point arithmetic, in each variable that reaches the compile or the
# link, and checks that the configure fails naming the variable and the
# option; flags that keep the arithmetic configure. Only the configure runs,
# with the tests off.
#
#   cmake -DSOURCE_DIR=<sources> -DSCRATCH_DIR=<dir to use> -P check_arithmetic_guard.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable IN ITEMS SOURCE_DIR SCRATCH_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

# build type | flags variable | its value | the option the configure must name, or nothing when it must pass
set(cases
    "Release|CMAKE_CXX_FLAGS|-fno-fast-math -ffp-contract=off -fsigned-zeros -ftrapping-math -fno-finite-math-only|"
    "Release|CMAKE_CXX_FLAGS_DEBUG|-g -ffast-math|"
    "Release|CMAKE_CXX_FLAGS_RELEASE|-O2 -ffast-math|-ffast-math"
    "release|CMAKE_CXX_FLAGS_RELEASE|-Ofast|-Ofast"
    "RelWithDebInfo|CMAKE_CXX_FLAGS_RELWITHDEBINFO|-O2 -g -fno-signed-zeros|-fno-signed-zeros"
    "MinSizeRel|CMAKE_CXX_FLAGS_MINSIZEREL|-Os -freciprocal-math|-freciprocal-math"
    "Debug|CMAKE_CXX_FLAGS|-g -fassociative-math|-fassociative-math"
    "|CMAKE_CXX_FLAGS|-ffinite-math-only|-ffinite-math-only"
    "Debug|CMAKE_CXX_FLAGS_DEBUG|-g -fno-trapping-math|-fno-trapping-math"
    "Release|CMAKE_CXX_FLAGS|-funsafe-math-optimizations|-funsafe-math-optimizations"
    "Release|CMAKE_CXX_FLAGS_RELEASE|-O3 -ffp-contract=fast|-ffp-contract=fast"
    "Release|CMAKE_CXX_FLAGS|-ffp-model=fast|-ffp-model=fast"
    "Release|CMAKE_EXE_LINKER_FLAGS_RELEASE|-Ofast|-Ofast"
    "Debug|CMAKE_EXE_LINKER_FLAGS|-ffast-math|-ffast-math"
    "Release|CMAKE_CXX_FLAGS|-mlong-double-64|-mlong-double-64"
    "Debug|CMAKE_CXX_FLAGS|-mlong-double-128|-mlong-double-128")

file(REMOVE_RECURSE ${SCRATCH_DIR})
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 build_type)
  list(GET fields 1 variable)
  list(GET fields 2 value)
  list(GET fields 3 option)
  # Every flags variable goes back to CMake's default but the one under test;
  # CXXFLAGS and LDFLAGS from outside would set the generic ones.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=CXXFLAGS --unset=LDFLAGS
            ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${SCRATCH_DIR} -DTRIANGLE_BUILD_TESTS=OFF
            "-DCMAKE_BUILD_TYPE=${build_type}" "-UCMAKE_*FLAGS*" "-D${variable}=${value}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # CMake wraps its error messages: compare with single spaces.
  string(REGEX REPLACE "[ \n]+" " " flat_output "${output}")
  if(option STREQUAL "")
    if(NOT result EQUAL 0)
      string(APPEND failures "\n${case}: the configure failed (${result}):\n${output}")
    endif()
  elseif(result EQUAL 0)
    string(APPEND failures "\n${case}: the configure passed")
  else()
    string(FIND "${flat_output}" "${variable} holds ${option}," at)
    if(at EQUAL -1)
      string(APPEND failures "\n${case}: the error does not name ${variable} and ${option}:\n${output}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH_DIR})

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
