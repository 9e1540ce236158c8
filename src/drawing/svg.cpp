// The SVG drawing of a placed triangle.
#include "drawing/svg.h"

#include <cstdint>

#include "drawing/texts.h"

namespace drawing {
namespace {

// The triangle is scaled to fill this box, in the drawing's units (CSS
// pixels at its natural size); the labels lie around it.
constexpr double kBoxWidth = 360;
constexpr double kBoxHeight = 240;
// The labels' font size, which the page's style sets too, and what the
// view leaves around their estimated boxes.
constexpr double kFontSize = 14;
constexpr double kPadding = 6;
// How far a vertex's letter and a side's length stand off the triangle,
// and the largest radius of an angle's arc.
constexpr double kLetterOffset = 14;
constexpr double kLengthOffset = 9;
constexpr double kArcRadius = 22;

Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
Point operator*(double k, Point p) { return {k * p.x, k * p.y}; }
double Dot(Point p, Point q) { return p.x * q.x + p.y * q.y; }
double Length(Point p) { return SquareRoot(Dot(p, p)); }
double Smaller(double x, double y) { return x < y ? x : y; }
double Larger(double x, double y) { return x > y ? x : y; }
double Absolute(double x) { return x < 0 ? -x : x; }

// `p` made one long; a direction too short to tell stands as `otherwise`.
Point Unit(Point p, Point otherwise) {
  const double length = Length(p);
  return length > 1e-9 ? (1 / length) * p : otherwise;
}

// The extent of what the drawing shows.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  void Include(double x0, double y0, double x1, double y1) {
    left = Smaller(left, x0);
    top = Smaller(top, y0);
    right = Larger(right, x1);
    bottom = Larger(bottom, y1);
  }
};

enum class Anchor { kMiddle, kStart, kEnd };

// A vertex's letter, or a report's value with its suffix.
struct Label {
  Point at;  // the text's anchor point, its line's middle
  Anchor anchor = Anchor::kMiddle;
  char letter = 0;
  const ValueText* value = nullptr;
  std::string_view suffix;
  [[nodiscard]] std::string_view Text() const {
    return value != nullptr ? value->View() : std::string_view(&letter, 1);
  }
};

// The label's width in the page's sans-serif font, estimated on the wide
// side: an ASCII or Latin-1 character (the degree sign) at 0.62 of the font
// size, any other at a whole one.
double EstimatedWidth(const Label& label) {
  double width = 0;
  for (const std::string_view part : {label.Text(), label.suffix}) {
    for (const char c : part) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80 || (byte >= 0xC0 && byte < 0xE0)) width += 0.62 * kFontSize;
      if (byte >= 0xE0) width += kFontSize;
    }
  }
  return width;
}

void IncludeLabel(Box& box, const Label& label) {
  const double width = EstimatedWidth(label);
  double left = label.at.x - width / 2;
  if (label.anchor == Anchor::kStart) left = label.at.x;
  if (label.anchor == Anchor::kEnd) left = label.at.x - width;
  box.Include(left, label.at.y - kFontSize * 0.6, left + width, label.at.y + kFontSize * 0.6);
}

// "00" to "99", for two digits at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Puts the digits of `whole` at `at`, returning how many; below 10,000, the
// drawing's usual coordinates, two at a time from the table.
std::size_t PutWhole(char* at, std::uint64_t whole) {
  if (whole < 100) {
    if (whole < 10) return at[0] = static_cast<char>('0' + whole), 1;
    std::memcpy(at, kDigitPairs + 2 * whole, 2);
    return 2;
  }
  if (whole < 10000) {
    const std::uint64_t high = whole / 100, low = whole % 100;
    std::size_t size = 0;
    if (high < 10) {
      at[size++] = static_cast<char>('0' + high);
    } else {
      std::memcpy(at, kDigitPairs + 2 * high, 2);
      size = 2;
    }
    std::memcpy(at + size, kDigitPairs + 2 * low, 2);
    return size + 2;
  }
  const std::size_t size = PutWhole(at, whole / 10000);
  const std::uint64_t rest = whole % 10000;
  std::memcpy(at + size, kDigitPairs + 2 * (rest / 100), 2);
  std::memcpy(at + size + 2, kDigitPairs + 2 * (rest % 100), 2);
  return size + 4;
}

void AddPoint(FigureText& figure, Point p) {
  AddCoordinate(figure, p.x);
  figure.Add(",");
  AddCoordinate(figure, p.y);
}

