// The drawing's layout, checked by geometry of the test's own on the boxes
// the layout estimates: no label meets another, a side, a mark, the
// altitude or its extension; each stands by what it labels, outside its
// vertex or side, inside its angle or led to it; on needles, ordinary
// triangles and random ones, and on each threshold of the altitude.
#include "drawing/layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace drawing {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees / 180 * kPi; }
double Degrees(double radians) { return radians / kPi * 180; }

// A report's values of the triangle with angles B and C (degrees) and side
// BC, by the sine rule; and of the one with three sides, by the cosine
// rule: what a consistent report holds.
ReportValues FromAngles(double b_degrees, double c_degrees, double bc) {
  const double a_degrees = 180 - b_degrees - c_degrees;
  const double k = bc / std::sin(Radians(a_degrees));
  const double ca = std::sin(Radians(b_degrees)) * k, ab = std::sin(Radians(c_degrees)) * k;
  return {a_degrees, b_degrees, c_degrees, ab, bc, ca, std::sin(Radians(b_degrees)) * ab * bc / 2};
}

ReportValues FromSides(double ab, double bc, double ca) {
  const double b = std::acos((ab * ab + bc * bc - ca * ca) / (2 * ab * bc));
  const double c = std::acos((bc * bc + ca * ca - ab * ab) / (2 * bc * ca));
  return {180 - Degrees(b) - Degrees(c), Degrees(b), Degrees(c), ab, bc, ca, std::sin(b) * ab * bc / 2};
}

// The report's texts of `values`, as the figure hands them to the drawing.
struct Texts {
  ValueText a, b, c, ab, bc, ca;
  explicit Texts(const ReportValues& v)
      : a(v.angle_a), b(v.angle_b), c(v.angle_c), ab(v.side_ab), bc(v.side_bc), ca(v.side_ca) {}
  [[nodiscard]] DrawingLabels Labels() const { return {{&a, &b, &c}, {&ab, &bc, &ca}}; }
};

// --- The test's own geometry ------------------------------------------------

double Distance(Point p, Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

double DistanceToSegment(Point p, Point from, Point to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double squared = dx * dx + dy * dy;
  double t = squared > 0 ? ((p.x - from.x) * dx + (p.y - from.y) * dy) / squared : 0;
  t = std::fmax(0, std::fmin(1, t));
  return Distance(p, {from.x + t * dx, from.y + t * dy});
}

double DistanceToBox(Point p, const Box& box) {
  const double dx = std::fmax(0, std::fmax(box.left - p.x, p.x - box.right));
  const double dy = std::fmax(0, std::fmax(box.top - p.y, p.y - box.bottom));
  return std::hypot(dx, dy);
}

bool Inside(Point p, const Box& box) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

double Turn(Point o, Point p, Point q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); }

// Whether the segments have a point in common, touching included.
bool Intersect(Point p0, Point p1, Point q0, Point q1) {
  const double d1 = Turn(q0, q1, p0), d2 = Turn(q0, q1, p1), d3 = Turn(p0, p1, q0), d4 = Turn(p0, p1, q1);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  return (d1 == 0 && DistanceToSegment(p0, q0, q1) == 0) || (d2 == 0 && DistanceToSegment(p1, q0, q1) == 0) ||
         (d3 == 0 && DistanceToSegment(q0, p0, p1) == 0) || (d4 == 0 && DistanceToSegment(q1, p0, p1) == 0);
}

