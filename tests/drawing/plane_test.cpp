// Whether a line meets a box, and whether two lines cross, at their edges.
#include "drawing/plane.h"

#include <gtest/gtest.h>

namespace drawing {
namespace {

// The box from 0,0 to 10,10; a line that touches an edge or a corner meets
// it, one that passes the least bit away does not.
TEST(PlaneTest, SegmentMeetsBoxOnItsEdgesToo) {
  const Box box{0, 0, 10, 10};
  const double off = 1e-12;
  const struct {
    const char* name = nullptr;
    Segment segment;
    bool meets = false;
  } cases[] = {
      {"through", {{-5, 5}, {15, 5}}, true},
      {"inside", {{2, 2}, {3, 3}}, true},
      {"from inside out", {{5, 5}, {50, 60}}, true},
      {"along the top edge", {{-5, 0}, {15, 0}}, true},
      {"just above the top edge", {{-5, -off}, {15, -off}}, false},
      {"ending on the left edge", {{-5, 5}, {0, 5}}, true},
      {"ending just short of it", {{-5, 5}, {-off, 5}}, false},
      {"through a corner", {{-5, 5}, {5, -5}}, true},
      {"past a corner", {{-5, 5 - off}, {5 - off, -5}}, false},
      {"diagonal just past a corner", {{-5, 26}, {26, -5.1}}, false},
      {"a point on the bottom edge", {{4, 10}, {4, 10}}, true},
      {"a point below it", {{4, 10 + off * 10}, {4, 10 + off * 10}}, false},
      {"vertical, right of the box", {{10 + off * 10, -5}, {10 + off * 10, 15}}, false},
      {"vertical, on the right edge", {{10, -5}, {10, 15}}, true},
  };
  for (const auto& [name, segment, meets] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Meets(segment, box), meets);
    EXPECT_EQ(Meets({segment.to, segment.from}, box), meets);
  }
}

// Boxes that share only an edge do not overlap.
TEST(PlaneTest, BoxesOverlapOnlyBeyondAnEdge) {
  const Box box{0, 0, 10, 10};
  EXPECT_TRUE(Overlap(box, {9, 9, 20, 20}));
  EXPECT_FALSE(Overlap(box, {10, 0, 20, 10}));
  EXPECT_FALSE(Overlap(box, {0, 10, 10, 20}));
  EXPECT_TRUE(Overlap(box, {9.999, 0, 20, 10}));
  EXPECT_TRUE(Overlap(box, {2, 2, 3, 3}));
  EXPECT_FALSE(Overlap(box, {-5, -5, 0, 0}));
}

// Lines cross at a point inside both; one that ends on the other, or
// starts where the other starts, does not cross it.
TEST(PlaneTest, SegmentsCrossOnlyInsideBoth) {
  const Segment altitude{{5, 0}, {5, 10}};
  EXPECT_TRUE(Cross({{0, 5}, {10, 5}}, altitude));
  EXPECT_FALSE(Cross({{0, 5}, {5, 5}}, altitude));    // ends on it
  EXPECT_FALSE(Cross({{5, 0}, {10, -5}}, altitude));  // starts at its end
  EXPECT_FALSE(Cross({{0, 5}, {4.999, 5}}, altitude));
  EXPECT_TRUE(Cross({{0, 5}, {5.001, 5}}, altitude));
  EXPECT_FALSE(Cross({{0, -1}, {10, -1}}, altitude));  // beyond its end
  EXPECT_FALSE(Cross({{6, 0}, {6, 10}}, altitude));    // beside it
}

}  // namespace
}  // namespace drawing