// "<text x=".." y="..">53.13°</text>", in a group whose class styles it;
// an anchor other than the middle has a class of its own.
void AddLabel(FigureText& figure, const Label& label) {
  if (label.anchor == Anchor::kMiddle) figure.Add("<text x=\"");
  if (label.anchor == Anchor::kStart) figure.Add(R"(<text class="s" x=")");
  if (label.anchor == Anchor::kEnd) figure.Add(R"(<text class="e" x=")");
  AddCoordinate(figure, label.at.x);
  figure.Add("\" y=\"");
  AddCoordinate(figure, label.at.y);
  figure.Add("\">");
  if (label.value != nullptr) {
    figure.Add(*label.value);
  } else {
    figure.Add(std::string_view(&label.letter, 1));
  }
  figure.Add(label.suffix);
  figure.Add("</text>");
}

// The radius of the arc at `vertex`, whose sides go to `p` and `q`: small
// enough for a short side.
double ArcRadius(Point vertex, Point p, Point q) {
  return Smaller(kArcRadius, 0.35 * Smaller(Length(p - vertex), Length(q - vertex)));
}

// The arc inside the angle at `vertex` between its sides towards `p` and
// `q`, as a path's move and arc.
void AddArc(FigureText& figure, Point vertex, Point p, Point q) {
  const Point to_p = p - vertex, to_q = q - vertex;
  const double radius = ArcRadius(vertex, p, q);
  const Point from = vertex + radius * Unit(to_p, {1, 0});
  const Point to = vertex + radius * Unit(to_q, {1, 0});
  // On the page y grows downwards: a positive cross product turns clockwise,
  // the direction of SVG's sweep flag 1.
  const bool clockwise = to_p.x * to_q.y - to_p.y * to_q.x > 0;
  figure.Add("M");
  AddPoint(figure, from);
  figure.Add("A");
  AddCoordinate(figure, radius);
  figure.Add(",");
  AddCoordinate(figure, radius);
  if (clockwise) {
    figure.Add(" 0 0 1 ");
  } else {
    figure.Add(" 0 0 0 ");
  }
  AddPoint(figure, to);
}

// The square mark of a right angle at `vertex`, as a path's move and two
// lines: the arc's radius, halved, along each side.
void AddSquare(FigureText& figure, Point vertex, Point p, Point q) {
  const double size = 0.5 * ArcRadius(vertex, p, q);
  const Point along_p = size * Unit(p - vertex, {1, 0}), along_q = size * Unit(q - vertex, {1, 0});
  figure.Add("M");
  AddPoint(figure, vertex + along_p);
  figure.Add("L");
  AddPoint(figure, vertex + along_p + along_q);
  figure.Add("L");
  AddPoint(figure, vertex + along_q);
}

// A right angle as the report prints it, 90.00, has the square mark.
bool IsRightAngle(const ValueText& degrees) { return degrees.View() == "90.00"; }

// Where a side's length stands: off its middle, on the side away from the
// opposite vertex, anchored so that the text runs away from the side.
Label SideLabel(Point p, Point q, Point opposite) {
  const Point middle = 0.5 * (p + q);
  Point normal = Unit({q.y - p.y, p.x - q.x}, {0, 1});
  if (Dot(normal, opposite - middle) > 0) normal = -1 * normal;
  Label label;
  label.at = middle + kLengthOffset * normal;
  if (normal.x > 0.3) label.anchor = Anchor::kStart;
  if (normal.x < -0.3) label.anchor = Anchor::kEnd;
  return label;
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
  figure.AddInPlace(24, [rounded](char* at) {
    std::size_t length = 0;
    if (rounded < 0) at[length++] = '-';
    const std::uint64_t magnitude =
        rounded < 0 ? 0 - static_cast<std::uint64_t>(rounded) : static_cast<std::uint64_t>(rounded);
    length += PutWhole(at + length, magnitude / 10);
    const auto fraction = static_cast<char>('0' + magnitude % 10);
    if (fraction != '0') {
      at[length++] = '.';
      at[length++] = fraction;
    }
    return length;
  });
}