// Between two convex shapes that do not meet, the distance is reached at a
// corner of one of them.
double SegmentToBox(Point from, Point to, const Box& box) {
  const Point corners[4] = {
      {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
  if (Inside(from, box) || Inside(to, box)) return 0;
  double distance = std::fmin(DistanceToBox(from, box), DistanceToBox(to, box));
  for (int i = 0; i < 4; ++i) {
    if (Intersect(from, to, corners[i], corners[(i + 1) % 4])) return 0;
    distance = std::fmin(distance, DistanceToSegment(corners[i], from, to));
  }
  return distance;
}

double BoxToBox(const Box& p, const Box& q) {
  const double dx = std::fmax(q.left - p.right, p.left - q.right);
  const double dy = std::fmax(q.top - p.bottom, p.top - q.bottom);
  return std::fmax(dx, dy);
}

// The barycentric coordinate of `p` for the vertex `v` opposite p and q.
double Share(Point x, Point v, Point p, Point q) { return Turn(p, q, x) / Turn(p, q, v); }

// Strictly inside the triangle.
bool InTriangle(Point p, Point a, Point b, Point c) {
  const double t1 = Turn(a, b, p), t2 = Turn(b, c, p), t3 = Turn(c, a, p);
  return (t1 > 0 && t2 > 0 && t3 > 0) || (t1 < 0 && t2 < 0 && t3 < 0);
}

// Points along an arc's true curve, from its start to its end round its
// vertex the short way.
std::vector<Point> ArcPoints(const AngleMark& mark) {
  const double start = std::atan2(mark.from.y - mark.vertex.y, mark.from.x - mark.vertex.x);
  double sweep = std::atan2(mark.to.y - mark.vertex.y, mark.to.x - mark.vertex.x) - start;
  if (sweep > kPi) sweep -= 2 * kPi;
  if (sweep < -kPi) sweep += 2 * kPi;
  std::vector<Point> points;
  for (int k = 0; k <= 64; ++k) {
    const double angle = start + sweep * k / 64;
    points.push_back(
        {mark.vertex.x + mark.radius * std::cos(angle), mark.vertex.y + mark.radius * std::sin(angle)});
  }
  return points;
}

// What the checks ask of the layout: the stroke of a line (half its width,
// 1) and a unit more; an arc, drawn thinner, a unit. The layout keeps
// kLabelGap, more than either.
constexpr double kClearOfLines = 2;
constexpr double kClearOfArcs = 1;
constexpr double kClearOfLabels = 2;
// An altitude whose foot lies this near B or C runs along the side beside
// it: it may stand between that side and its length.
constexpr double kAltitudeAlongside = 6;
// A leader line is short.
constexpr double kLongestLeader = 80;

// Every rule of the layout, on the layout's own boxes; failures name the
// label.
void CheckLayout(const Layout& layout) {
  const Point vertices[3] = {layout.a, layout.b, layout.c};
  const char* const vertex_names[3] = {"A", "B", "C"};
  const char* const side_names[3] = {"AB", "BC", "CA"};
  struct Named {
    std::string name;
    const PlacedLabel* label;
  };
  std::vector<Named> labels;
  labels.reserve(9);
  for (int i = 0; i < 3; ++i) {
    labels.push_back({std::string("letter ") + vertex_names[i], &layout.letters[i]});
    labels.push_back({std::string("angle ") + vertex_names[i], &layout.angles[i]});
    labels.push_back({std::string("side ") + side_names[i], &layout.sides[i]});
  }
  std::vector<std::pair<std::string, Segment>> lines;
  lines.reserve(11);
  for (int i = 0; i < 3; ++i) {
    lines.emplace_back(std::string("side ") + side_names[i], Segment{vertices[i], vertices[(i + 1) % 3]});
  }
  if (layout.altitude_drawn) lines.emplace_back("the altitude", layout.altitude);
  if (layout.extension_drawn) lines.emplace_back("the extension", layout.extension);
  for (const AngleMark& mark : layout.marks) {
    if (mark.square) {
      lines.emplace_back("a square mark", Segment{mark.from, mark.corner});
      lines.emplace_back("a square mark", Segment{mark.corner, mark.to});
    }
  }

  for (std::size_t i = 0; i < labels.size(); ++i) {
    const Box& box = labels[i].label->box;
    SCOPED_TRACE(labels[i].name + " \"" + std::string(labels[i].label->text) + "\"");
    ASSERT_GT(box.right - box.left, 0);
    EXPECT_TRUE(labels[i].label->clear);
    for (std::size_t k = i + 1; k < labels.size(); ++k) {
      EXPECT_GE(BoxToBox(box, labels[k].label->box), kClearOfLabels) << "overlaps " << labels[k].name;
    }
    for (const auto& [name, line] : lines) {
      const double clear = name == "a square mark" ? kClearOfArcs : kClearOfLines;
      EXPECT_GE(SegmentToBox(line.from, line.to, box), clear) << "meets " << name;
    }
    for (const AngleMark& mark : layout.marks) {
      if (mark.square) continue;
      for (const Point p : ArcPoints(mark)) EXPECT_GE(DistanceToBox(p, box), kClearOfArcs) << "meets an arc";
    }
    for (std::size_t k = 0; k < labels.size(); ++k) {
      const PlacedLabel& other = *labels[k].label;
      if (k == i || !other.led) continue;
      EXPECT_GT(SegmentToBox(other.leader.from, other.leader.to, box), 0)
          << "is crossed by the leader of " << labels[k].name;
    }
    EXPECT_TRUE(Inside({box.left, box.top}, layout.view) && Inside({box.right, box.bottom}, layout.view));
  }

  for (int i = 0; i < 3; ++i) {
    const Point vertex = vertices[i], p = vertices[(i + 1) % 3], q = vertices[(i + 2) % 3];
    // A vertex's letter outside its vertex, by it.
    const Point letter = layout.letters[i].box.Middle();
    EXPECT_FALSE(InTriangle(letter, layout.a, layout.b, layout.c)) << vertex_names[i];
    EXPECT_LT(Distance(letter, vertex), std::fmin(Distance(letter, p), Distance(letter, q)))
        << vertex_names[i];
    EXPECT_LT(Distance(letter, vertex), 40) << vertex_names[i];
    // A side's length on the far side of its side from the opposite
    // vertex, with no altitude between them.
    const Point length = layout.sides[i].box.Middle();
    EXPECT_LT(Turn(vertex, p, length) * Turn(vertex, p, q), 0) << side_names[i];
    if (layout.altitude_drawn && layout.extension_drawn &&
        Distance(layout.extension.from, layout.extension.to) >= kAltitudeAlongside) {
      const double dx = p.x - vertex.x, dy = p.y - vertex.y;
      double t = ((length.x - vertex.x) * dx + (length.y - vertex.y) * dy) / (dx * dx + dy * dy);
      t = std::fmax(0, std::fmin(1, t));
      const Point foot{vertex.x + t * dx, vertex.y + t * dy};
      const Segment altitude = layout.altitude;
      const double d1 = Turn(altitude.from, altitude.to, foot), d2 = Turn(altitude.from, altitude.to, length);
      const double d3 = Turn(foot, length, altitude.from), d4 = Turn(foot, length, altitude.to);
      EXPECT_FALSE(d1 * d2 < 0 && d3 * d4 < 0)
          << "the altitude parts " << side_names[i] << " from its length";
    }
    // An angle inside itself, by its vertex; or led there from outside.
    const PlacedLabel& angle = layout.angles[i];
    const Point middle = angle.box.Middle();
    if (!angle.led) {
      EXPECT_TRUE(InTriangle(middle, layout.a, layout.b, layout.c)) << "angle " << vertex_names[i];
      // In its own corner of the triangle: its barycentric coordinate is
      // the largest.
      EXPECT_GT(Share(middle, vertex, p, q),
                std::fmax(Share(middle, p, q, vertex), Share(middle, q, vertex, p)))
          << "angle " << vertex_names[i];
    } else {
      EXPECT_FALSE(InTriangle(middle, layout.a, layout.b, layout.c)) << "angle " << vertex_names[i];
      EXPECT_LE(Distance(angle.leader.from, vertex), layout.marks[i].radius * 1.0001 + 1e-9);
      EXPECT_EQ(DistanceToBox(angle.leader.to, angle.box), 0) << "angle " << vertex_names[i];
      EXPECT_LE(Distance(angle.leader.from, angle.leader.to), kLongestLeader) << "angle " << vertex_names[i];
    }
  }
}

// A layout with the texts its labels are views of, which must live as long.
struct LaidOut {
  Texts texts;
  Layout layout;
  explicit LaidOut(const ReportValues& values)
      : texts(values), layout(LayOut(Placed(values), texts.Labels())) {}
  LaidOut(const LaidOut&) = delete;
  LaidOut& operator=(const LaidOut&) = delete;

  static Placement Placed(const ReportValues& values) {
    const Placement placement = Place(values);
    EXPECT_EQ(placement.undrawable, Undrawable::kNone);
    return placement;
  }
};

int LedAngles(const Layout& layout) {
  int led = 0;
  for (const PlacedLabel& angle : layout.angles) led += angle.led ? 1 : 0;
  return led;
}

// Needles, whose angles have no room inside, and whose sides lie all but
// on one another.
TEST(LayoutTest, NeedlesKeepEveryLabelClear) {
  const struct {
    const char* name = nullptr;
    ReportValues values;
    int led = 0;  // angles labelled from outside
  } cases[] = {
      {"sides 1, 1, 1.9999", FromSides(1, 1, 1.9999), 3},
      {"angles 0.01, 0.01, 179.98", FromAngles(0.01, 0.01, 10), 3},
      {"angles 89.99, 89.99, 0.02", FromAngles(89.99, 89.99, 1), 3},
      {"angles 0.01 at B, 90 at C", FromAngles(0.01, 90, 10), 3},
      {"angles 179.98 at B", FromAngles(179.98, 0.01, 10), 3},
      // Flat, A all but straight and 9 units from B: its letter and its
      // angle crowd one another.
      {"angles 8.73 at B, 0.23 at C", FromAngles(8.728279, 0.226166, 20.203312), 3},
  };
  for (const auto& [name, values, led] : cases) {
    SCOPED_TRACE(name);
    const LaidOut laid_out(values);
    const Layout& layout = laid_out.layout;
    CheckLayout(layout);
    EXPECT_EQ(LedAngles(layout), led);
  }
}

// Triangles of every usual shape: each angle's label inside it.
TEST(LayoutTest, OrdinaryTrianglesKeepEveryLabelClearAndInside) {
  const double root_11 = std::sqrt(11.0), cos_30 = std::sqrt(3.0) / 2;
  const struct {
    const char* name = nullptr;
    ReportValues values;
  } cases[] = {
      {"right, sides 3 4 5", FromSides(3, 4, 5)},
      {"right at A", FromAngles(30, 60, 10)},
      {"right at C", FromAngles(30, 90, 10)},
      {"equilateral", FromAngles(60, 60, 10)},
      {"obtuse at B", FromAngles(120, 20, 3)},
      {"obtuse at C", FromAngles(25, 130, 3)},
      {"obtuse at A", FromAngles(20, 30, 3)},
      // Choice 3 with B 30, BC 10, CA 6: C obtuse, the altitude from A just
      // outside CA; then A obtuse.
      {"choice 3, 30 10 6, first", FromSides(10 * cos_30 + root_11, 10, 6)},
      {"choice 3, 30 10 6, second", FromSides(10 * cos_30 - root_11, 10, 6)},
      // Its tangent case, 30 10 5: right at A.
      {"choice 3, 30 10 5", FromSides(10 * cos_30, 10, 5)},
      // CA's outward normal exactly 0.3 along x.
      {"choice 1, 3.3719026933303837 10 8", FromSides(3.3719026933303837, 10, 8)},
      {"tiny", FromAngles(30, 100, 1e-150)},
      {"huge", FromAngles(50, 60, 1e150)},
      {"long texts", FromAngles(40, 70, 1234567.89)},
  };
  for (const auto& [name, values] : cases) {
    SCOPED_TRACE(name);
    const LaidOut laid_out(values);
    const Layout& layout = laid_out.layout;
    CheckLayout(layout);
    EXPECT_EQ(LedAngles(layout), 0);
  }
}

// Random triangles of any size from a hundredth to ten thousand (labels of
// 4 to 8 characters): half with B anywhere, half with B obtuse to within a
// hundredth of 180°, for flat triangles and needles. (Runs of 40,000 with
// other seeds pass too.)
TEST(LayoutTest, RandomTrianglesKeepEveryLabelClear) {
  std::mt19937_64 random(20270103);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int n = 0; n < 4000; ++n) {
    const double b =
        unit(random) < 0.5 ? 0.005 + unit(random) * 179.985 : 180 - std::pow(10, -2 + 4.2 * unit(random));
    const double c = 0.005 + unit(random) * (179.99 - b - 0.005);
    const double bc = std::pow(10, -2 + 6 * unit(random));
    const ReportValues values = FromAngles(b, c, bc);
    if (Place(values).undrawable != Undrawable::kNone) continue;
    SCOPED_TRACE("B " + std::to_string(b) + ", C " + std::to_string(c) + ", BC " + std::to_string(bc));
    CheckLayout(LaidOut(values).layout);
    if (HasFailure()) break;  // one triangle's failures are enough to read
  }
}

// The place where an angle's label stops fitting inside: the sharp angles
// of an isosceles triangle narrowed until their labels go outside, each
// way of the last step valid.
TEST(LayoutTest, AngleThatJustFitsAndOneThatJustDoesNot) {
  double fits = 60, does_not = 0.01;
  const auto led = [](double degrees) {
    return LedAngles(LaidOut(FromAngles(degrees, degrees, 10)).layout) > 0;
  };
  ASSERT_FALSE(led(fits));
  ASSERT_TRUE(led(does_not));
  while (std::nextafter(does_not, fits) != fits) {
    const double middle = does_not + (fits - does_not) / 2;
    if (middle == does_not || middle == fits) break;
    (led(middle) ? does_not : fits) = middle;
  }
  SCOPED_TRACE("fits from " + std::to_string(fits));
  CheckLayout(LaidOut(FromAngles(fits, fits, 10)).layout);
  CheckLayout(LaidOut(FromAngles(does_not, does_not, 10)).layout);
}

// On the page the triangle fills a box 360 by 240: with B at 0, C at 1 and
// A 1 above, one unit is 240. The altitude is drawn unless its foot lies
// within half a unit of B (it is then the side AB); the side BC is drawn
// out to it once the foot lies more than half a unit beyond B.
TEST(LayoutTest, AltitudeAndItsExtensionAtTheirThresholds) {
  const double half = 0.5 / 240;
  const struct {
    const char* name = nullptr;
    double a_x = 0;
    bool altitude = false, extension = false;
  } cases[] = {
      {"foot at B", 0, false, false},
      {"foot just inside half a unit", std::nextafter(half, 0.0), false, false},
      {"foot half a unit inside", half, true, false},
      {"foot half a unit outside", -half, true, false},
      {"foot more than half a unit outside", std::nextafter(-half, -1.0), true, true},
  };
  const ValueText a(60), b(60), c(60), ab(1), bc(1), ca(1);
  for (const auto& [name, a_x, altitude, extension] : cases) {
    SCOPED_TRACE(name);
    const Layout layout =
        LayOut({Undrawable::kNone, {a_x, 1}, {0, 0}, {1, 0}}, {{&a, &b, &c}, {&ab, &bc, &ca}});
    if (a_x == half || a_x == -half) {
      ASSERT_EQ(std::fabs(layout.a.x - layout.b.x), 0.5);
    }
    EXPECT_EQ(layout.altitude_drawn, altitude);
    EXPECT_EQ(layout.extension_drawn, extension);
    CheckLayout(layout);
  }
}

// Whether the segment from AB's length to its nearest point on AB crosses
// the altitude.
bool AltitudePartsAB(const Layout& layout) {
  const Point length = layout.sides[0].box.Middle();
  const Point a = layout.a, b = layout.b;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t =
      std::fmax(0, std::fmin(1, ((length.x - a.x) * dx + (length.y - a.y) * dy) / (dx * dx + dy * dy)));
  const Point foot{a.x + t * dx, a.y + t * dy};
  const Segment altitude = layout.altitude;
  return Turn(altitude.from, altitude.to, foot) * Turn(altitude.from, altitude.to, length) < 0 &&
         Turn(foot, length, altitude.from) * Turn(foot, length, altitude.to) < 0;
}

// B obtuse, A straight above a point 6 units left of B: the altitude runs
// 6 units off the side AB at its foot. From there on it stands clear of AB,
// and AB's length keeps out from behind it; any nearer, the two read as one
// line, and the length stands by AB's middle, beyond both.
TEST(LayoutTest, AltitudeBesideASideAtItsThreshold) {
  const ValueText a(5), b(95), c(80), ab(10), bc(2), ca(11);
  const auto laid_out = [&](double a_x) {
    return LayOut({Undrawable::kNone, {a_x, 1}, {0, 0}, {0.2, 0}}, {{&a, &b, &c}, {&ab, &bc, &ca}});
  };
  // The x of A whose foot lies exactly 6 units beyond B on the page.
  double a_x = -6.0 / 240;
  for (int step = 0; step < 8 && laid_out(a_x).b.x - laid_out(a_x).a.x != 6; ++step) {
    a_x = std::nextafter(a_x, laid_out(a_x).b.x - laid_out(a_x).a.x < 6 ? -1.0 : 0.0);
  }
  const Layout on = laid_out(a_x);
  ASSERT_EQ(on.b.x - on.a.x, 6);
  ASSERT_TRUE(on.altitude_drawn && on.extension_drawn);
  EXPECT_FALSE(AltitudePartsAB(on));
  CheckLayout(on);
  const Layout nearer = laid_out(std::nextafter(a_x, 0.0));
  ASSERT_LT(nearer.b.x - nearer.a.x, 6);
  EXPECT_TRUE(AltitudePartsAB(nearer));
}

}  // namespace
}  // namespace drawing
