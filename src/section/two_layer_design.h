// two_layer_design: the top and bottom layer of a section for N and M with
// one global safety factor, given or after the old DIN 1045 rule (1.75 for a
// steel strain of at least 3 per mille, 2.1 for compressed steel, linear
// between): among the ultimate strain planes the one with the least total
// steel area. An alternative to the design entry; it reads only the section
// it is given and draws on the design budget.
#pragma once

#include "section/bending_design.h"

// 0 designed; 1 no plane with both areas non-negative (or the plain
// section's failure plane search failed); kBendingStatusBudgetExhausted.
// Writes epsTop, epsBottom, the layer strains, areaTop, areaBottom,
// areaTotal and loadFactor (the factor used).
int Design_Two_Layers_Global_Factor(const CrossSection *section, double N, double M, double gamma,
                                    BendingDesignResult *result);
