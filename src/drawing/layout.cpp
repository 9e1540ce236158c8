// Each label takes the first place, in its own order of preference, where
// its box keeps kLabelGap clear of every line drawn and every label placed
// before it: the vertices' letters first, outside their vertices; then the
// sides' lengths, outside their sides, by their middle first and never with
// the altitude between a length and its side; then the angles, inside their
// angles, or, where no place inside is free (an angle too small for its
// text, or one that the altitude and the other labels crowd), outside
// round their vertex with a leader line from the mark. A few dozen places
// at most are tried for a label; a usual triangle takes the first.
#include "drawing/layout.h"

#include <iterator>
#include <utility>

#include "check/check.h"
#include "drawing/texts.h"

namespace drawing {
namespace {

// The triangle is scaled to fill this box, in the drawing's units (CSS
// pixels at its natural size); the labels lie around it.
constexpr double kBoxWidth = 360;
constexpr double kBoxHeight = 240;
// What the view leaves around everything it shows.
constexpr double kPadding = 6;
// The largest radius of an angle's arc, and half the polygon's stroke.
constexpr double kArcRadius = 22;
constexpr double kStroke = 1;
// An altitude's foot within this of B or C makes the altitude that side.
constexpr double kOutside = 0.5;
// An altitude whose foot lies less than this beyond B or C runs all but
// along the side beside it.
constexpr double kAlongside = 6;
// How much farther each further ring of places lies.
constexpr double kRingStep = 8;

// A turn by an angle, as its cosine and sine.
struct Turn {
  double cos = 1, sin = 0;
};
constexpr double kCos30 = 0.86602540378443865;
// 0, ±30°, ±60°, ... ±150°, 180°: the places nearer a preferred direction
// first. The letters turn at most ±120° from theirs, to stay outside.
constexpr Turn kTurns[] = {{1, 0},          {kCos30, 0.5},  {kCos30, -0.5},  {0.5, kCos30},
                           {0.5, -kCos30},  {0, 1},         {0, -1},         {-0.5, kCos30},
                           {-0.5, -kCos30}, {-kCos30, 0.5}, {-kCos30, -0.5}, {-1, 0}};
constexpr int kLetterTurns = 9;
// An angle's label led out from its vertex stands beside the letter,
// which stands straight out: ±60° and ±90° first.
constexpr int kBesideTheLetter[] = {3, 4, 5, 6, 1, 2, 7, 8, 0, 9, 10, 11};

Point Turned(Point d, Turn turn) {
  return {d.x * turn.cos - d.y * turn.sin, d.x * turn.sin + d.y * turn.cos};
}

// How far from a line across the direction `d` (one long) the middle of a
// label's box of `width` must stand for the box, with its gap all round,
// to clear the line and its stroke.
double Clearance(double width, Point d) {
  return Absolute(d.x) * (width / 2 + kLabelGap) + Absolute(d.y) * (kLabelHeight / 2 + kLabelGap) + kStroke;
}

Box Around(Point middle, double width) {
  return {middle.x - width / 2, middle.y - kLabelHeight / 2, middle.x + width / 2,
          middle.y + kLabelHeight / 2};
}

// A right angle as the report prints it, 90.00, has the square mark.
bool IsRightAngle(const ValueText& degrees) { return degrees.View() == "90.00"; }

// The lines and boxes that a label keeps clear of. An arc is its chords,
// looked at only when a box comes within the arc's own box.
class Obstacles {
 public:
  void Add(const Segment& segment) {
    TRIANGLE_CHECK(segment_count_ < kMostSegments);
    if (segment_count_ < kMostSegments) segments_[segment_count_++] = segment;
  }
  void Add(const Box& box) {
    TRIANGLE_CHECK(box_count_ < kMostBoxes);
    if (box_count_ < kMostBoxes) boxes_[box_count_++] = box;
  }
  void AddArc(const Point (&chords)[5]) {
    TRIANGLE_CHECK(arc_count_ < kMostArcs);
    if (arc_count_ >= kMostArcs) return;
    Box around{chords[0].x, chords[0].y, chords[0].x, chords[0].y};
    for (const Point p : chords) {
      around = {Smaller(around.left, p.x), Smaller(around.top, p.y), Larger(around.right, p.x),
                Larger(around.bottom, p.y)};
    }
    arcs_[arc_count_] = around;
    for (int k = 0; k < 5; ++k) arc_chords_[arc_count_][k] = chords[k];
    ++arc_count_;
  }
  // Whether `box`, with its gap, meets a line or another label.
  // (The labels first: fewer, and where most places fail.)
  [[nodiscard]] bool Block(const Box& box) const { return MeetsALabel(box) || MeetsALine(box); }
  [[nodiscard]] bool MeetsALine(const Box& box) const {
    const Box grown = box.Grown(kLabelGap);
    for (int i = 0; i < segment_count_; ++i) {
      if (Meets(segments_[i], grown)) return true;
    }
    for (int i = 0; i < arc_count_; ++i) {
      if (Apart(arcs_[i], grown)) continue;
      for (int k = 0; k < 4; ++k) {
        if (Meets({arc_chords_[i][k], arc_chords_[i][k + 1]}, grown)) return true;
      }
    }
    return false;
  }
  [[nodiscard]] bool MeetsALabel(const Box& box) const {
    const Box grown = box.Grown(kLabelGap);
    for (int i = 0; i < box_count_; ++i) {
      if (Overlap(grown, boxes_[i])) return true;
    }
    return false;
  }
  // Whether a leader line would pass through a label.
  [[nodiscard]] bool MeetsALabel(const Segment& line) const {
    for (int i = 0; i < box_count_; ++i) {
      if (Meets(line, boxes_[i].Grown(1))) return true;
    }
    return false;
  }

