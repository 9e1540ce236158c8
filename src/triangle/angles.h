// Angles are typed and printed in degrees and held in radians; both
// conversions are written out the same way everywhere.
#pragma once

#include "x87/extended.h"
#include "x87/instructions.h"

namespace triangle {

/// An angle typed in degrees, in radians: the degrees over 180, rounded to
/// double, times pi.
inline double Radians(double degrees) {
  return x87::ToDouble(x87::ToDouble(degrees / x87::Extended{180}) * x87::kPi);
}

/// An angle in radians, in degrees for the report: over pi, times 180.
inline double Degrees(double radians) { return x87::ToDouble(radians / x87::kPi * 180); }

}  // namespace triangle
