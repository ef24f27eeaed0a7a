// mesh: library operations of the reinforcement unit beside the bar tables:
// the standard welded meshes (Q and R meshes) and the choice of a mesh for a
// required area, the provided area for a bar spacing or a bar count, the
// effective width of a flanged section and a zone code for a position in a
// span. Pure functions; one static name buffer. Lengths in cm, areas in cm2
// or cm2/m.
#pragma once

inline constexpr int kMeshCount = 11; // Q188 .. Q636, R188 .. R524
inline constexpr double kMeshLength = 600.0;

// Column values of mesh index 0..10; 0 for an index outside.
double Get_Mesh_Area(int index); // cm2/m
double Get_Mesh_Bar_Spacing(int index);
double Get_Mesh_Weight(int index); // kg per mesh
double Get_Mesh_Length_Parameter(int index);
// Bar-table index (bars.h) of the longitudinal bars; -1 outside.
int Get_Mesh_Bar_Diameter_Index(int index);
// Bars per mesh; -1 outside.
int Get_Mesh_Bar_Count(int index);
// The width less twice 2.5 cm: 225 (230 for Q636); 0 below 0, -5 above 10.
double Get_Mesh_Usable_Width(int index);
double Get_Mesh_Length();
// The name in a static buffer that the next call overwrites; "  ??  " outside.
const char *Get_Mesh_Name(int index);
// *index 0..10: that mesh's area; above 10: -1. A negative *index chooses
// the first Q mesh whose area exceeds max(a, b) and stores its index (0 and
// area 0 for no area, -1 and -1 beyond Q636 or for a negative area).
double Select_Mesh_For_Area(int *index, double a, double b);

// Area per length of n bars of diameter d at *spacing; a negative *spacing
// asks for it and receives trunc(area / required).
double Get_Area_For_Bar_Spacing(double *spacing, double d, double n, double required);
// cm2 of *count bars of d mm; a negative *count asks for the count that
// covers required (cm2, at most 100 bars).
double Get_Area_For_Bar_Count(int *count, double d, double required);

// Effective width of a flanged section (EN 1992-1-1, 5.3.2.1; ONORM B 4700;
// DIN 1045 (7.88), tables of 15.3). norm 0 DIN 1045 (7.88), 3 ONORM, other
// positive codes the EN rule, negative codes the EN span factors with the
// DIN 1045 table. l0 below 0.001 is formed from l1 + l2 by the span kind.
double Get_Effective_Flange_Width(int norm, double bw, double l1, double l2, double l0, int kind, double b1,
                                  double b2, double hf, double d);

// Zone code of x in the span from start to end with the end types of both
// ends: 4, 2, 0, 1, 3 or -3 (the zone limits lie at 0.2 and 0.8 of the span,
// 0.15 and 0.85 with the flag).
int Classify_Span_Position(int flag, double x, double start, int startType, double end, int endType);

// The scale sheet "Maßstab 1 : n": 1 with *scale the typed value clamped to
// 0..200 and truncated, 0 after cancel (*scale unchanged). The sheet keeps
// its place between calls.
int Edit_Scale_Dialog(double *scale);
void Reset_Scale_Dialog();
