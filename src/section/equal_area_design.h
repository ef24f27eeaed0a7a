// equal_area_design: designs of designSection in which every design layer
// gets the same area: two layers (symmetric reinforcement) or n layers (bar
// rings). The walk runs through the ultimate strain planes from uniform
// tension towards uniform compression; the common area follows from the
// axial equilibrium, a sign change of the moment residual is refined with
// the root finder, and near a centric compression the area is raised in
// small steps and checked on the failure strain plane. Every design layer
// follows steel[2] of the working copy. Reads designSection and
// designBarDepth (design_state) and draws on the design budget.
#pragma once

#include "section/bending_design.h"

// The two layers at designBarDepth[0] and [1]; 0 found, 1 none (the result
// then holds the last plane tried), kBendingStatusBudgetExhausted.
int Design_Symmetric_Layers(BendingDesignResult *result, double N, double M, double gamma);
// The same for the n layers at designBarDepth[0..n-1] (1 <= n <= 64).
int Design_Equal_Area_Layers(int n, BendingDesignResult *result, double N, double M, double gamma);
