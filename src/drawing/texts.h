// The page's own texts. The page is UTF-8 whatever the program's encoding,
// so they are written here as they are, in the source's UTF-8. Its degree
// sign is the Latin-1 one, U+00B0, which every font draws beside digits;
// the dialogue keeps its own.
#pragma once

#include <string_view>

namespace drawing::texts {

static_assert(std::string_view("°") == "\xC2\xB0", "the compiler keeps the source's UTF-8");

inline constexpr std::string_view kTitle = "三角形の形";
inline constexpr std::string_view kDegreeSign = "°";
inline constexpr std::string_view kNotComputed = "—";
inline constexpr std::string_view kNotATriangle = "三角形になりません";

/// The menu's name of each choice from 1 to 5.
inline constexpr std::string_view kChoiceNames[] = {"３辺", "２辺挟角", "２辺１角", "２角挟辺", "２角１辺"};

inline constexpr std::string_view kAngleA = "角 A";
inline constexpr std::string_view kAngleB = "角 B";
inline constexpr std::string_view kAngleC = "角 C";
inline constexpr std::string_view kSideAB = "辺 AB";
inline constexpr std::string_view kSideBC = "辺 BC";
inline constexpr std::string_view kSideCA = "辺 CA";
inline constexpr std::string_view kArea = "面積";
inline constexpr std::string_view kPerimeter = "周の長さ";
inline constexpr std::string_view kHeightA = "A からの高さ";
inline constexpr std::string_view kHeightB = "B からの高さ";
inline constexpr std::string_view kHeightC = "C からの高さ";
inline constexpr std::string_view kInradius = "内接円の半径";
inline constexpr std::string_view kCircumradius = "外接円の半径";

/// The table's columns: the value as the report prints it, and the double
/// the program holds, in its shortest decimal.
inline constexpr std::string_view kPrintedColumn = "表示";
inline constexpr std::string_view kShortestColumn = "内部の値";

inline constexpr std::string_view kFirstOfTwo = "2 つの解の 1 つ目";
inline constexpr std::string_view kSecondOfTwo = "2 つの解の 2 つ目";
/// After kSecondOfTwo, when the second prints as the first.
inline constexpr std::string_view kSameAsFirst = "、1 つ目と表示の桁まで同じ三角形";
inline constexpr std::string_view kDrawingName = "三角形 ABC の図";

/// Why a report cannot be drawn, after "描けません: ".
inline constexpr std::string_view kCannotDraw = "描けません: ";
inline constexpr std::string_view kNotAPositiveLength = " が正の有限な値ではありません";
inline constexpr std::string_view kNotAnInteriorAngle = " が 0° と 180° の間にありません";
inline constexpr std::string_view kAreaNotPositive = "面積が正の有限な値ではありません";
inline constexpr std::string_view kNoShape = "3 辺から形が求まりません";

}  // namespace drawing::texts
