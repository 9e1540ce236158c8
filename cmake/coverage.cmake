# The coverage build (the coverage preset): everything compiled and linked
# with gcc's line counters, and TRIANGLE_COVERAGE defined so that the
# program writes its counters out before it ends with _exit. Each build
# clears the counters, the tests add to them, and the target coverage_report
# has gcovr read them: its report lists, per file of src/, the lines that no
# test ran.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "The coverage build needs gcc's counters; this compiler is ${CMAKE_CXX_COMPILER_ID}")
endif()
add_compile_options(--coverage)
add_link_options(--coverage)
add_compile_definitions(TRIANGLE_COVERAGE)

add_custom_target(coverage_counters_cleared ALL
    COMMAND find ${PROJECT_BINARY_DIR} -name "*.gcda" -delete
    COMMENT "Clearing the coverage counters")

find_program(TRIANGLE_GCOVR gcovr REQUIRED)
mark_as_advanced(TRIANGLE_GCOVR)
set(coverage_html ${PROJECT_BINARY_DIR}/coverage-html)
add_custom_target(coverage_report
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${coverage_html}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${coverage_html}
    COMMAND ${TRIANGLE_GCOVR} --root ${PROJECT_SOURCE_DIR} --object-directory ${PROJECT_BINARY_DIR}
            --filter ${PROJECT_SOURCE_DIR}/src/
            --txt ${PROJECT_BINARY_DIR}/coverage.txt --html-details ${coverage_html}/index.html --print-summary
    COMMAND ${CMAKE_COMMAND} -E cat ${PROJECT_BINARY_DIR}/coverage.txt
    COMMAND ${CMAKE_COMMAND} -E echo "The lines no test runs: ${PROJECT_BINARY_DIR}/coverage.txt, and marked in ${coverage_html}/index.html"
    VERBATIM)
