// stress_diagram: the stress-strain line of one concrete or steel law of a
// section as an XY-plot block of the print list ("#SHOWXYPLOT"), strains in
// per mille and stresses in MN/m2. Writes only to the stream it is given.
#pragma once

#include "section/section_model.h"

#include <cstdio>

// The concrete law when given, else the steel law, else an empty line over
// -20..20 per mille; epsFrom..epsTo the strain range of the plot (plain
// strains). The two int arguments are not used. Nothing without a stream.
void Print_Stress_Strain_Diagram(std::FILE *out, double width, double height, int, int,
                                 const ConcreteLaw *concrete, const SteelLaw *steel, const char *title,
                                 double epsFrom, double epsTo);
