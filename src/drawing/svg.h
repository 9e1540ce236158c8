// The SVG drawing of a placed triangle.
#pragma once

#include "drawing/drawing.h"
#include "drawing/geometry.h"

namespace drawing {

/// Appends the drawing of `placement`, labelled with the report's sides and
/// angles: one <svg> whose triangle is one <polygon> with the points A, B, C
/// in that order, fitted to a fixed box, and whose view takes in every label.
void AddDrawing(FigureText& figure, const Placement& placement, const ReportValues& values);

}  // namespace drawing
