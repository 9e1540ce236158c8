// The solving core in-process: which answers each case hands on, and in
// which order, without the dialogue or any writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "triangle/triangle.h"

namespace triangle {
namespace {

// Writes down every call an answer gets.
class Recorder final : public Answer {
 public:
  void Solved(const Question& question, const Report& report, Solution solution) override {
    EXPECT_EQ(question.choice, expected_choice);
    calls.emplace_back(solution == Solution::kOnly         ? "only"
                       : solution == Solution::kFirstOfTwo ? "first"
                                                           : "second");
    reports.push_back(report);
  }
  void NotATriangle(const Question& question) override {
    EXPECT_EQ(question.choice, expected_choice);
    calls.emplace_back("refused");
  }

  Choice expected_choice = Choice::kThreeSides;
  std::vector<std::string> calls;
  std::vector<Report> reports;
};

struct Case {
  const char* name;
  Question question;
  std::vector<std::string> calls;
};

TEST(SolveTest, EachCaseHandsOnItsReportsOrItsRefusal) {
  const Case cases[] = {
      {"3-4-5", {Choice::kThreeSides, {3, 4, 5}}, {"only"}},
      {"flat", {Choice::kThreeSides, {1, 2, 3}}, {"refused"}},
      {"included angle", {Choice::kTwoSidesIncludedAngle, {3, 90, 4}}, {"only"}},
      {"two solutions", {Choice::kTwoSidesOneAngle, {30, 10, 6}}, {"first", "second"}},
      {"one solution", {Choice::kTwoSidesOneAngle, {30, 10, 12}}, {"only"}},
      // The altitude from the double of 30 degrees is just below 5: the same
      // right triangle twice.
      {"tangent", {Choice::kTwoSidesOneAngle, {30, 10, 5}}, {"first", "second"}},
      {"below the altitude", {Choice::kTwoSidesOneAngle, {30, 10, 4}}, {"refused"}},
      {"no positive AB", {Choice::kTwoSidesOneAngle, {120, 10, 9}}, {"refused"}},
      {"CA is the altitude", {Choice::kTwoSidesOneAngle, {90, 10, 10}}, {"only"}},
      {"included side", {Choice::kTwoAnglesIncludedSide, {60, 10, 60}}, {"only"}},
      {"other side", {Choice::kTwoAnglesOneSide, {30, 60, 10}}, {"only"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder;
    recorder.expected_choice = c.question.choice;
    Solve(c.question, recorder);
    EXPECT_EQ(recorder.calls, c.calls);
  }
}

// The reports carry the record and the area, the angles still in radians;
// the values are the report's, converted in its order.
TEST(SolveTest, ReportsCarryTheRecordAndItsValues) {
  Recorder recorder;
  recorder.expected_choice = Choice::kTwoSidesOneAngle;
  Solve({Choice::kTwoSidesOneAngle, {30, 10, 6}}, recorder);
  ASSERT_EQ(recorder.reports.size(), 2U);
  const ReportValues first = ValuesOf(recorder.reports[0]);
  const ReportValues second = ValuesOf(recorder.reports[1]);
  EXPECT_EQ(first.angle_b, 29.999999999999996);
  EXPECT_EQ(first.side_bc, 10);
  EXPECT_EQ(first.side_ca, 6);
  EXPECT_NEAR(first.side_ab, 11.98, 0.005);
  EXPECT_NEAR(second.side_ab, 5.34, 0.005);
  EXPECT_NEAR(first.area, 29.94, 0.005);
  EXPECT_EQ(recorder.reports[0].triangle.B, recorder.reports[1].triangle.B);
  EXPECT_GT(first.angle_a, 0);
  EXPECT_LT(first.angle_a, 90);
  EXPECT_GT(second.angle_a, 90);
}

}  // namespace
}  // namespace triangle
