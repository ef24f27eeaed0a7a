// Dimension lines of a drawing: the line between two points extended at both
// ends, extension lines and end marks (oblique ticks or dots), and the
// measured length as a main text with a smaller index text (tenths, or "5"
// for a half unit). A text that does not fit is moved outward, alternating
// between two offsets so that neighbouring texts do not overlap. On top: the
// value formats and chains through a list of points. One group per dimension.
//
// Placement: 0 centred, -1 beyond the first point, 1 beyond the second; the
// value formats also take -2 and 2 (beyond only when the text does not fit).
#pragma once

struct PtrArray;

// Bits of the dimension style.
inline constexpr int kDimensionNoMarkAtFirst = 1;
inline constexpr int kDimensionNoMarkAtSecond = 2;
inline constexpr int kDimensionDots = 8;
inline constexpr int kDimensionWholeNumbers = 16;

extern int dimensionStyle;
extern int dimensionTextAlternation;
extern int axisCrossSwitch; // read by the axis cross symbol
void Reset_Dimension_State();

void Set_Dimension_Style(int bits);
void Disable_Dimension_Text_Alternation();
void Enable_Dimension_Text_Alternation();
void Set_Axis_Cross_Switch(int on);

// s: the dimension size in page cm. Returns the extra text offset used: 0, 2.0 or 3.2.
double Draw_Dimension_Line(double x1, double y1, double x2, double y2, double s, const char *mainText,
                           const char *indexText, double minTextLength, int placement);
// Whole units with tenths as index.
double Draw_Dimension_Value(double x1, double y1, double x2, double y2, double s, int placement);
double Draw_Offset_Dimension_Value(double x1, double y1, double x2, double y2, double offset, double s,
                                   int placement);
// The length divided by the unit, halves as index "5".
double Draw_Dimension_Value_Unit(int placement, double x1, double y1, double x2, double y2, double s,
                                 double unit);
double Draw_Dimension_Value_Guarded(double x1, double y1, double x2, double y2, double s, double unit,
                                    int placement);
// Below 1 in centimetres, from 1 in metres; half centimetres as index "5".
double Draw_Dimension_Value_Metres(double x1, double y1, double x2, double y2, double s);

// A chain point, allocated one by one and owned by the chain it is handed to.
struct ChainPoint {
    double x, y;
};
// 1, or 0 when no memory was available (the array unchanged).
int Add_Chain_Point(PtrArray *array, double x, double y);

// The chains free every point and clear the array (the record stays with the
// caller). unitText "cm" dimensions by the unit, "mm" as whole units with
// tenths, anything else in metres. Each returns the largest text offset.
double Draw_Dimension_Chain(PtrArray *array, const char *unitText, double x0, double y0, double angle,
                            double s, double unit, int placement);
// Sort kinds: 1 x descending, 2 x ascending, 3 y descending, 4 y ascending, other unsorted.
double Draw_Sorted_Dimension_Chain(PtrArray *array, const char *unitText, double x0, double y0, double angle,
                                   double s, double unit, int placement, int sortKind);
// Kinds 0 x descending, 2 x ascending (along y = coordinate), 1 y descending, 3 y ascending (along x =
// coordinate).
double Draw_Axis_Dimension_Chain(PtrArray *array, const char *unitText, int kind, double coordinate, double s,
                                 double unit, int placement);
// The points projected onto the line through (x1, y1), (x2, y2), dimensioned in metres; the arrays stay as
// they are.
double Draw_Projected_Dimension_Chain(int n, const double *x, const double *y, double x1, double y1,
                                      double x2, double y2, double s);

int Compare_X_Descending(const void *a, const void *b);
int Compare_X_Ascending(const void *a, const void *b);
int Compare_Y_Descending(const void *a, const void *b);
int Compare_Y_Ascending(const void *a, const void *b);
