// bending_modes: modes 1 to 3 of the design for bending with axial force,
// in which every design layer gets the same area: two layers at the layer
// depths (symmetric reinforcement, with its fallbacks) and the bar rings of
// a circular section. The caller's section is only read: the ring layout
// lives in the working copy and is built for every call, so that no design
// changes the next. Also the hooks of bending_design that these modes end
// in.
#pragma once

#include "section/bending_design.h"

// Mode 1 uses the sequence below; off, the direct search of
// Search_Symmetric_Two_Layers with a mode 0 design for loads far from the
// section's axis.
inline constexpr bool kSymmetricDirect = true;

// Mode 1: Design_Symmetric_Layers, the mean of two equal-area designs at
// 0.99 and 1.01 times the load, Search_Symmetric_Design, then a mode 0 design.
int Design_Symmetric_Mode(const CrossSection *section, double N, double M, double gamma,
                          BendingDesignResult *result);
// Modes 2 (one ring of 32 positions) and 3 (an inner ring of
// 32*designParam4 positions besides), with the limit designParam3 of the
// outer ring's total area in mode 3.
int Design_Ring_Mode(const CrossSection *section, double N, double M, double gamma, int mode,
                     BendingDesignResult *result);

// The strain-domain search for equal bar areas (the last search of mode 1):
// 0 found; -1 stalled, the bars took the larger area of a mode 0 design; -2
// the best candidate; 1 nothing found; another positive status of the
// concrete-only check, the mode 0 design or the budget.
int Search_Symmetric_Design(int n, BendingDesignResult *result, double N, double M, double gamma);
// Its twin for the two bars of designBarDepth.
int Search_Symmetric_Two_Layers(BendingDesignResult *result, double N, double M, double gamma);

// Hooks of bending_design: the common end of every mode (completion for a
// status <= 0, the keep exit for status 3, else the failure markers) and the
// cleared result.
int Finish_Bending_Design(int status, double N, double M, double gamma, int mode,
                          BendingDesignResult *result);
void Clear_Bending_Result(BendingDesignResult *result);
