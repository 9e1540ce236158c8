// Whether two lines cross.
#include "drawing/plane.h"

namespace drawing {

bool Cross(const Segment& s, const Segment& t) {
  // The signs tell on which side of t's line each end of s lies.
  const double s_from = Cross(t.to - t.from, s.from - t.from), s_to = Cross(t.to - t.from, s.to - t.from);
  const double t_from = Cross(s.to - s.from, t.from - s.from), t_to = Cross(s.to - s.from, t.to - s.from);
  // Both tests are needed, as s may cross t's line beyond t's ends; parallel or zero-length
  // segments give false.
  return ((s_from > 0 && s_to < 0) || (s_from < 0 && s_to > 0)) &&
         ((t_from > 0 && t_to < 0) || (t_from < 0 && t_to > 0));
}

}  // namespace drawing
