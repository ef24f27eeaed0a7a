#include "kaldo_ec2/konsole/engine/bar_groups_127.h"

#include <algorithm>

#include "material/bars.h"

namespace {

double Diameter(int index) { return Get_Bar_Diameter_Cm(index, -1); }

bool Counted(int count, int legs) { return count > 0 && legs > 0; }

// Every layer of the tie is stressed alike, so the thickest bar needs the
// longest anchorage and the widest mandrel and the bars beside the tie must
// clear it: that layer's diameter stands for the tie.
double Thickest_Layer(const ReinforcementChoice &c) {
    const int layers = std::clamp(c.mainTieLayerCount, 0, kMainTieLayersMax);
    double d = 0.0;
    for (int k = 0; k < layers; ++k)
        if (c.mainTieBars[k] > 0) d = std::max(d, Diameter(c.mainTieDiameter[k]));
    return d;
}

} // namespace

CorbelBarGroups Get_Corbel_Bar_Groups(const PositionModel *m) {
    const ReinforcementChoice &c = m->reinforcement;
    const bool beam = Is_Beam_Corbel(*m);
    CorbelBarGroups d{};
    // A beam corbel's tie and stirrups are bars at a spacing, one layer each.
    if (beam) {
        if (c.mainTieSpacing > 0.01 && c.mainTieLegs > 0) d.MT = Diameter(c.mainTieDiameter[0]);
        if (c.suspensionSpacing > 0.01 && c.suspensionLegs > 0) d.SU = Diameter(c.suspensionDiameter);
    } else {
        d.MT = Thickest_Layer(c);
        if (Counted(c.suspensionCount, c.suspensionLegs)) d.SU = Diameter(c.suspensionDiameter);
    }
    if (Counted(c.inclinedCount, c.inclinedLegs)) d.IN = Diameter(c.inclinedDiameter);
    if (Counted(c.splitVertCount, c.splitVertLegs)) d.SV = Diameter(c.splitVertDiameter);
    if (Counted(c.splitHorCount, c.splitHorLegs)) d.SH = Diameter(c.splitHorDiameter);
    if (Counted(c.anchorVertCount, c.anchorVertLegs)) d.AV = Diameter(c.anchorVertDiameter);
    if (Counted(c.anchorHorCount, c.anchorHorLegs)) d.AH = Diameter(c.anchorHorDiameter);
    if (c.longTopCount > 0) d.LT = Diameter(c.longTopDiameter);
    if (c.longBottomCount > 0) d.LB = Diameter(c.longBottomDiameter);
    if (beam && c.corbelLongTopCount > 0) d.CT = Diameter(c.corbelLongTopDiameter);
    if (beam && c.corbelLongBottomCount > 0) d.CB = Diameter(c.corbelLongBottomDiameter);

    // Groups this configuration has no place for.
    const CorbelConfiguration conf = Get_Corbel_Configuration(*m);
    const bool indirect = Is_Indirect_Load(*m);
    if (!indirect) d.IN = 0;
    if (conf == CorbelConfiguration::AtColumn || conf == CorbelConfiguration::BeamCorbel) d.AV = d.AH = 0;
    if (conf == CorbelConfiguration::AtColumn && !indirect) d.SU = 0;
    return d;
}

CorbelBarGroups Get_Drawn_Bar_Groups(const PositionModel *m) {
    CorbelBarGroups d = Get_Corbel_Bar_Groups(m);
    if (m->anchorBodiesBeamTie) d.AH = 0;
    return d;
}
