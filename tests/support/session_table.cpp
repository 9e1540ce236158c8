/*
 * Builds each session's whole expected text in UTF-8, then encodes it for the build before
 * comparing; the checks are non-fatal, so one failing session does not stop the rest of the table.
 */
#include "support/session_table.h"

#include <gtest/gtest.h>

namespace testing_support {

void ExpectSessions(Build build, const std::vector<Session>& sessions) {
  for (const Session& session : sessions) {
    SCOPED_TRACE(session.name);
    std::string expected = Banner() + Menu() + session.output;
    if (session.fault)
      expected += FailureReport(ProgramName(build), session.fault->failure_class, session.fault->message);
    const RunResult result = RunSession(build, session.input);
    EXPECT_EQ(result.output, Encode(build, expected));
    EXPECT_EQ(result.exit_status, session.fault ? 1 : 0);
    EXPECT_EQ(result.errors, "");
  }
}

}  // namespace testing_support
