// Coordinate frames and angles of the geometry toolkit. A frame is an origin
// (x0, y0), a rotation a (radians, counter-clockwise, y up) and a scale s;
// drawings move their point sets (two parallel double arrays) into a frame
// and back. The angle functions answer vertical lines explicitly.
#pragma once

struct PointXY {
    double x;
    double y;
};

// The program's one home of pi, its fractions and the degree conversions.
inline constexpr double kQuarterPi = 0.7853981633974483;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kThreeHalfPi = 4.71238898038469;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kSqrtPi = 1.7724538509055159;
inline constexpr double kDegreesPerRadian = 57.29577951308232;
inline constexpr double kRadiansPerDegree = 0.017453292519943295;
// Lines with |x2 - x1| below this are vertical.
inline constexpr double kDirectionTolerance = 0.00001;

// In place: x' = s((x-x0)cos a + (y-y0)sin a), y' = s((y-y0)cos a - (x-x0)sin a).
void Transform_Points_to_Frame(double *x, double *y, int n, double x0, double y0, double a, double s);
// The exact inverse (s must not be 0).
void Transform_Points_from_Frame(double *x, double *y, int n, double x0, double y0, double a, double s);
// Into the frame in place, then rounded half away from zero into px, py.
void Transform_Points_to_Pixels(double *x, double *y, int n, double x0, double y0, double a, double s,
                                int *px, int *py);
// outY = c - y; the copy is turned counter-clockwise when the mirroring made
// it clockwise. out may be the input arrays.
void Mirror_Polygon_Y(int n, const double *x, const double *y, double c, double *outX, double *outY);

// Direction from point 1 to point 2 in [-pi/2, 3pi/2); vertical: pi/2 upwards, else 3pi/2.
double Get_Line_Angle(double x1, double y1, double x2, double y2);
// Direction in [0, 2pi).
double Get_Line_Angle_2Pi(double x1, double y1, double x2, double y2);
// Angle in [0, pi] between the directions of two lines; 0 when one has no length.
double Get_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                               double y4);
// Direction halving the smaller angle between two directions in degrees (result >= 0).
double Bisect_Angle_Degrees(double a, double b);
// The same for directions in radians.
double Bisect_Angle_Radians(double a, double b);
// Adds 2pi while the angle is negative at 4 decimals.
double Normalize_Angle_Positive(double a);
