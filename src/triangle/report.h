// The two outputs that end every solving attempt.
#pragma once

#include "triangle/record.h"

namespace triangle {

/// An empty line, then the three angles in degrees, the three sides and the
/// area, sin(B) * (AB * BC) / 2.
void PrintReport(const Triangle& t);

/// The line that says the data form no triangle.
void PrintNotATriangle();

}  // namespace triangle