 private:
  // The sides, the altitude and its extension, the squares' two lines, the
  // leaders; the arcs; the nine labels.
  static constexpr int kMostSegments = 3 + 2 + 3 * 2 + 3;
  static constexpr int kMostArcs = 3;
  static constexpr int kMostBoxes = 9;
  // Whether two boxes have not even an edge in common.
  static bool Apart(const Box& p, const Box& q) {
    return p.right < q.left || q.right < p.left || p.bottom < q.top || q.bottom < p.top;
  }
  Segment segments_[kMostSegments];
  int segment_count_ = 0;
  Box arcs_[kMostArcs];
  Point arc_chords_[kMostArcs][5];
  int arc_count_ = 0;
  Box boxes_[kMostBoxes];
  int box_count_ = 0;
};

// The triangle on the page and what every label needs of it.
struct Frame {
  Point vertices[3];  // A, B, C
  Point inward[3];    // each angle's bisector, one long
  Point marked[3];    // where a leader starts: the arc's middle, the square's corner
  double radius[3] = {};
  double orientation = 0;  // the sign of the turn A, B, C
  bool altitude_drawn = false, extension_drawn = false;
  Segment altitude, extension;

  // Strictly inside: on the inner side of every side's line.
  [[nodiscard]] bool Contains(Point p) const {
    for (int i = 0; i < 3; ++i) {
      const Point from = vertices[i], to = vertices[(i + 1) % 3];
      if (!(Cross(to - from, p - from) * orientation > 0)) return false;
    }
    return true;
  }
  // The vertex nearest to `p`: a letter stands by its own.
  [[nodiscard]] int Nearest(Point p) const {
    int nearest = 0;
    for (int i = 1; i < 3; ++i) {
      if (Dot(p - vertices[i], p - vertices[i]) < Dot(p - vertices[nearest], p - vertices[nearest]))
        nearest = i;
    }
    return nearest;
  }
  // The vertex whose corner of the triangle holds `p`: the one of the
  // largest barycentric coordinate, as far towards it from the opposite
  // side as the triangle's height from it. An angle's label stands in its
  // own corner.
  [[nodiscard]] int Corner(Point p) const {
    int corner = 0;
    double largest = 0;
    for (int i = 0; i < 3; ++i) {
      const Point from = vertices[(i + 1) % 3], to = vertices[(i + 2) % 3];
      const double share = Cross(to - from, p - from) / Cross(to - from, vertices[i] - from);
      if (i == 0 || share > largest) corner = i, largest = share;
    }
    return corner;
  }
  // Whether the altitude comes between a side's length and the side. It
  // can only outside the triangle, beside AB or CA, when its foot lies
  // beyond B or C; and there only where it stands clear of the side: with
  // its foot within kAlongside of the vertex it runs all but along the side,
  // and the two read as one line.
  [[nodiscard]] bool Parts(const Segment& tie) const {
    return altitude_drawn && extension_drawn && !(Length(extension.to - extension.from) < kAlongside) &&
           Cross(tie, altitude);
  }
};

PlacedLabel Taken(Obstacles& obstacles, std::string_view text, std::string_view suffix, const Box& box) {
  obstacles.Add(box);
  PlacedLabel label;
  label.text = text;
  label.suffix = suffix;
  label.box = box;
  return label;
}

// A vertex's letter: straight out from the angle, or turned from there.
PlacedLabel PlaceLetter(const Frame& frame, int i, Obstacles& obstacles) {
  constexpr std::string_view kLetters[3] = {"A", "B", "C"};
  const std::string_view text = kLetters[i];
  const double width = EstimatedWidth(text, true);
  const Point vertex = frame.vertices[i], outward = -1 * frame.inward[i];
  Box first;
  for (int ring = 0; ring < 4; ++ring) {
    for (int turn = 0; turn < kLetterTurns; ++turn) {
      const Point d = Turned(outward, kTurns[turn]);
      const Point middle = vertex + (Clearance(width, d) + ring * kRingStep) * d;
      const Box box = Around(middle, width);
      if (ring == 0 && turn == 0) first = box;
      if (!frame.Contains(middle) && frame.Nearest(middle) == i && !obstacles.Block(box)) {
        return Taken(obstacles, text, {}, box);
      }
    }
  }
  PlacedLabel label = Taken(obstacles, text, {}, first);
  label.clear = false;
  return label;
}

// A side's length, from `p` to `q`: off the side, outwards, by its middle
// first, then towards its ends; failing those, beyond an end.
PlacedLabel PlaceLength(const Frame& frame, int p_index, const ValueText& value, Obstacles& obstacles) {
  const Point p = frame.vertices[p_index], q = frame.vertices[(p_index + 1) % 3];
  const Point opposite = frame.vertices[(p_index + 2) % 3];
  const std::string_view text = value.View();
  const double width = EstimatedWidth(text);
  const Point along = Unit(q - p, {1, 0});
  Point outward{along.y, -along.x};
  if (Dot(outward, opposite - p) > 0) outward = -1 * outward;
  const double off = Clearance(width, outward);
  constexpr double kAlong[] = {0.5, 0.35, 0.65, 0.2, 0.8};
  for (int ring = 0; ring < 3; ++ring) {
    for (const double t : kAlong) {
      const Point anchor = p + t * (q - p);
      const Point middle = anchor + (off + ring * kRingStep) * outward;
      const Box box = Around(middle, width);
      if (!obstacles.Block(box) && !frame.Parts({anchor, middle})) return Taken(obstacles, text, {}, box);
    }
  }
  const double beyond = Clearance(width, along);
  for (int ring = 0; ring < 9; ++ring) {
    for (int farther = 0; farther <= ring && farther < 6; ++farther) {
      const int out = ring - farther;
      if (out >= 4) continue;
      for (const auto& [end, away] : {std::pair{q, along}, std::pair{p, -1 * along}}) {
        const Point middle = end + (beyond + farther * kRingStep) * away + (off + out * kRingStep) * outward;
        const Box box = Around(middle, width);
        if (!obstacles.Block(box) && !frame.Parts({end, middle})) return Taken(obstacles, text, {}, box);
      }
    }
  }
  PlacedLabel label = Taken(obstacles, text, {}, Around(p + 0.5 * (q - p) + off * outward, width));
  label.clear = false;
  return label;
}

// An angle's label inside its angle: along its bisector, or nearer one of
// its sides, just beyond the mark and clear of both sides; or nowhere, and
// then `crowded` says whether a place clear of every line was taken by
// another label.
bool PlaceAngleInside(const Frame& frame, int i, double width, Obstacles& obstacles, Box& placed,
                      bool& crowded) {
  const Point vertex = frame.vertices[i];
  const Point to_p = Unit(frame.vertices[(i + 1) % 3] - vertex, {1, 0});
  const Point to_q = Unit(frame.vertices[(i + 2) % 3] - vertex, {1, 0});
  // The normals of the two sides that point into the angle.
  Point into_p{-to_p.y, to_p.x}, into_q{-to_q.y, to_q.x};
  if (Dot(into_p, to_q) < 0) into_p = -1 * into_p;
  if (Dot(into_q, to_p) < 0) into_q = -1 * into_q;
  constexpr double kToQ[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.22, 0.78, 0.15, 0.85, 0.07, 0.93};
  constexpr double kStretch[] = {1, 1.15, 1.3, 1.5, 1.7, 2};
  constexpr int kDirections = static_cast<int>(std::size(kToQ));
  // Each direction's nearest place clear of the mark and the two sides;
  // farther along it a place leaves the vertex's corner once and for all
  // (the vertex's barycentric coordinate falls along it, the others grow),
  // and the direction is dropped.
  Point along[kDirections];
  double reach[kDirections] = {};
  bool open[kDirections] = {};
  for (const double stretch : kStretch) {
    for (int k = 0; k < kDirections; ++k) {
      if (stretch == kStretch[0]) {
        const Point d = Unit((1 - kToQ[k]) * to_p + kToQ[k] * to_q, frame.inward[i]);
        const double towards_p = Dot(d, into_p), towards_q = Dot(d, into_q);
        along[k] = d;
        open[k] = towards_p > 0 && towards_q > 0;
        reach[k] =
            open[k]
                ? Larger(frame.radius[i] + Clearance(width, d),
                         Larger(Clearance(width, into_p) / towards_p, Clearance(width, into_q) / towards_q))
                : 0;
      }
      if (!open[k]) continue;
      const Point middle = vertex + stretch * reach[k] * along[k];
      // In its own corner, it is inside the triangle too: clear of the two
      // sides, its barycentric coordinates for them are positive.
      if (frame.Corner(middle) != i) {
        open[k] = false;
        continue;
      }
      const Box box = Around(middle, width);
      if (obstacles.MeetsALine(box)) continue;
      if (!obstacles.MeetsALabel(box)) {
        placed = box;
        return true;
      }
      crowded = true;
    }
  }
  return false;
}

// An angle's label, inside its angle or else outside round its vertex,
// with a leader line from its mark.
PlacedLabel PlaceAngle(const Frame& frame, int i, const ValueText& value, Obstacles& obstacles) {
  const std::string_view text = value.View();
  const std::string_view degrees = Texts().DegreeSign;
  const double width = EstimatedWidth(text) + EstimatedWidth(degrees);
  Box box;
  bool crowded = false;
  if (PlaceAngleInside(frame, i, width, obstacles, box, crowded)) {
    return Taken(obstacles, text, degrees, box);
  }

  const Point vertex = frame.vertices[i], outward = -1 * frame.inward[i];
  Box first;
  for (int ring = 0; ring < 8; ++ring) {
    for (const int turn : kBesideTheLetter) {
      const Point d = Turned(outward, kTurns[turn]);
      const Point middle = vertex + (Clearance(width, d) + ring * kRingStep) * d;
      box = Around(middle, width);
      if (ring == 0 && turn == kBesideTheLetter[0]) first = box;
      const Segment leader{frame.marked[i], Nearest(box, frame.marked[i])};
      if (!frame.Contains(middle) && !obstacles.Block(box) && !obstacles.MeetsALabel(leader)) {
        PlacedLabel label = Taken(obstacles, text, degrees, box);
        label.led = true;
        label.crowded = crowded;
        label.leader = leader;
        obstacles.Add(leader);
        return label;
      }
    }
  }
  PlacedLabel label = Taken(obstacles, text, degrees, first);
  label.clear = false;
  label.led = true;
  label.crowded = crowded;
  label.leader = {frame.marked[i], Nearest(first, frame.marked[i])};
  return label;
}

// The mark at vertex `i`, its radius small enough for a short side and for
// the height from the vertex, so that it stays inside the triangle.
AngleMark Mark(Frame& frame, int i, bool square) {
  const Point vertex = frame.vertices[i], p = frame.vertices[(i + 1) % 3], q = frame.vertices[(i + 2) % 3];
  const Point to_p = Unit(p - vertex, {1, 0}), to_q = Unit(q - vertex, {1, 0});
  const double opposite = Length(q - p);
  const double height = opposite > 0 ? Absolute(Cross(q - p, vertex - p)) / opposite : 0;
  const double radius =
      Smaller(Smaller(kArcRadius, 0.35 * Smaller(Length(p - vertex), Length(q - vertex))), 0.8 * height);
  const Point inward = frame.inward[i];
  AngleMark mark;
  mark.vertex = vertex;
  mark.radius = radius;
  mark.square = square;
  if (square) {
    const double size = 0.5 * radius;
    mark.from = vertex + size * to_p;
    mark.to = vertex + size * to_q;
    mark.corner = mark.from + size * to_q;
    frame.marked[i] = mark.corner;
    return mark;
  }
  mark.from = vertex + radius * to_p;
  mark.to = vertex + radius * to_q;
  // On the page y grows downwards: a positive cross product turns
  // clockwise, the direction of SVG's sweep flag 1.
  mark.clockwise = Cross(to_p, to_q) > 0;
  // Five points 45° apart at most: a chord's middle lies within
  // 22 (1 - cos 22.5°) = 1.7 of the arc, inside a label's gap.
  mark.chords[0] = mark.from;
  mark.chords[1] = vertex + radius * Unit(to_p + inward, inward);
  mark.chords[2] = vertex + radius * inward;
  mark.chords[3] = vertex + radius * Unit(inward + to_q, inward);
  mark.chords[4] = mark.to;
  frame.marked[i] = mark.chords[2];
  return mark;
}

void Include(Box& view, const Box& box) {
  view.left = Smaller(view.left, box.left);
  view.top = Smaller(view.top, box.top);
  view.right = Larger(view.right, box.right);
  view.bottom = Larger(view.bottom, box.bottom);
}

// Places the nine labels, the letters first or the angles first, the
// sharpest angle first or the widest; returns what the result costs: each
// label that found no free place 10, and 1 when the widest angle's label
// was led out from an angle that had room for it but for other labels. (A
// sharp angle's label led out is as good as inside.)
int PlaceLabels(const Frame& frame, Obstacles obstacles, const DrawingLabels& labels, bool angles_first,
                bool widest_first, Layout& layout) {
  int order[3] = {0, 1, 2};
  double sharpness[3];
  for (int i = 0; i < 3; ++i) {
    const Point vertex = frame.vertices[i];
    sharpness[i] = Dot(Unit(frame.vertices[(i + 1) % 3] - vertex, {1, 0}),
                       Unit(frame.vertices[(i + 2) % 3] - vertex, {1, 0}));
  }
  for (int i = 0; i < 2; ++i) {
    for (int k = i + 1; k < 3; ++k) {
      if ((sharpness[order[k]] > sharpness[order[i]]) != widest_first) std::swap(order[i], order[k]);
    }
  }
  if (!angles_first) {
    for (int i = 0; i < 3; ++i) layout.letters[i] = PlaceLetter(frame, i, obstacles);
  }
  for (const int i : order) layout.angles[i] = PlaceAngle(frame, i, *labels.angles[i], obstacles);
  if (angles_first) {
    for (int i = 0; i < 3; ++i) layout.letters[i] = PlaceLetter(frame, i, obstacles);
  }
  for (int i = 0; i < 3; ++i) layout.sides[i] = PlaceLength(frame, i, *labels.sides[i], obstacles);
  int cost = 0;
  for (const PlacedLabel* group : {layout.letters, layout.sides, layout.angles}) {
    for (int i = 0; i < 3; ++i) cost += group[i].clear ? 0 : 10;
  }
  const PlacedLabel& widest = layout.angles[order[widest_first ? 0 : 2]];
  return cost + (widest.led && widest.crowded ? 1 : 0);
}

}  // namespace

double EstimatedWidth(std::string_view text, bool bold) {
  double ems = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xC0) continue;  // a character's later bytes
    if (bold && byte >= 'A' && byte <= 'Z') {
      ems += 0.8;
    } else if (byte == '+') {
      ems += 0.84;
    } else if (byte < 0xE0) {
      ems += 0.64;  // ASCII or Latin-1: the degree sign
    } else {
      ems += 1;
    }
  }
  return ems * kFontSize;
}

