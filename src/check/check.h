// The program's own checks: a condition that the code after it relies on,
// which no input may break, only a mistake in the program.
//
// TRIANGLE_CHECK(condition) stops the program when the condition is false,
// with "file:line: check failed: condition" on standard error, then abort(),
// in the builds that define TRIANGLE_CHECKS: the build types Debug and
// RelWithDebInfo (src/CMakeLists.txt), those of the developers', the
// sanitizers', the fuzzers' and the coverage presets. Elsewhere, as in the
// Release build of the programs as shipped, it is compiled out: it makes no
// code and its condition is not evaluated, so a condition must change
// nothing. A check may stand in a constexpr function: there a check that
// fails while the compiler evaluates it is a compile error.
#pragma once

#ifdef TRIANGLE_CHECKS

#include <cstdio>
#include <cstdlib>

namespace check {

/// Says which check failed, where, and ends the process with abort().
[[noreturn, gnu::cold, gnu::noinline]] inline void Failed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace check

#define TRIANGLE_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::check::Failed(#condition, __FILE__, __LINE__))

#else

#define TRIANGLE_CHECK(condition) static_cast<void>(0)

#endif
