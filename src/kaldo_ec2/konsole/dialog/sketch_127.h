// The scaled sketch of the corbel beside the input dialog, drawn straight
// onto the host screen with the pixel primitives: the system view (outline,
// member, bearing plate, loads, every input dimension and the strut-and-tie
// lines) and the reinforcement view (the chosen bars inside the same outline).
// Reads the position model and never writes it; the print-list drawing is
// drawing_127's; the extent (drawing_127_geometry) and the bar groups a
// corbel shows (drawing_127_bars) are shared.
//
// The sketch runs after every in-place edit, before the data check clamps the
// input, so it must survive any typed value: a coordinate that is not finite
// or lies far off the screen drops the primitive that needs it (all of the
// sketch when a reference point of the outline is hit), and bar, leg and
// layer counts are bounded before they drive a loop.
#pragma once

#include "kaldo_ec2/konsole/engine/model_127.h"

// Pixels per cm of the sketch, the same in both directions; set by the page
// that places the sketch (Place_Corbel_Sketch) before the sketch is drawn.
extern double sketchScale;

// Mode 0 the system view, 1 the reinforcement view (the system view when
// reinforcementChoiceOn is 0). (x0, y0) top left, (x1, y1) bottom right in
// screen pixels, y downwards.
void Draw_Corbel_Sketch(int x0, int y0, int x1, int y1, PositionModel *model, int mode);

// The draw callbacks a view area calls with the item's screen rectangle and
// the model as user data; the result is not used.
int Draw_System_Sketch(int x0, int y0, int x1, int y1, void *userData);
int Draw_Reinforcement_Sketch(int x0, int y0, int x1, int y1, void *userData);

// The positive directions of the design forces for the corbel the model
// describes (user data): its member, the corbel, the plate where there is
// one, A and, where the design takes it, H. A draw callback of the size of
// kForceSignWidth x kForceSignHeight.
int Draw_Force_Sign_Sketch(int x0, int y0, int x1, int y1, void *userData);
inline constexpr int kForceSignWidth = 235;
inline constexpr int kForceSignHeight = 210;

// Width of the sketch item and the room the scale is chosen for.
inline constexpr int kSketchItemWidth = 430;
inline constexpr double kSketchFitWidth = 370.0;
inline constexpr double kSketchFitHeight = 240.0;
inline constexpr int kSketchMargin = 60;

// Chooses sketchScale for the extent of the drawing in this mode and gives
// the picture height in pixels; 1 when a sketch is to be placed, 0 when the
// extent is below 0.001 cm, not finite, or gives no positive height (then
// sketchScale is 0 and nothing may be placed).
int Place_Corbel_Sketch(const PositionModel *model, int mode, int *height);

// The colour slots the sketch copies at its first call, the scale and the
// last drawing's outlines back to the start of a process (tests).
void Reset_Corbel_Sketch_State();
