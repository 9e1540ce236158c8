#include "support/random_questions.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>

#include "support/number_tokens.h"

namespace testing_support {
namespace {

// Draws from the engine's own output, whose sequence the standard fixes, so
// that a seed gives the same questions with any standard library.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : engine_(seed) {}

  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  template <typename T, std::size_t N>
  const T& Among(const T (&items)[N]) {
    return items[Below(N)];
  }

 private:
  std::mt19937_64 engine_;
};

// The value as printf's %.*f, %.*e or %.*g (`style`) writes it.
std::string Printed(char style, int precision, double value) {
  char text[64];
  if (style == 'f') {
    std::snprintf(text, sizeof text, "%.*f", precision, value);
  } else if (style == 'e') {
    std::snprintf(text, sizeof text, "%.*e", precision, value);
  } else {
    std::snprintf(text, sizeof text, "%.*g", precision, value);
  }
  return text;
}

// A double spelt in one of the ways a person or a script writes it, in a
// token that is never too long.
std::string Spelt(Draw& draw, double value) {
  switch (draw.Below(4)) {
    case 0:
      if (std::fabs(value) < 1e12) return Printed('f', 2, value);
      [[fallthrough]];
    case 1: return Printed('g', 17, value);
    case 2: return Printed('e', static_cast<int>(draw.Below(17)), value);
    default: return Printed('g', 1 + static_cast<int>(draw.Below(16)), value);
  }
}

std::string Side(Draw& draw) {
  switch (draw.Below(10)) {
    case 0: return std::to_string(1 + draw.Below(20));
    case 1: return Spelt(draw, -std::pow(10.0, draw.Between(-2, 3)));
    case 2: return Spelt(draw, std::pow(10.0, draw.Between(-320, 310)));
    default: return Spelt(draw, std::pow(10.0, draw.Between(-2, 3)));
  }
}

std::string Angle(Draw& draw) {
  static constexpr const char* kCommon[] = {"0", "15", "30", "45", "60", "90", "120", "135", "150", "180"};
  switch (draw.Below(10)) {
    case 0:
    case 1:
    case 2: return draw.Among(kCommon);
    case 3: return Spelt(draw, std::pow(10.0, -draw.Between(0, 20)));
    case 4: return Spelt(draw, draw.Between(-90, 360));
    default: return Spelt(draw, draw.Between(0, 180));
  }
}

// Values that sit at the edges of what reads and what stores.
std::string EdgeToken(Draw& draw) {
  static constexpr const char* kEdges[] = {"0",
                                           "-0",
                                           "1e5120",
                                           "-1e5120",
                                           "1e400",
                                           "-1e400",
                                           "1e-400",
                                           ".",
                                           "e9",
                                           "1e308",
                                           "1e-320",
                                           "4.9e-324",
                                           "2.5e-324",
                                           "1.7976931348623157e308",
                                           "1.7976931348623159e308",
                                           "0e9999"};
  return draw.Among(kEdges);
}

// The sides of a triangle that is only just one, or just not.
std::array<std::string, 3> DegenerateSides(Draw& draw) {
  const std::size_t a = 1 + draw.Below(50), b = 1 + draw.Below(50);
  std::array<std::string, 3> sides{std::to_string(a), std::to_string(b), std::to_string(a + b)};
  if (draw.OneIn(3)) sides[2] = Printed('g', 17, std::nextafter(static_cast<double>(a + b), 0.0));
  std::swap(sides[draw.Below(3)], sides[2]);
  return sides;
}

// B, BC and CA with CA at the altitude from C, or at BC: one solution, two
// very close, none, or a second whose side AB is all but zero.
std::array<std::string, 3> TangentOtherAngle(Draw& draw) {
  const double b = draw.Between(1, 179);
  const double bc = std::pow(10.0, draw.Between(-2, 3));
  const double altitude = bc * std::sin(b * std::numbers::pi / 180);
  double ca = draw.OneIn(2) ? altitude : bc;
  ca *= 1 + draw.Between(-1, 1) * std::pow(10.0, -draw.Between(8, 17));
  return {Printed('g', 17, b), Printed('g', 17, bc), Printed('g', 17, ca)};
}

// B, BC and CA with CA between the altitude from C and BC: two solutions.
std::array<std::string, 3> TwoSolutions(Draw& draw) {
  const double b = draw.Between(0, 90);
  const double bc = std::pow(10.0, draw.Between(-2, 3));
  const double altitude = bc * std::sin(b * std::numbers::pi / 180);
  const double ca = altitude + (bc - altitude) * draw.Unit();
  return {Spelt(draw, b), Spelt(draw, bc), Spelt(draw, ca)};
}

// Two angles that leave nothing, or almost nothing, of 180 degrees.
std::array<std::string, 2> FlatAngles(Draw& draw) {
  const double first = draw.Between(0, 180);
  double second = 180 - first;
  if (draw.OneIn(2)) second = std::nextafter(second, draw.OneIn(2) ? 0.0 : 360.0);
  return {Printed('g', 17, first), Printed('g', 17, second)};
}

// The menu's order of each choice's values: whether each is an angle.
constexpr bool kIsAngle[5][3] = {{false, false, false},
                                 {false, true, false},
                                 {true, false, false},
                                 {true, false, true},
                                 {true, true, false}};

std::string KindAsTyped(Draw& draw, int choice) {
  switch (draw.Below(4)) {
    case 0: return std::to_string(choice);
    case 1: {
      std::string name(KindName(choice));
      for (char& c : name) {
        if (draw.OneIn(2)) c = static_cast<char>(c - 'a' + 'A');
      }
      return name;
    }
    default: return std::string(KindName(choice));
  }
}

}  // namespace

std::vector<RandomQuestion> RandomQuestions(std::uint64_t seed, std::size_t count) {
  Draw draw(seed);
  std::vector<RandomQuestion> questions;
  for (std::size_t n = 0; n < count; ++n) {
    const int choice = 1 + static_cast<int>(draw.Below(5));
    std::array<std::string, 3> in_menu_order;
    for (std::size_t i = 0; i < 3; ++i) in_menu_order[i] = kIsAngle[choice - 1][i] ? Angle(draw) : Side(draw);

    RandomQuestion drawn;
    switch (draw.Below(10)) {
      case 0:
      case 1:
        if (choice == 1) in_menu_order = DegenerateSides(draw);
        if (choice == 3) in_menu_order = draw.OneIn(2) ? TangentOtherAngle(draw) : TwoSolutions(draw);
        if (choice == 4 || choice == 5) {
          const std::array<std::string, 2> angles = FlatAngles(draw);
          in_menu_order[0] = angles[0];
          in_menu_order[choice == 4 ? 2 : 1] = angles[1];
        }
        if (choice == 2) in_menu_order[1] = draw.OneIn(2) ? "0" : "180";
        break;
      case 2: in_menu_order[draw.Below(3)] = EdgeToken(draw); break;
      case 3: {
        const std::size_t place = draw.Below(3);
        in_menu_order[place] = std::string(draw.Among(kNotReals));
        drawn.readable[place] = false;  // in the menu's order for now
        break;
      }
      default: break;
    }

    drawn.question.kind = KindAsTyped(draw, choice);
    std::array<bool, 3> readable_in_menu_order = drawn.readable;
    for (std::size_t typed = 0; typed < 3; ++typed) {
      const std::size_t place = MenuPlace(drawn.question.kind, typed);
      drawn.question.values[typed] = in_menu_order[place];
      drawn.readable[typed] = readable_in_menu_order[place];
    }
    questions.push_back(std::move(drawn));
  }
  return questions;
}

}  // namespace testing_support
