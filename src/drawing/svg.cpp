#include "drawing/svg.h"

#include <cstdint>

#include "drawing/texts.h"
#include "numbers/integer_text.h"

namespace drawing {
namespace {

void AddPoint(FigureText& figure, Point p) {
  AddCoordinate(figure, p.x);
  figure.Add(",");
  AddCoordinate(figure, p.y);
}

// "<text x=".." y="..">53.13°</text>", at its box's middle, in a group
// whose class styles it.
void AddLabel(FigureText& figure, const PlacedLabel& label) {
  const Point middle = label.box.Middle();
  figure.Add("<text x=\"");
  AddCoordinate(figure, middle.x);
  figure.Add("\" y=\"");
  AddCoordinate(figure, middle.y);
  figure.Add("\">");
  figure.Add(label.text);
  figure.Add(label.suffix);
  figure.Add("</text>");
}

// An angle's mark as a path's move and arc, or a move and two lines.
void AddMark(FigureText& figure, const AngleMark& mark) {
  figure.Add("M");
  AddPoint(figure, mark.from);
  if (mark.square) {
    figure.Add("L");
    AddPoint(figure, mark.corner);
    figure.Add("L");
    AddPoint(figure, mark.to);
    return;
  }
  figure.Add("A");
  AddCoordinate(figure, mark.radius);
  figure.Add(",");
  AddCoordinate(figure, mark.radius);
  if (mark.clockwise) {
    figure.Add(" 0 0 1 ");
  } else {
    figure.Add(" 0 0 0 ");
  }
  AddPoint(figure, mark.to);
}

}  // namespace

// The drawing's coordinates lie within some thousands of units; whatever
// lies beyond 10^12 (NaN too) is held there, which keeps the integer's
// conversion defined.
void AddCoordinate(FigureText& figure, double value) {
  constexpr double kHeld = 1e13;
  double tenths = value * 10;
  if (!(tenths < kHeld)) tenths = kHeld;
  if (!(tenths > -kHeld)) tenths = -kHeld;
  const auto rounded = static_cast<std::int64_t>(tenths < 0 ? tenths - 0.5 : tenths + 0.5);
  constexpr std::size_t kRoom = 24;  // a sign, the whole part and a tenth
  static_assert(1 + numbers::kUnsignedTextRoom + 2 <= kRoom);
  figure.AddInPlace(kRoom, [rounded](char* at) {
    std::size_t length = 0;
    if (rounded < 0) at[length++] = '-';
    const std::uint64_t magnitude =
        rounded < 0 ? 0 - static_cast<std::uint64_t>(rounded) : static_cast<std::uint64_t>(rounded);
    length += numbers::WriteUnsigned(at + length, magnitude / 10);
    const auto fraction = static_cast<char>('0' + magnitude % 10);
    if (fraction != '0') {
      at[length++] = '.';
      at[length++] = fraction;
    }
    return length;
  });
}

void AddDrawing(FigureText& figure, const Placement& placement, const DrawingLabels& labels) {
  const Layout layout = LayOut(placement, labels);
  const Box& view = layout.view;
  // At its natural size one unit is one CSS pixel, so that every figure's
  // labels are alike; the page's style shrinks it to a narrower screen.
  figure.Add(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")");
  AddCoordinate(figure, view.left);
  figure.Add(" ");
  AddCoordinate(figure, view.top);
  figure.Add(" ");
  AddCoordinate(figure, view.right - view.left);
  figure.Add(" ");
  AddCoordinate(figure, view.bottom - view.top);
  figure.Add("\" width=\"");
  AddCoordinate(figure, view.right - view.left);
  figure.Add("\" height=\"");
  AddCoordinate(figure, view.bottom - view.top);
  figure.Add(R"(" role="img" aria-label=")");
  figure.Add(Texts().DrawingName);
  figure.Add("\">\n<polygon points=\"");
  AddPoint(figure, layout.a);
  figure.Add(" ");
  AddPoint(figure, layout.b);
  figure.Add(" ");
  AddPoint(figure, layout.c);
  figure.Add("\"/>\n");
  if (layout.extension_drawn) {
    figure.Add(R"(<path class="ext" d="M)");
    AddPoint(figure, layout.extension.from);
    figure.Add("H");
    AddCoordinate(figure, layout.extension.to.x);
    figure.Add("\"/>");
  }
  if (layout.altitude_drawn) {
    figure.Add(R"(<path class="alt" d="M)");
    AddPoint(figure, layout.altitude.from);
    figure.Add("V");
    AddCoordinate(figure, layout.altitude.to.y);
    figure.Add(R"("/>)");
  }
  figure.Add(R"(<path class="arc" d=")");
  for (const AngleMark& mark : layout.marks) AddMark(figure, mark);
  figure.Add("\"/>\n");
  bool led = false;
  for (const PlacedLabel& angle : layout.angles) led = led || angle.led;
  if (led) {
    figure.Add(R"(<path class="lead" d=")");
    for (const PlacedLabel& angle : layout.angles) {
      if (!angle.led) continue;
      figure.Add("M");
      AddPoint(figure, angle.leader.from);
      figure.Add("L");
      AddPoint(figure, angle.leader.to);
    }
    figure.Add("\"/>\n");
  }
  figure.Add("<g class=\"v\">");
  for (const PlacedLabel& letter : layout.letters) AddLabel(figure, letter);
  figure.Add("</g>\n<g class=\"g\">");
  for (const PlacedLabel& angle : layout.angles) AddLabel(figure, angle);
  figure.Add("</g>\n<g class=\"l\">");
  for (const PlacedLabel& side : layout.sides) AddLabel(figure, side);
  figure.Add("</g>\n</svg>\n");
}

}  // namespace drawing
