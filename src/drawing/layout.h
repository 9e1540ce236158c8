// Where the drawing's lines, marks and labels lie on the page: the triangle
// fitted to its box, an arc or a square at each angle, the altitude from A,
// and each label where it meets no other label, no side, no mark and no
// altitude.
#pragma once

#include <string_view>

#include "drawing/drawing.h"
#include "drawing/geometry.h"
#include "drawing/plane.h"

namespace drawing {

/// The report's texts that label the drawing, as the report writes them.
struct DrawingLabels {
  const ValueText* angles[3];  // A, B, C, in degrees without the sign
  const ValueText* sides[3];   // AB, BC, CA
};

/// The labels' font size, which the page's style sets too, and the height
/// of the box the layout gives a line of text.
inline constexpr double kFontSize = 14;
inline constexpr double kLabelHeight = 1.2 * kFontSize;
/// What a label's box keeps clear of every line and every other box.
inline constexpr double kLabelGap = 3;

/// The width of `text` in the page's sans-serif font at kFontSize,
/// estimated on the wide side; `bold` for the vertices' letters.
double EstimatedWidth(std::string_view text, bool bold = false);

/// An angle's mark: the arc of `radius` round `vertex` from `from` to `to`,
/// or, for a right angle as the report prints it, the square from `from`
/// over `corner` to `to`. `chords` follow the arc from `from` to `to`, as
/// near to it as a label may come.
struct AngleMark {
  Point vertex, from, to, corner;
  double radius = 0;
  bool square = false;
  bool clockwise = false;  // the arc's turn on the page, SVG's sweep flag
  Point chords[5];
};

/// A label's text, the middle of its line (the box's middle), and, for an
/// angle's label that stands outside its angle, the leader line from the
/// angle's mark to its box. A label that found no free place (which no
/// triangle tried has) stands at its first choice, not clear.
struct PlacedLabel {
  std::string_view text;
  std::string_view suffix;
  Box box;
  bool led = false;
  Segment leader;
  bool clear = true;
  bool crowded = false;  // led out of an angle whose room other labels took
};

struct Layout {
  Point a, b, c;  // the vertices on the page
  bool altitude_drawn = false;
  Segment altitude;  // from A down to BC's line
  bool extension_drawn = false;
  Segment extension;                            // BC drawn out to the altitude's foot
  AngleMark marks[3];                           // at A, B, C
  PlacedLabel letters[3], angles[3], sides[3];  // A, B, C; A, B, C; AB, BC, CA
  Box view;                                     // all of it, with a margin
};

/// Lays out the drawing of `placement`, labelled with the report's texts.
Layout LayOut(const Placement& placement, const DrawingLabels& labels);

}  // namespace drawing
