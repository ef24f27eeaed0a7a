/*
 * Derives distances from the bars chosen for the corbel, adding up cover, enclosing stirrups, half
 * a bar and the offset to the centroid of the group. A spacing entered by the user takes
 * precedence from 0.01 cm; below that the minimum axis spacing for the diameters and the annex
 * steps in. The spacing and distance functions return 0 for a null choice. Two independent index
 * maps close the file.
 */
#include "kaldo_ec2/konsole/engine/spacing_127.h"

#include <algorithm>

#include "foundation/geometry/transform.h"
#include "material/bars.h"
#include "material/detailing.h"

namespace {

double Diameter(int index) { return Get_Bar_Diameter_Cm(index, -1); }

// Bounds the entered count, so loops over the layers cannot run past kMainTieLayersMax.
int Layer_Count(const ReinforcementChoice *c) {
    return std::clamp(c->mainTieLayerCount, 0, kMainTieLayersMax);
}

// Offset of the centroid of the main-tie layers below the first layer.
double Main_Tie_Centroid_Offset(const ReinforcementChoice *c, const AnnexRecordEC2 *annex) {
    const int layers = Layer_Count(c);
    double areaSum = 0, momentSum = 0, position = 0;
    // Area-weighted mean of the layer positions, the first at 0. Four bars in layer one and two
    // equal bars 5 cm further on give 2 * 5 / 6 = 1.67 cm.
    for (int j = 0; j < layers; ++j) {
        const double d = Diameter(c->mainTieDiameter[j]);
        const double area = c->mainTieBars[j] * kQuarterPi * d * d;
        areaSum += area;
        momentSum += area * position;
        // The last possible layer has no successor to read, so its own diameter stands in; the
        // position computed from it is no longer used.
        const double next = j + 1 < kMainTieLayersMax ? Diameter(c->mainTieDiameter[j + 1]) : d;
        position += c->layerSpacing >= 0.01 ? c->layerSpacing : Get_Min_Bar_Axis_Spacing(d, next, annex);
    }
    // Without bars there is no area to divide by, and the offset is 0.
    return areaSum > 0.001 ? momentSum / areaSum : 0;
}

} // namespace

double Get_Min_Main_Tie_Spacing(const ReinforcementChoice *choice, int mode, const AnnexRecordEC2 *annex) {
    if (!choice) return 0;
    if (mode != 0) {
        const double d = Diameter(choice->suspensionDiameter);
        return Get_Min_Bar_Axis_Spacing(d, d, annex);
    }
    // Each layer is paired with itself, so this is the spacing of neighbouring bars within a
    // layer; with no layers it stays 0.
    double largest = 0;
    for (int j = 0; j < Layer_Count(choice); ++j) {
        const double d = Diameter(choice->mainTieDiameter[j]);
        largest = std::max(largest, Get_Min_Bar_Axis_Spacing(d, d, annex));
    }
    return largest;
}

double Get_Main_Tie_Spacing(const ReinforcementChoice *choice, int layerI, int layerJ, int mode,
                            const AnnexRecordEC2 *annex) {
    if (!choice) return 0;
    if (mode == 0) {
        if (choice->layerSpacing >= 0.01) return choice->layerSpacing;
        // Layer numbers outside the arrays fall back to the first or last layer.
        const auto layer = [](int i) { return std::clamp(i, 0, kMainTieLayersMax - 1); };
        return Get_Min_Bar_Axis_Spacing(Diameter(choice->mainTieDiameter[layer(layerI)]),
                                        Diameter(choice->mainTieDiameter[layer(layerJ)]), annex);
    }
    if (mode == 1) {
        if (choice->suspensionBarSpacing >= 0.01) return choice->suspensionBarSpacing;
        const double d = Diameter(choice->suspensionDiameter);
        return Get_Min_Bar_Axis_Spacing(d, d, annex);
    }
    return 0;
}

double Get_Bar_Group_Axis_Distance(const ReinforcementChoice *choice, const int *corbelExecution, int mode,
                                   int /*corbelSystem*/, const AnnexRecordEC2 *annex) {
    if (!choice) return 0;
    const ReinforcementChoice &c = *choice;
    double distance = 0;
    // Parts whose bars are not chosen drop out. Cover 3.0, an 0.8 cm split stirrup, half of a 1.6
    // cm bar and a centroid offset of 2.5 give 7.1 cm.
    if (mode == 0) {
        const double stirrup =
            (c.splitVertLegs >= 2 && c.splitVertCount >= 1) ? Diameter(c.splitVertDiameter) : 0;
        const double d0 = Diameter(c.mainTieDiameter[0]);
        // A null execution counts as a single corbel. A beam corbel's tie is recognised by spacing
        // and legs, a single corbel's by layers and bars.
        const bool beamCorbel = corbelExecution && *corbelExecution == kExecutionBeam;
        double half = 0;
        if (beamCorbel)
            half = (c.mainTieSpacing > 0.01 && c.mainTieLegs > 0) ? d0 / 2 : 0;
        else
            half = (Layer_Count(&c) > 0 && c.mainTieBars[0] > 0) ? d0 / 2 : 0;
        distance = c.coverVertical + stirrup + half + Main_Tie_Centroid_Offset(&c, annex);
    } else if (mode == 1) {
        const double dv = Diameter(c.suspensionDiameter);
        const double half = (c.suspensionLegs >= 2 && c.suspensionCount >= 1) ? dv / 2 : 0;
        const double loop =
            (c.anchorHorLegs >= 2 && c.anchorHorCount >= 1) ? Diameter(c.anchorHorDiameter) : 0;
        const double spacing =
            c.suspensionBarSpacing >= 0.01 ? c.suspensionBarSpacing : Get_Min_Bar_Axis_Spacing(dv, dv, annex);
        // Centre of a row of equal stirrups: three at 5 cm give 2 * 5 / 2 = 5 cm. The test keeps a
        // count of 0 from yielding a negative offset.
        const double meanOffset = c.suspensionCount >= 1 ? (c.suspensionCount - 1) * spacing / 2 : 0;
        distance = c.coverHorizontal + loop + half + meanOffset;
    } else if (mode == 2) {
        // The inclined bars lie inside the suspension stirrups, whose full diameter is added when
        // they are present.
        const double half =
            (c.inclinedCount > 0 && c.inclinedLegs > 0) ? Diameter(c.inclinedDiameter) / 2 : 0;
        const double stirrup =
            (c.suspensionLegs >= 2 && c.suspensionCount >= 1) ? Diameter(c.suspensionDiameter) : 0;
        distance = c.coverVertical + stirrup + half;
    } else {
        return 0;
    }
    return Round_to_Tenth(distance);
}

int Map_Concrete_Class_Index(int listIndex, int *lightweight, double density) {
    // Cleared first, so that the early return for normal concrete also leaves a defined flag.
    if (lightweight) *lightweight = 0;
    if (listIndex < kFirstLightweightListIndex) return listIndex;
    if (listIndex < kFreeConcreteListIndex) {
        if (lightweight) *lightweight = 1;
        // List entries 20 to 32 become classes 5 to 17, with the flag telling them apart from
        // normal concretes of the same index.
        return listIndex - 15;
    }
    // Free concrete is classed by density, and the tolerance makes exactly 2000 count as
    // lightweight.
    if (lightweight && density < 2000.0 + 0.001) *lightweight = 1;
    return 30;
}

// Entries above 10 share class 13; lower ones pass unchanged.
int Map_Steel_Class_Index(int listIndex) { return listIndex <= kLastStandardSteelListIndex ? listIndex : 13; }
