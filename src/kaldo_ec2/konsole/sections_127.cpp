/*
 * Keeps a corbel model's sizes in step with its system and turns its envelope and final results
 * into the row of required items shown beside the input. Collect_Required_Items picks the items
 * and their widths, and Flow_Required_Items then gives each one its position. The unit and tooltip
 * texts stand apart from that path.
 */
#include "kaldo_ec2/konsole/sections_127.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "host/cp850.h"
#include "kaldo_ec2/konsole/mirror_127.h"

namespace {

constexpr int kFlowMargin = 174;
constexpr int kFlowIndent = 30;

// Values up to 0.01 in size are left out, and so is NaN, because the test is negated. With
// labelWhenSmall, -1 becomes Failed, -0.05 LabelOnly and 3.2 Field; without it, -0.05 becomes a
// Field.
void Add_Value(std::vector<RequiredItem> *items, const char *subscript, double value, bool labelWhenSmall) {
    if (!(std::fabs(value) > 0.01)) return;
    if (value < -0.1) {
        items->push_back({RequiredItemKind::Failed, subscript, value, kRequiredFailedWidth, 0, 0});
    } else if (value < 0.01 && labelWhenSmall) {
        items->push_back({RequiredItemKind::LabelOnly, subscript, value, kRequiredFailedWidth, 0, 0});
    } else {
        items->push_back({RequiredItemKind::Field, subscript, value, kRequiredItemWidth, 0, 0});
    }
}

} // namespace

void Exchange_Member_Sizes_On_System_Change(PositionModel *model) {
    if (!model) return;
    // A negative lastCorbelSystem means no system has been seen yet, so the first call only
    // records one.
    if (lastCorbelSystem >= 0 && lastCorbelSystem != model->corbelSystem && model->corbelExecution == 1)
        std::swap(model->memberHeight, model->memberWidth);
    lastCorbelSystem = model->corbelSystem;
}

std::vector<RequiredItem> Collect_Required_Items(const PositionModel *model, int resultsCurrent) {
    std::vector<RequiredItem> items;
    if (!model || !model->onlineCalculation || !resultsCurrent || model->designFailed) return items;
    Add_Value(&items, "s,h", model->finalMainTie, true);
    Add_Value(&items, "s,v", model->envSuspension, false);
    Add_Value(&items, "s,s", model->envInclined, false);
    Add_Value(&items, "s,h1", model->envFieldAnchorage, true);
    // The lever arm is listed only behind an "s,v1" item, and a failed one counts too.
    const std::size_t before = items.size();
    Add_Value(&items, "s,v1", model->envTieAnchorage, false);
    if (items.size() > before && std::fabs(model->envLeverZ3) > 0.01)
        items.push_back({RequiredItemKind::LeverZ3, "3", model->envLeverZ3, kRequiredItemWidth, 0, 0});
    Add_Value(&items, "s,v2", model->envStirrupsT3, false);
    Add_Value(&items, "sb,v", model->finalStirrupsVert, false);
    Add_Value(&items, "sb,h", model->finalStirrupsHoriz, false);
    return items;
}

int Flow_Required_Items(std::vector<RequiredItem> *items, int x, int y, int lineStep, int width) {
    const int start = x + kFlowIndent;
    const int limit = width - kFlowMargin;
    // With x = 0 and width = 200 the start 30 lies beyond the limit 26, so the first line moves
    // down one more step.
    int atY = y + (start > limit ? 2 : 1) * lineStep;
    int atX = start;
    if (!items) return atY;
    for (RequiredItem &item : *items) {
        // The second condition keeps at least one item on a line, however narrow the width.
        if (atX >= limit && atX != start) {
            atX = start;
            atY += lineStep;
        }
        item.x = atX;
        item.y = atY;
        atX += item.width;
    }
    return atY;
}

const char *Required_Item_Unit(const PositionModel *model) {
    return model && model->corbelExecution == 1 ? "cm²/m"_cp : "cm²"_cp;
}

const char *Get_Import_Button_Tooltip(int *first, int *second) {
    static char buffer[160];
    std::snprintf(
        buffer, sizeof buffer, "%s",
        "Schnittgrößenimport aus\n6W-LOMI² (2D-Rahmen)\n6W-KERV² (3D-Stabtragwerk)\n6W-PIRON (Durchlaufträger)"_cp);
    if (first) *first = 10610;
    if (second) *second = 0;
    return buffer;
}
