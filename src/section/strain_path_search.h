// strain_path_search: the second method of mode 0 of the design for bending
// (behind the module switch kStrainPathSearch, off): the two layer areas of
// designSection found by walking the ultimate strain planes, recording the
// stretch where both areas turn non-negative and refining it with Brent's
// minimisation of the total area. Reads designSection (design_state) and
// draws on the design budget.
#pragma once

#include "section/bending_design.h"

// Mode 0 uses the strain-path search instead of Design_Global_Safety_Factor.
inline constexpr bool kStrainPathSearch = false;

// The start of the minimisation and the load (kernel units).
struct PathContext {
    double startCompressed; // strain at the compressed edge z1
    double startOpposite;   // strain at the opposite edge z3
    const CrossSection *section;
    double gamma;
    double N;
    double M;
    int topCompressed; // 1 for M >= 0
};

// |A1| + |A2| of the plane reached from the context's start by the domain
// step x (the objective of the minimisation).
double Get_Path_Total_Area(double x, const PathContext *context);

// 0 designed (areas may be negative: the entry's repair follows), 1 none,
// kBendingStatusBudgetExhausted.
int Design_Strain_Path_Search(BendingDesignResult *result, double N, double M, double gamma);
