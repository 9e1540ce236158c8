// The figures' texts: the report's reals as the report writes them, the
// caption of each choice, the figures without a drawing, and the largest
// figure whole in its buffer, in each language.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "drawing/drawing.h"
#include "texts/texts.h"

namespace drawing {
namespace {

std::string Text(const FigureText& figure) { return std::string(figure.View()); }

// The text with the caption's shortest decimals as they read, without the
// span that styles them.
std::string Shown(std::string text) {
  for (const std::string_view tag : {std::string_view(R"( <span class="x">)"), std::string_view("</span>")}) {
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
      text.replace(at, tag.size(), tag.front() == ' ' ? " " : "");
    }
  }
  return text;
}

TEST(FigureTextTest, RealIsTheReportsFieldWithoutItsBlanks) {
  const struct {
    double value;
    std::string_view text;
  } cases[] = {
      {53.13, "53.13"},
      {0, "0.00"},
      {-0.0, "-0.00"},
      {-12.25, "-12.25"},
      {180, "180.00"},
      {1234567.891, "1234567.89"},
      {1e100, "1.0E+0100"},
      {-1.5e37, "-1.5E+0037"},
      {std::numeric_limits<double>::infinity(), "+Inf"},
      {std::numeric_limits<double>::quiet_NaN(), "Nan"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    FigureText figure;
    figure.Add("<");
    figure.AddReal(value);
    figure.Add(">");
    EXPECT_EQ(Text(figure), "<" + std::string(text) + ">");
  }
}

// Each choice names its given values in the order it asks for them.
TEST(FigureTest, CaptionNamesTheChoiceAndItsGivenValues) {
  const struct {
    int choice;
    std::string_view caption;
  } cases[] = {
      {1, "<b>３辺</b> 辺 AB = 1.00 (1)、辺 BC = 2.00 (2)、辺 CA = 3.00 (3)"},
      {2, "<b>２辺挟角</b> 辺 AB = 1.00 (1)、角 B = 2.00° (2)、辺 BC = 3.00 (3)"},
      {3, "<b>２辺１角</b> 角 B = 1.00° (1)、辺 BC = 2.00 (2)、辺 CA = 3.00 (3)"},
      {4, "<b>２角挟辺</b> 角 B = 1.00° (1)、辺 BC = 2.00 (2)、角 C = 3.00° (3)"},
      {5, "<b>２角１辺</b> 角 A = 1.00° (1)、角 B = 2.00° (2)、辺 BC = 3.00 (3)"},
  };
  for (const auto& [choice, caption] : cases) {
    SCOPED_TRACE(choice);
    FigureText figure;
    DrawNotATriangle(figure, {static_cast<Choice>(choice), {1, 2, 3}});
    EXPECT_EQ(Shown(Text(figure)), "<figure>\n<figcaption>" + std::string(caption) +
                                       "</figcaption>\n<p class=\"no\">三角形になりません</p>\n</figure>\n");
  }
}

// Beside the report's text, each given value as the shortest decimal that
// reads back to it: the 2.00 that was 1.9999, the 0.00 that was 1e-150.
TEST(FigureTest, CaptionShowsEachGivenValueToItsLastBit) {
  const struct {
    double given;
    std::string_view shown;
  } cases[] = {
      {1.9999, "2.00 (1.9999)"},
      {1e-150, "0.00 (1e-150)"},
      {29.999999999999996, "30.00 (29.999999999999996)"},
      {30, "30.00 (30)"},
      {0.1 + 0.2, "0.30 (0.30000000000000004)"},
      {-0.0, "-0.00 (-0)"},
      {1e300, "1.0E+0300 (1e+300)"},
      {std::numeric_limits<double>::infinity(), "+Inf (+Inf)"},
      {-std::numeric_limits<double>::infinity(), "-Inf (-Inf)"},
      {std::numeric_limits<double>::quiet_NaN(), "Nan (Nan)"},
  };
  for (const auto& [given, shown] : cases) {
    SCOPED_TRACE(shown);
    FigureText figure;
    DrawNotATriangle(figure, {Choice::kThreeSides, {given, 1, 1}});
    EXPECT_NE(Shown(Text(figure)).find("辺 AB = " + std::string(shown) + "、"), std::string::npos)
        << Text(figure);
  }
}

// Each row of the table: the report's text, the shortest decimal of the
// same double, each cut at its point or exponent so that the column lines
// up on it, and the unit in a column of its own; a measure not computed is
// a dash in both.
TEST(FigureTest, TableShowsEachValueAsPrintedAndToItsLastBitOnItsPoint) {
  const ReportValues values{29.999999999999996, 90, 60.00000000000001, 1.9999, 1, 1, 1e-150};
  FigureText figure;
  DrawReport(figure, {Choice::kThreeSides, {1.9999, 1, 1}}, values);
  const std::string text = Text(figure);
  for (const std::string_view row : {
           "<table><thead>\n<tr><td><th colspan=\"3\">表示<th colspan=\"2\">内部の値\n<tbody>\n",
           "<tr><th>角 A<td>30<td>.00<td>°<td>29<td>.999999999999996\n",
           "<tr><th>角 B<td>90<td>.00<td>°<td>90<td>\n",
           "<tr><th>角 C<td>60<td>.00<td>°<td>60<td>.00000000000001\n",
           "<tr><th>辺 AB<td>2<td>.00<td><td>1<td>.9999\n",
           "<tr><th>辺 BC<td>1<td>.00<td><td>1<td>\n",
           "<tr><th>辺 CA<td>1<td>.00<td><td>1<td>\n",
           "<tr><th>面積<td>0<td>.00<td><td>1<td>e-150\n",
           "<tr><th>周の長さ<td>4<td>.00<td><td>3<td>.9999000000000002\n",
       }) {
    EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
  }
  FigureText undrawn;
  DrawReport(undrawn, {Choice::kTwoAnglesIncludedSide, {100, 10, 100}},
             {-20, 100, 100, -28.79, 10, -28.79, std::numeric_limits<double>::infinity()});
  EXPECT_NE(Text(undrawn).find("<tr><th>面積<td>+Inf<td><td><td>+Inf<td>\n"), std::string::npos)
      << Text(undrawn);
  EXPECT_NE(Text(undrawn).find("<tr><th>周の長さ<td>—<td><td><td>—<td>\n"), std::string::npos)
      << Text(undrawn);
}

TEST(FigureTest, ChoiceThreesTwoReportsAreMarkedAsOnePair) {
  const ReportValues values{56.44, 30, 93.56, 11.98, 10, 6, 29.94};
  const struct {
    Solution solution;
    std::string_view mark;
  } cases[] = {
      {Solution::kOnly, "</figcaption>"},
      {Solution::kFirstOfTwo, " (2 つの解の 1 つ目)</figcaption>"},
      {Solution::kSecondOfTwo, " (2 つの解の 2 つ目)</figcaption>"},
  };
  for (const auto& [solution, mark] : cases) {
    FigureText figure;
    DrawReport(figure, {Choice::kTwoSidesOneAngle, {30, 10, 6}}, values, solution);
    EXPECT_NE(Shown(Text(figure)).find("辺 CA = 6.00 (6)" + std::string(mark)), std::string::npos)
        << Text(figure);
  }
}

// Choice 3's tangent case, B 30, BC 10, CA 5, prints one right triangle
// twice: its second figure says so. Two solutions that differ in a printed
// digit say nothing, nor does a second whose last bits alone differ from
// the first's.
TEST(FigureTest, SecondOfTwoSaysWhenItPrintsAsTheFirst) {
  const ReportValues first{90, 30, 60, 8.66, 10, 5, 21.65};
  ReportValues last_bits = first;
  last_bits.angle_a = 89.99999892005228;
  last_bits.side_ab = 8.660254132087605;
  ReportValues one_digit = first;
  one_digit.side_ab = 8.67;
  const struct {
    const char* name = nullptr;
    ReportValues second;
    bool same = false;
  } cases[] = {
      {"the same values", first, true},
      {"the same to the printed digits", last_bits, true},
      {"a digit apart", one_digit, false},
      {"the other solution", {56.44, 30, 93.56, 11.98, 10, 6, 29.94}, false},
  };
  const Question question{Choice::kTwoSidesOneAngle, {30, 10, 5}};
  for (const auto& [name, second, same] : cases) {
    SCOPED_TRACE(name);
    FigureText figure;
    DrawReport(figure, question, first, Solution::kFirstOfTwo);
    EXPECT_NE(Text(figure).find(" (2 つの解の 1 つ目)</figcaption>"), std::string::npos) << Text(figure);
    DrawReport(figure, question, second, Solution::kSecondOfTwo);
    const std::string note = " (2 つの解の 2 つ目、1 つ目と表示の桁まで同じ三角形)</figcaption>";
    EXPECT_EQ(Text(figure).find(note) != std::string::npos, same) << Text(figure);
    if (!same) {
      EXPECT_NE(Text(figure).find(" (2 つの解の 2 つ目)</figcaption>"), std::string::npos);
    }
  }
}

// A report that cannot be drawn keeps its caption and table, says why in
// place of the drawing, and computes no measure.
TEST(FigureTest, UndrawableReportSaysWhyAndHasNoPolygon) {
  FigureText figure;
  DrawReport(figure, {Choice::kTwoAnglesIncludedSide, {100, 10, 100}},
             {-20, 100, 100, -28.79, 10, -28.79, -141.77});
  const std::string text = Text(figure);
  EXPECT_EQ(text.find("<svg"), std::string::npos);
  EXPECT_EQ(text.find("<polygon"), std::string::npos);
  EXPECT_NE(text.find("<p class=\"why\">描けません: 辺 AB が正の有限な値ではありません</p>\n<table>"),
            std::string::npos);
  EXPECT_NE(text.find("<tr><th>角 A<td>-20<td>.00<td>°<td>-20<td>\n"), std::string::npos);
  EXPECT_NE(text.find("<tr><th>面積<td>-141<td>.77<td><td>-141<td>.77\n"), std::string::npos);
  EXPECT_NE(text.find("<tr><th>外接円の半径<td>—<td><td><td>—<td>\n</table>\n</figure>\n"),
            std::string::npos);
}

// The page's texts in `language` while it lives, then Japanese again.
class Speaking {
 public:
  explicit Speaking(texts::Language language) { texts::Speak(language); }
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;
  ~Speaking() { texts::Speak(texts::Language::kJapanese); }
};

// The longest texts a drawn figure can hold: sides just below 2^120, where
// the report still writes every digit, negative given values, an area that
// the report writes in its exponent form, and the second of two that is
// the first again; equilateral, and a needle whose three angles are led out
// to their labels. English's names and notes are the longer in bytes.
TEST(FigureTest, LargestFigureFitsWhole) {
  constexpr double kSide = 1.3e36;
  const struct {
    const char* name = nullptr;
    ReportValues values;
    std::size_t leaders = 0;
  } cases[] = {
      {"equilateral", {60, 60, 60, kSide, kSide, kSide, 7.3e71}, 0},
      {"needle", {179.98, 0.01, 0.01, kSide, 2 * kSide * 0.99999999, kSide, 3.1e68}, 3},
  };
  const struct {
    const char* tag = nullptr;
    texts::Language language;
    std::string_view same_as_first;
    std::string_view height_c_row;
  } languages[] = {
      {"ja", texts::Language::kJapanese, "1 つ目と表示の桁まで同じ三角形", "<tr><th>C からの高さ<td>"},
      {"en", texts::Language::kEnglish, "the same triangle as the first to the printed digits",
       "<tr><th>Height from C<td>"},
  };
  for (const auto& [tag, language, same_as_first, height_c_row] : languages) {
    const Speaking speaking(language);
    for (const auto& [name, values, leaders] : cases) {
      SCOPED_TRACE(::testing::Message() << name << ", " << tag);
      FigureText figure;
      const Question question{Choice::kTwoSidesOneAngle, {-1.3e36, -1.3e36, -1.3e36}};
      DrawReport(figure, question, values, Solution::kFirstOfTwo);
      DrawReport(figure, question, values, Solution::kSecondOfTwo);
      const std::string text = Text(figure);
      EXPECT_NE(text.find("<polygon"), std::string::npos);
      EXPECT_NE(text.find(same_as_first), std::string::npos);
      EXPECT_NE(text.find(">1300000000000000070000000000000000000.00</text>"), std::string::npos);
      EXPECT_NE(text.find(height_c_row), std::string::npos);
      const std::size_t lead = text.find(R"(<path class="lead" d=")");
      EXPECT_EQ(lead == std::string::npos
                    ? 0
                    : std::count(text.begin() + static_cast<std::ptrdiff_t>(lead),
                                 text.begin() + static_cast<std::ptrdiff_t>(text.find("/>", lead)), 'M'),
                leaders);
      EXPECT_TRUE(text.ends_with("</table>\n</figure>\n"));
      EXPECT_LT(text.size(), FigureText::kCapacity / 2) << text.size();
    }
  }
}

}  // namespace
}  // namespace drawing
