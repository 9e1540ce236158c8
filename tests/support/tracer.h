// The system call tracer, for tests that look at the calls the program makes.
#pragma once

namespace testing_support {

/// The tracer's path.
inline constexpr const char* kTracer = "/usr/bin/strace";

/// Whether the tracer is there and can trace here (a container may forbid it).
bool TracerWorks();

}  // namespace testing_support
