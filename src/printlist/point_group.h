// Point-group forces and the steel factor epsilon (module ioliwrt): the
// moments of a group of points (the bolts of a connection), the elastic
// distribution of shear forces and a torsion moment over the group with the
// report lines that show it, and epsilon of EN 1993-1-1, Table 5.2.
#pragma once

#include <cstdio>

// Every output may be null. mode 0 about the mean point, 1 the origin, else (y0, z0).
void Compute_Point_Group_Moments(int n, const double *y, const double *z, const double *weights,
                                 double *meanY, double *meanZ, double *sumWeights, double *sumZ2,
                                 double *sumY2, double *polar, int mode, double y0, double z0);

// Coordinates in mm, forces in N, Mx in Nmm about (y0, z0). mode 1 leaves
// the moment out of Ty, mode 2 out of Tz. With Ty and Tz given, point (from
// 0) is the requested one. The largest resultant (or the requested point's) in N.
double Write_Point_Group_Forces(int n, const double *y, const double *z, const double *factors, double Vy,
                                double Vz, double Mx, double y0, double z0, int point, int mode, double *Ty,
                                double *Tz, double *unresisted, std::FILE *stream, int printLevel);

// epsilon = sqrt(235/fy * E/210000), fy and E in N/mm²; with a stream its
// formula is written as text.
double Write_Steel_Epsilon(double fy, double E, std::FILE *stream);
