// Solving a plane triangle ABC: the five case procedures, one per menu choice.
// Each asks for its three values, solves and prints the report, or says that
// the data form no triangle.
#pragma once

namespace triangle {

/// Menu choice 1: the sides AB, BC, CA.
void SolveThreeSides();
/// Menu choice 2: the sides AB and BC and the angle B between them.
void SolveTwoSidesIncludedAngle();
/// Menu choice 3: the angle B, the side BC next to it and the side CA opposite.
void SolveTwoSidesOneAngle();
/// Menu choice 4: the angles B and C and the side BC between them.
void SolveTwoAnglesIncludedSide();
/// Menu choice 5: the angles A and B and the side BC opposite A.
void SolveTwoAnglesOneSide();

}  // namespace triangle
