// The SVG drawing of a placed triangle.
#pragma once

#include "drawing/drawing.h"
#include "drawing/geometry.h"
#include "drawing/layout.h"

namespace drawing {

/// Appends a coordinate with one decimal, rounded half away from zero:
/// "-12.3", "0", "7.5", whole tenths without their ".0".
void AddCoordinate(FigureText& figure, double value);

/// Appends the drawing of `placement`, labelled with the report's sides and
/// angles as LayOut lays it out: one <svg> whose triangle is one <polygon>
/// with the points A, B, C in that order, and whose view takes in every
/// label.
void AddDrawing(FigureText& figure, const Placement& placement, const DrawingLabels& labels);

}  // namespace drawing
