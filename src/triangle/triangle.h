// Solving a plane triangle ABC: the five case procedures, one per menu choice.
// Each asks for its three values, solves and prints the report, or says that
// the data form no triangle, and hands the same to the page of drawings.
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

/// The head of the page that draws the run's triangles, before the first
/// question; its end, after the last. Each does nothing without a page.
void StartPage();
void FinishPage();

}  // namespace triangle
