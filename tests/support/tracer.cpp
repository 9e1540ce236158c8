/*
 * Runs the tracer once on a trivial program, since one that is installed may still be unable to
 * trace.
 */
#include "support/tracer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "support/child_process.h"

namespace testing_support {

bool TracerWorks() {
  if (access(kTracer, X_OK) != 0) return false;
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null < 0) return false;
  ChildProcess probe({kTracer, "-o", "/dev/null", "/bin/true"}, ChildStreams{null, null, null});
  const std::optional<int> status = probe.WaitForExit(Deadline());
  close(null);
  // No status by the deadline counts as not working.
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

}  // namespace testing_support
