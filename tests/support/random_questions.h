// Questions drawn at random from a seed, for the tests that hold the
// scripting face to the dialogue over many of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/question_runs.h"

namespace testing_support {

struct RandomQuestion {
  Question question;
  /// Whether each value, in the order typed, reads as a number.
  std::array<bool, 3> readable{true, true, true};
};

/// `count` questions drawn from `seed`, the same on every run: every kind,
/// by name in any case and by digit; sides from 1e-320 to past the double
/// range, in many spellings, with zeros, negative values and infinities;
/// angles in and out of 0 to 180; and questions built to be degenerate (a
/// side the sum of the others, a side CA at the altitude or at BC, angles
/// that sum to 180). Now and then one value is a token that is no number,
/// which the dialogue refuses as it stands.
std::vector<RandomQuestion> RandomQuestions(std::uint64_t seed, std::size_t count);

/// The seed and the count of the questions that the scripting face's tests
/// hold to the dialogue, each test the same questions.
inline constexpr std::uint64_t kFaceSeed = 20270103;
inline constexpr std::size_t kFaceQuestions = 2000;

}  // namespace testing_support
