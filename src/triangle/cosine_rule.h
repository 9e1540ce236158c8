// The cosine rule's completion step, shared by menu choices 1, 2 and 3.
#pragma once

#include "triangle/record.h"

namespace triangle {

/// From AB, BC, CA and B: sets A and C, then prints the report.
void CompleteByCosineRule(Triangle& t);

}  // namespace triangle
