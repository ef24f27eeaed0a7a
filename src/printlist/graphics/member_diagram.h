// The diagram of a quantity along a structural member: ordinates at stations
// perpendicular to the member, the area filled and outlined, end values and
// turning points labelled, turning points with a circled sign, the member as
// a heavy line with an optional dashed line beside it. Draws into the open
// graphic block without a group of its own.
#pragma once

struct MemberDiagram {
    char name[12];        // copied, not drawn
    int fillPattern;      // [11]; negative: no fill-pattern record
    double x1, y1;        // first end, world coordinates
    double x2, y2;        // second end
    int offsetLine;       // [1] the dashed line 0.1 cm right of the member
    int reserved;         // [2] copied only
    int count;            // stations
    double *stations;     // distance from the first end, world units (counted allocation)
    double *values;       // value at each station
    double valueScale;    // [1] world units of ordinate per unit of value
    double labelDistance; // [0.3] cm beyond the curve
    int decimals;         // [2] of the labels
    int flipSide;         // [1] ordinates drawn with the opposite sign
};

void Init_Member_Diagram(MemberDiagram *diagram, int count);
void Copy_Member_Diagram(MemberDiagram *target, const MemberDiagram *source);
void Free_Member_Diagram_Arrays(MemberDiagram *diagram);
void Draw_Member_Diagram(const MemberDiagram *diagram);