Layout LayOut(const Placement& placement, const DrawingLabels& labels) {
  Layout layout;
  // To the page: x from the leftmost point, y downwards from A.
  const double left = Smaller(0, placement.a.x);
  const double width = Larger(placement.c.x, placement.a.x) - left;
  const double height = placement.a.y;
  const double scale = Smaller(kBoxWidth / width, kBoxHeight / height);
  const auto onto_page = [&](Point p) { return Point{(p.x - left) * scale, (height - p.y) * scale}; };
  layout.a = onto_page(placement.a);
  layout.b = onto_page(placement.b);
  layout.c = onto_page(placement.c);

  Frame frame;
  frame.vertices[0] = layout.a;
  frame.vertices[1] = layout.b;
  frame.vertices[2] = layout.c;
  frame.orientation = Cross(layout.b - layout.a, layout.c - layout.a) < 0 ? -1 : 1;
  const Point centroid = (1.0 / 3) * (layout.a + layout.b + layout.c);
  Obstacles obstacles;
  for (int i = 0; i < 3; ++i) {
    const Point vertex = frame.vertices[i];
    const Point to_p = Unit(frame.vertices[(i + 1) % 3] - vertex, {1, 0});
    const Point to_q = Unit(frame.vertices[(i + 2) % 3] - vertex, {1, 0});
    frame.inward[i] = Unit(to_p + to_q, Unit(centroid - vertex, {0, 1}));
    obstacles.Add(Segment{vertex, frame.vertices[(i + 1) % 3]});
  }
  for (int i = 0; i < 3; ++i) {
    layout.marks[i] = Mark(frame, i, IsRightAngle(*labels.angles[i]));
    frame.radius[i] = layout.marks[i].radius;
    const AngleMark& mark = layout.marks[i];
    if (mark.square) {
      obstacles.Add(Segment{mark.from, mark.corner});
      obstacles.Add(Segment{mark.corner, mark.to});
    } else {
      obstacles.AddArc(mark.chords);
    }
  }

  // The altitude's foot lies on BC's line; outside the side by more than a
  // rounding, the line is drawn out to it. The altitude itself is drawn
  // unless it is a side, at a right angle at B or C: dashed over the side's
  // stroke, it would make the side look broken.
  const Point foot{layout.a.x, layout.b.y};
  if (foot.x < layout.b.x - kOutside || foot.x > layout.c.x + kOutside) {
    frame.extension_drawn = true;
    frame.extension = {foot.x < layout.b.x ? layout.b : layout.c, foot};
    obstacles.Add(frame.extension);
  }
  if (!(Absolute(foot.x - layout.b.x) < kOutside || Absolute(foot.x - layout.c.x) < kOutside)) {
    frame.altitude_drawn = true;
    frame.altitude = {layout.a, foot};
    obstacles.Add(frame.altitude);
  }
  layout.altitude_drawn = frame.altitude_drawn;
  layout.altitude = frame.altitude;
  layout.extension_drawn = frame.extension_drawn;
  layout.extension = frame.extension;

  // The letters first, so that they stand by their vertices, and the
  // sharpest angle first, since it has the least room inside. Where that
  // leaves a label no free place (a flat triangle whose letter stands just
  // where an angle's leader must pass), or leads out an angle's label that
  // the other labels crowded out (an obtuse angle beside sharp ones), the
  // other orders are tried, and the best kept.
  int best = PlaceLabels(frame, obstacles, labels, false, false, layout);
  for (int order = 1; order < 4 && best != 0; ++order) {
    Layout tried = layout;
    const int cost = PlaceLabels(frame, obstacles, labels, order >= 2, order % 2 == 1, tried);
    if (cost < best) {
      best = cost;
      layout = tried;
    }
  }

  Box view{Smaller(layout.a.x, layout.b.x), layout.a.y, Larger(layout.a.x, layout.c.x), layout.b.y};
  for (const PlacedLabel* group : {layout.letters, layout.sides, layout.angles}) {
    for (int i = 0; i < 3; ++i) Include(view, group[i].box);
  }
  layout.view = view.Grown(kPadding);
  return layout;
}

}  // namespace drawing
