// The figures' texts: the report's reals as the report writes them, the
// caption of each choice, the figures without a drawing, and the largest
// figure whole in its buffer.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "drawing/drawing.h"

namespace drawing {
namespace {

std::string Text(const FigureText& figure) { return std::string(figure.View()); }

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
      {1, "<b>３辺</b> 辺 AB = 1.00、辺 BC = 2.00、辺 CA = 3.00"},
      {2, "<b>２辺挟角</b> 辺 AB = 1.00、角 B = 2.00°、辺 BC = 3.00"},
      {3, "<b>２辺１角</b> 角 B = 1.00°、辺 BC = 2.00、辺 CA = 3.00"},
      {4, "<b>２角挟辺</b> 角 B = 1.00°、辺 BC = 2.00、角 C = 3.00°"},
      {5, "<b>２角１辺</b> 角 A = 1.00°、角 B = 2.00°、辺 BC = 3.00"},
  };
  for (const auto& [choice, caption] : cases) {
    SCOPED_TRACE(choice);
    FigureText figure;
    DrawNotATriangle(figure, {static_cast<Choice>(choice), {1, 2, 3}});
    EXPECT_EQ(Text(figure), "<figure>\n<figcaption>" + std::string(caption) +
                                "</figcaption>\n<p class=\"no\">三角形になりません</p>\n</figure>\n");
  }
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
    EXPECT_NE(Text(figure).find("辺 CA = 6.00" + std::string(mark)), std::string::npos) << Text(figure);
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
  EXPECT_NE(text.find("<tr><th>角 A<td>-20.00°\n"), std::string::npos);
  EXPECT_NE(text.find("<tr><th>面積<td>-141.77\n"), std::string::npos);
  EXPECT_NE(text.find("<tr><th>外接円の半径<td>—\n</table>\n</figure>\n"), std::string::npos);
}

// The longest texts a drawn figure can hold: sides just below 2^120, where
// the report still writes every digit, negative given values, and an area
// that the report writes in its exponent form.
TEST(FigureTest, LargestFigureFitsWhole) {
  constexpr double kSide = 1.3e36;
  FigureText figure;
  DrawReport(figure, {Choice::kTwoSidesOneAngle, {-1.3e36, -1.3e36, -1.3e36}},
             {60, 60, 60, kSide, kSide, kSide, 7.3e71}, Solution::kSecondOfTwo);
  const std::string text = Text(figure);
  EXPECT_NE(text.find("<polygon"), std::string::npos);
  EXPECT_NE(text.find(">1300000000000000070000000000000000000.00</text>"), std::string::npos);
  EXPECT_NE(text.find("<tr><th>C からの高さ<td>1123076923076923013000000000000000000.00\n"),
            std::string::npos);
  EXPECT_TRUE(text.ends_with("</table>\n</figure>\n"));
  EXPECT_LT(text.size(), FigureText::kCapacity / 2);
}

}  // namespace
}  // namespace drawing
