// A question and what answers it: the five cases, the values each is given,
// and the solved triangle or refusal that each solving attempt hands on.
#pragma once

#include "triangle/record.h"

namespace triangle {

/// The five cases, numbered as the menu numbers them.
enum class Choice {
  kThreeSides = 1,             // AB, BC, CA
  kTwoSidesIncludedAngle = 2,  // AB, B, BC
  kTwoSidesOneAngle = 3,       // B, BC, CA
  kTwoAnglesIncludedSide = 4,  // B, BC, C
  kTwoAnglesOneSide = 5,       // A, B, BC
};

/// One question: its case and the three values given, in the order the case
/// asks for them (the comments above), angles in degrees.
struct Question {
  Choice choice = Choice::kThreeSides;
  double given[3] = {};
};

/// Which of a question's reports a solved triangle is.
enum class Solution {
  kOnly,         // the one report of its question
  kFirstOfTwo,   // choice 3's first of two
  kSecondOfTwo,  // and its second
};

/// A solved triangle as its report gives it: the record, angles in radians,
/// and the area, sin(B) * (AB * BC) / 2, computed before anything is reported.
struct Report {
  Triangle triangle;
  double area = 0;
};

/// The seven values of a report as it prints them: the angles in degrees,
/// the sides, the area.
struct ReportValues {
  double angle_a = 0;
  double angle_b = 0;
  double angle_c = 0;
  double side_ab = 0;
  double side_bc = 0;
  double side_ca = 0;
  double area = 0;
};

/// The values of `report`, the angles converted in the report's order, A, B,
/// then C; a conversion that faults stops there, as the printed report does.
ReportValues ValuesOf(const Report& report);

/// Whatever answers a question: the dialogue's printed report, a record of
/// the scripting face. A question gets one call of NotATriangle, or one or
/// two of Solved, unless an arithmetic fault stops it first.
class Answer {
 public:
  virtual void Solved(const Question& question, const Report& report, Solution solution) = 0;
  virtual void NotATriangle(const Question& question) = 0;

 protected:
  Answer() = default;
  Answer(const Answer&) = default;
  Answer& operator=(const Answer&) = default;
  ~Answer() = default;
};

}  // namespace triangle
