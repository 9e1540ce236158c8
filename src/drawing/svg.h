// The SVG drawing of a placed triangle.
#pragma once

#include "drawing/drawing.h"
#include "drawing/geometry.h"

namespace drawing {

/// The report's texts that label the drawing, as the report writes them.
struct DrawingLabels {
  const ValueText* angles[3];  // A, B, C, in degrees without the sign
  const ValueText* sides[3];   // AB, BC, CA
};

/// Appends a coordinate with one decimal, rounded half away from zero:
/// "-12.3", "0", "7.5", whole tenths without their ".0".
void AddCoordinate(FigureText& figure, double value);

/// Appends the drawing of `placement`, labelled with the report's sides and
/// angles: one <svg> whose triangle is one <polygon> with the points A, B, C
/// in that order, fitted to a fixed box, and whose view takes in every label.
void AddDrawing(FigureText& figure, const Placement& placement, const DrawingLabels& labels);

}  // namespace drawing
