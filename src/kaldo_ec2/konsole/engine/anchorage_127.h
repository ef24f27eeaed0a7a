// Anchorage lengths, lap lengths and bending-roller diameters of the chosen
// corbel reinforcement: which bar, bond position, area ratio and factors
// every bar group passes to the material library's anchorage and mandrel
// rules, the available lengths where the geometry limits them, and the
// anchor-plate and anchor-body flags. Writes the anchorage results of the
// model and fills the chosen lengths and diameters the engineer left empty.
#pragma once

#include <cstdio>

#include "kaldo_ec2/konsole/engine/model_127.h"

// The derivation is written only with a print list, a detail level of at
// least 1 and the intermediate results switched on.
void Compute_Anchorage_Lengths(PositionModel *model, std::FILE *printList, int detailLevel);

// Loop factor alpha of EN 1992-1-1 Table 8.2 for a bar of diameter phi (cm)
// whose smallest cover is c (cm), with the mandrel diameter D (cm); the
// German annex reduces it to 0.5 for D >= 15 phi.
double Get_Loop_Factor(double phi, double c, double rollerDiameter, int naDe);
// Lap factor alpha_6 of EN 1992-1-1 Table 8.3 (and of the German annex,
// NCI 8.7.3 (1), by the two bar diameters phiA, phiB in cm) for the ratio
// rho of lapped to provided area.
double Get_Lap_Factor(double rho, double phiA, double phiB, int naDe);