void AddDrawing(FigureText& figure, const Placement& placement, const DrawingLabels& labels) {
  // To the page: x from the leftmost point, y downwards from A.
  const double left = Smaller(0, placement.a.x);
  const double width = Larger(placement.c.x, placement.a.x) - left;
  const double height = placement.a.y;
  const double scale = Smaller(kBoxWidth / width, kBoxHeight / height);
  const auto onto_page = [&](Point p) { return Point{(p.x - left) * scale, (height - p.y) * scale}; };
  const Point a = onto_page(placement.a), b = onto_page(placement.b), c = onto_page(placement.c);
  const Point centroid = (1.0 / 3) * (a + b + c);

  Label letters[3];
  letters[0].letter = 'A';
  letters[1].letter = 'B';
  letters[2].letter = 'C';
  const Point vertices[3] = {a, b, c};
  Label angles[3];
  for (int i = 0; i < 3; ++i) {
    const Point outwards = Unit(vertices[i] - centroid, {0, -1});
    letters[i].at = vertices[i] + kLetterOffset * outwards;
    const Point p = vertices[(i + 1) % 3], q = vertices[(i + 2) % 3];
    const double radius = ArcRadius(vertices[i], p, q);
    angles[i].value = labels.angles[i];
    angles[i].suffix = texts::kDegreeSign;
    // Inside, towards the centroid, far enough that the text clears the arc.
    const double reach = radius + 4 + 0.5 * Larger(EstimatedWidth(angles[i]), kFontSize);
    angles[i].at = vertices[i] + reach * (-1 * outwards);
  }
  // The altitude runs down from A: A's angle, drawn across it, moves off it
  // to the side of the centroid.
  const double clearance = 0.5 * EstimatedWidth(angles[0]) + 3;
  if (Absolute(angles[0].at.x - a.x) < clearance) {
    angles[0].at.x = centroid.x < a.x ? a.x - clearance : a.x + clearance;
  }
  Label sides[3] = {SideLabel(a, b, c), SideLabel(b, c, a), SideLabel(c, a, b)};
  for (int i = 0; i < 3; ++i) sides[i].value = labels.sides[i];

  // The altitude's foot lies on BC's line; outside the side by more than a
  // rounding, the line is drawn out to it.
  const Point foot{a.x, b.y};
  constexpr double kOutside = 0.5;

  Box box{Smaller(a.x, b.x), a.y, Larger(a.x, c.x), b.y};
  for (const Label* group : {letters, angles, sides}) {
    for (int i = 0; i < 3; ++i) IncludeLabel(box, group[i]);
  }
  box.Include(box.left - kPadding, box.top - kPadding, box.right + kPadding, box.bottom + kPadding);

  // At its natural size one unit is one CSS pixel, so that every figure's
  // labels are alike; the page's style shrinks it to a narrower screen.
  figure.Add(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")");
  AddCoordinate(figure, box.left);
  figure.Add(" ");
  AddCoordinate(figure, box.top);
  figure.Add(" ");
  AddCoordinate(figure, box.right - box.left);
  figure.Add(" ");
  AddCoordinate(figure, box.bottom - box.top);
  figure.Add("\" width=\"");
  AddCoordinate(figure, box.right - box.left);
  figure.Add("\" height=\"");
  AddCoordinate(figure, box.bottom - box.top);
  figure.Add(R"(" role="img" aria-label=")");
  figure.Add(texts::kDrawingName);
  figure.Add("\">\n<polygon points=\"");
  AddPoint(figure, a);
  figure.Add(" ");
  AddPoint(figure, b);
  figure.Add(" ");
  AddPoint(figure, c);
  figure.Add("\"/>\n");
  if (foot.x < b.x - kOutside || foot.x > c.x + kOutside) {
    figure.Add(R"(<path class="ext" d="M)");
    AddPoint(figure, foot.x < b.x ? b : c);
    figure.Add("H");
    AddCoordinate(figure, foot.x);
    figure.Add("\"/>");
  }
  // The altitude, unless it is a side itself, at a right angle at B or C:
  // dashed over the side's stroke, it would make the side look broken.
  const bool altitude_is_a_side = Absolute(foot.x - b.x) < kOutside || Absolute(foot.x - c.x) < kOutside;
  if (!altitude_is_a_side) {
    figure.Add(R"(<path class="alt" d="M)");
    AddPoint(figure, a);
    figure.Add("V");
    AddCoordinate(figure, foot.y);
    figure.Add(R"("/>)");
  }
  figure.Add(R"(<path class="arc" d=")");
  for (int i = 0; i < 3; ++i) {
    const Point p = vertices[(i + 1) % 3], q = vertices[(i + 2) % 3];
    if (IsRightAngle(*labels.angles[i])) {
      AddSquare(figure, vertices[i], p, q);
    } else {
      AddArc(figure, vertices[i], p, q);
    }
  }
  figure.Add("\"/>\n");
  figure.Add("<g class=\"v\">");
  for (const Label& letter : letters) AddLabel(figure, letter);
  figure.Add("</g>\n<g class=\"g\">");
  for (const Label& angle : angles) AddLabel(figure, angle);
  figure.Add("</g>\n<g class=\"l\">");
  for (const Label& side : sides) AddLabel(figure, side);
  figure.Add("</g>\n</svg>\n");
}

}  // namespace drawing
