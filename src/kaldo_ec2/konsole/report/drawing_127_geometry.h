// The geometry every corbel drawing shares: the configuration of system,
// execution and connection, the overall extent, the corbel face and upper
// edge, the concrete outline and the places of the bearing plate and the
// load point. Coordinates in cm of the structure, x to the right, y
// downward. Reads the position model only; draws nothing.
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"

inline constexpr double kSlabBeamWidthLimit = 83.33333333333333; // above it the flush beam is 1.2 b wide

struct CorbelDrawingGeometry {
    CorbelConfiguration configuration;
    int indirect;   // loadTransfer 1
    int withChoice; // drawing mode 1 with the chosen reinforcement: covers and anchorages enter
    // Inputs, in the model's names: see the symbols of the drawing.
    double h, b, d1, e1, bw, lk, hk, a, hc, lp, da, dh, alpha, cv, ch, lbt, lbi, e1s, z3;
    double t; // tan alpha, snapped to 0, 1 or -1
    double W, H;
    double X0, Y0; // corbel face and upper edge (load corbels)
    double s;      // scale denominator the geometry was placed for
    int outlineCount;
    double outlineX[8], outlineY[8];
    int hasPlate;
    double plateX1, plateY1, plateX2, plateY2;
    double loadX, loadY;
};

// The width and height of the drawing in cm of the structure; only the
// outputs that are not null are written. Mode 0 the system drawing, 1 the
// reinforcement drawing.
void Get_Corbel_Drawing_Extent(const PositionModel *model, int drawingMode, double *extentWidth,
                               double *extentHeight);
// Everything above for a drawing at 1:s (s enters where the plate of a corbel
// at a beam must keep room above it, and the hanging load point).
void Get_Corbel_Drawing_Geometry(const PositionModel *model, int drawingMode, double s,
                                 CorbelDrawingGeometry *geometry);
// The haunch of an indirect load at the corbel face, for the slope t of the
// inclined bars and k = (hk - c)/t: 1 with its three corners written when the
// bars leave the corbel before the face (k < lk - limitCover), else 0.
int Get_Corbel_Haunch(const CorbelDrawingGeometry *g, double c, double limitCover, double t, double *x,
                      double *y);
