// Keeping a function one copy: a code location that a failure inside it
// reports is then the same whichever caller it came from.
#pragma once

/// Before a function's definition: never inlined into a caller, nor, where
/// the compiler clones functions for their arguments (gcc's interprocedural
/// optimisations), cloned for one.
#if defined(__clang__)
#define TRIANGLE_ONE_COPY [[gnu::noinline]]
#else
#define TRIANGLE_ONE_COPY [[gnu::noipa]]
#endif
