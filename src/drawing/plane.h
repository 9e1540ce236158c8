// Points, lines and boxes on the page, y downwards: the arithmetic of the
// drawing's layout, and whether a line meets a box.
#pragma once

#include "drawing/geometry.h"

namespace drawing {

inline Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
inline Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
inline Point operator*(double k, Point p) { return {k * p.x, k * p.y}; }
inline double Dot(Point p, Point q) { return p.x * q.x + p.y * q.y; }
/// The z of the cross product: positive when q turns clockwise from p on
/// the page.
inline double Cross(Point p, Point q) { return p.x * q.y - p.y * q.x; }
inline double Length(Point p) { return SquareRoot(Dot(p, p)); }
inline double Smaller(double x, double y) { return x < y ? x : y; }
inline double Larger(double x, double y) { return x > y ? x : y; }
inline double Absolute(double x) { return x < 0 ? -x : x; }

/// `p` made one long; a direction too short to tell stands as `otherwise`.
inline Point Unit(Point p, Point otherwise) {
  const double length = Length(p);
  return length > 1e-9 ? (1 / length) * p : otherwise;
}

/// A straight line from one point to another.
struct Segment {
  Point from, to;
};

/// A rectangle with its sides along the axes.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  [[nodiscard]] Box Grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  [[nodiscard]] Point Middle() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

/// Whether the boxes share more than an edge.
inline bool Overlap(const Box& p, const Box& q) {
  return p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
}

/// Whether the segment has a point in the box, its edges included: the
/// segment clipped to the box's four sides (Liang and Barsky) is not empty.
/// Inline, for the layout's loops, where most segments miss the box's
/// extent at once.
inline bool Meets(const Segment& segment, const Box& box) {
  const Point from = segment.from, to = segment.to;
  if (Larger(from.x, to.x) < box.left || Smaller(from.x, to.x) > box.right ||
      Larger(from.y, to.y) < box.top || Smaller(from.y, to.y) > box.bottom) {
    return false;
  }
  // The part of the segment, from + t (to - from) with t in [entry, exit],
  // that lies on the inner side of each of the box's sides in turn.
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double towards[4] = {-dx, dx, -dy, dy};
  const double room[4] = {from.x - box.left, box.right - from.x, from.y - box.top, box.bottom - from.y};
  double entry = 0, exit = 1;
  for (int i = 0; i < 4; ++i) {
    if (towards[i] == 0) {
      if (room[i] < 0) return false;
      continue;
    }
    const double t = room[i] / towards[i];
    if (towards[i] < 0) {
      entry = Larger(entry, t);
    } else {
      exit = Smaller(exit, t);
    }
    if (entry > exit) return false;
  }
  return true;
}

/// Whether the segments cross at a point inside both; touching at an end
/// does not count.
bool Cross(const Segment& s, const Segment& t);

/// The point of the box nearest to `p`.
inline Point Nearest(const Box& box, Point p) {
  return {Larger(box.left, Smaller(p.x, box.right)), Larger(box.top, Smaller(p.y, box.bottom))};
}

}  // namespace drawing
