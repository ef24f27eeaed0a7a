/*
 * Decides from the model what the input sheets show, without drawing anything.
 * Collect_Required_Items picks the areas worth showing, with x and y still 0, and
 * Flow_Required_Items then sets the positions from the item widths. The size exchange shares
 * lastCorbelSystem with the dialog mirror, so it depends on the mirror having been filled for the
 * loaded position. The choice lists and texts are handed out as pointers to static storage, which
 * callers may keep but must not free.
 */
#include "kaldo_ec2/konsole/dialog/sections_127.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "host/cp850.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"
#include "kaldo_ec2/konsole/model/outcome_127.h"

namespace {

// An item that starts left of width - 174 and is 165 wide ends at least 9 pixels inside the width.
constexpr int kFlowMargin = 174;
constexpr int kFlowIndent = 30;

void Add_Value(std::vector<RequiredItem> *items, const char *subscript, Quantity quantity, double value,
               bool labelWhenSmall) {
    // The negated test drops NaN along with amounts of 0.01 or less in size.
    if (!(std::fabs(value) > 0.01)) return;
    // Tested before the sign, so a failed value is marked as failed whatever its sign.
    if (Is_Failed_Value(value)) {
        items->push_back({RequiredItemKind::Failed, subscript, value, kRequiredFailedWidth, 0, 0, quantity});
    } else if (value < 0.01 && labelWhenSmall) {
        // Only values below -0.01 get here, as smaller amounts have already left. With
        // labelWhenSmall a -3 shows its label alone; without it, -3 goes into a field like a
        // positive area.
        items->push_back(
            {RequiredItemKind::LabelOnly, subscript, value, kRequiredFailedWidth, 0, 0, quantity});
    } else {
        items->push_back({RequiredItemKind::Field, subscript, value, kRequiredItemWidth, 0, 0, quantity});
    }
}

} // namespace

// Swaps once per change, since the system is remembered at the end: 30 by 80 becomes 80 by 30, and
// changing the system back restores it. A remembered -1 means there is nothing to compare with, so
// nothing is swapped.
void Exchange_Member_Sizes_On_System_Change(PositionModel *model) {
    if (!model) return;
    if (lastCorbelSystem >= 0 && lastCorbelSystem != model->corbelSystem && Is_Beam_Corbel(*model))
        std::swap(model->memberHeight, model->memberWidth);
    // Remembered for single corbels too; otherwise a later change to a beam corbel would swap the
    // sizes for a system change made long before.
    lastCorbelSystem = model->corbelSystem;
}

std::vector<RequiredItem> Collect_Required_Items(const PositionModel *model, int resultsCurrent) {
    std::vector<RequiredItem> items;
    // A failed design shows what the report prints all the same; the verdict says why it failed.
    if (!model || !model->onlineCalculation || !resultsCurrent) return items;
    using Q = Quantity;
    Add_Value(&items, "s,h", Q::RequiredTieArea, model->finalMainTie, true);
    Add_Value(&items, "s,v", Q::RequiredSuspensionArea, model->envSuspension, false);
    Add_Value(&items, "s,s", Q::RequiredInclinedArea, model->envInclined, false);
    Add_Value(&items, "s,h1", Q::RequiredFieldAnchorageArea, model->envFieldAnchorage, true);
    // Add_Value reports nothing back, so the growth of the list tells whether the s,v1 item was
    // added. The lever arm z3 belongs to that area and must follow it directly, also when the area
    // is shown as failed.
    const std::size_t before = items.size();
    Add_Value(&items, "s,v1", Q::RequiredAnchorageArea, model->envTieAnchorage, false);
    if (items.size() > before && std::fabs(model->envLeverZ3) > 0.01)
        items.push_back({RequiredItemKind::LeverZ3, "3", model->envLeverZ3, kRequiredItemWidth, 0, 0,
                         Q::AnchorageHeight});
    Add_Value(&items, "s,v2", Q::RequiredT3StirrupArea, model->envStirrupsT3, false);
    Add_Value(&items, "sb,v", Q::RequiredStirrupAreaVertical, model->finalStirrupsVert, false);
    Add_Value(&items, "sb,h", Q::RequiredStirrupAreaHorizontal, model->finalStirrupsHoriz, false);
    return items;
}

// With x = 10 and width = 600 the row starts at 40 and the limit is 426: field items stand at 40,
// 205 and 370, and the next, due at 535, wraps to 40 one lineStep lower. An empty or null list
// returns the y of the first row.
int Flow_Required_Items(std::vector<RequiredItem> *items, int x, int y, int lineStep, int width) {
    const int start = x + kFlowIndent;
    const int limit = width - kFlowMargin;
    int atY = y + (start > limit ? 2 : 1) * lineStep;
    int atX = start;
    if (!items) return atY;
    for (RequiredItem &item : *items) {
        // The second condition matters on a narrow sheet, where start itself can reach the limit:
        // the first item then stays in its row instead of leaving it empty, and each later item
        // gets a row of its own.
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

// Without a model the plain unit is returned.
const char *Required_Item_Unit(const PositionModel *model) {
    return Area_Unit_Text(model && Is_Beam_Corbel(*model));
}

// The joined text lives in a static string because the caller receives only its c_str().
const char *Area_Unit_Text(bool perMetre) {
    // A beam corbel is designed for a metre of its length.
    static const std::string perMetreText = std::string(Unit_Text(QuantityUnit::SquareCm)) + "/m";
    return perMetre ? perMetreText.c_str() : Unit_Text(QuantityUnit::SquareCm);
}

// Each call returns the same buffer, and either number pointer may be null.
const char *Get_Import_Button_Tooltip(int *first, int *second) {
    static char buffer[160];
    std::snprintf(
        buffer, sizeof buffer, "%s",
        "Schnittgrößenimport aus\n6W-LOMI² (2D-Rahmen)\n6W-KERV² (3D-Stabtragwerk)\n6W-PIRON (Durchlaufträger)"_cp);
    if (first) *first = 10610;
    if (second) *second = 0;
    return buffer;
}

namespace {

using C = ChoiceColour;

// Here and in the lists below, texts with characters beyond ASCII carry _cp, as entries must be
// CP850; plain ASCII reads the same in both encodings.
constexpr SheetChoice kNorms[] = {{"EC 2 Hochbau     ", C::Black}, {"EC 2 Betonbrücken"_cp, C::Black}};
constexpr SheetChoice kSteels[] = {
    {" BSt 220/340", C::Grey},      {" BSt 420", C::Grey},    {" BSt 500", C::Grey},
    {" B500A    ", C::Black},       {" B500B    ", C::Black}, {" ComBAR GFK", C::Black},
    {" Gitterträger"_cp, C::Black}, {" B550A    ", C::Green}, {" B550B    ", C::Green},
    {" B600A    ", C::Green},       {" B600B    ", C::Green}, {"frei", C::DarkRed},
};
constexpr SheetChoice kConcretes[] = {
    {" B15", C::Grey},      {" B25", C::Grey},      {" B35", C::Grey},      {" B45", C::Grey},
    {" B55", C::Grey},      {" C12/15", C::Black},  {" C16/20", C::Black},  {" C20/25", C::Black},
    {" C25/30", C::Black},  {" C30/37", C::Black},  {" C35/45", C::Black},  {" C40/50", C::Black},
    {" C45/55", C::Black},  {" C50/60", C::Black},  {" C55/67", C::Black},  {" C60/75", C::Black},
    {" C70/85", C::Black},  {" C80/95", C::Black},  {" C90/105", C::Black}, {" C100/115", C::Black},
    {" LC12/13", C::Green}, {" LC16/18", C::Green}, {" LC20/22", C::Green}, {" LC25/28", C::Green},
    {" LC30/33", C::Green}, {" LC35/38", C::Green}, {" LC40/44", C::Green}, {" LC45/50", C::Green},
    {" LC50/55", C::Green}, {" LC55/60", C::Green}, {" LC60/66", C::Green}, {" LC70/77", C::Green},
    {" LC80/88", C::Green}, {"frei", C::DarkRed},
};
constexpr SheetChoice kSituations[] = {
    {"Grundkombination            ", C::Black},
    {"Erdbeben-Kombination        ", C::Black},
    {"außergewöhnliche Kombination"_cp, C::Black},
    {"frei                        ", C::DarkRed},
};
constexpr SheetChoice kAttacks[] = {
    {"---", C::Red},   {"XF1", C::Black}, {"XF2", C::Black}, {"XF3", C::Black},
    {"XF4", C::Black}, {"XA1", C::Black}, {"XA2", C::Black}, {"XA3", C::Black},
    {"XM1", C::Black}, {"XM2", C::Black}, {"XM3", C::Black},
};
constexpr SheetChoice kSystems[] = {{"Lastkonsole", C::Black}, {"Auflagerkonsole", C::Black}};
constexpr SheetChoice kExecutions[] = {{"Einzelkonsole", C::Black}, {"Trägerkonsole"_cp, C::Black}};
constexpr SheetChoice kConnections[] = {{"Träger"_cp, C::Black}, {"Stütze"_cp, C::Black}};
constexpr SheetChoice kForceUnits[] = {
    {"kN / kNm ", C::Black}, {"kN / kNcm", C::Black}, {"N / Nm   ", C::Black}};

// Adding or dropping a steel or concrete entry stops the build here, but a changed order would
// still compile.
static_assert(sizeof kSteels / sizeof kSteels[0] == 12);
static_assert(sizeof kConcretes / sizeof kConcretes[0] == 34);

// The count is deduced from the array, so it cannot drift from the table. The array must outlive
// the list, which only points to it.
template <std::size_t N> SheetChoiceList List_Of(const SheetChoice (&entries)[N]) {
    return {entries, static_cast<int>(N)};
}

// The offered methods at their stored values; an outdated one is grey.
SheetChoiceList Method_List() {
    // Built once at the first request and left unchanged, so the data pointer handed out stays
    // valid. The entries keep pointers to the method names, not copies, so those names must stay
    // in place.
    static const std::vector<SheetChoice> entries = [] {
        std::vector<SheetChoice> list;
        const DesignMethodList offered = Get_Offered_Design_Methods();
        for (int i = 0; i < offered.count; ++i)
            list.push_back({offered.rows[i]->name, offered.rows[i]->outdated ? C::Grey : C::Black});
        return list;
    }();
    return {entries.data(), static_cast<int>(entries.size())};
}

} // namespace

// Has no default case, so that a compiler's switch warning can point out a new SheetList value
// without a list.
SheetChoiceList Get_Sheet_Choice_List(SheetList list) {
    switch (list) {
    case SheetList::Norm:
        return List_Of(kNorms);
    case SheetList::Steel:
        return List_Of(kSteels);
    case SheetList::Concrete:
        return List_Of(kConcretes);
    case SheetList::DesignSituation:
        return List_Of(kSituations);
    case SheetList::ConcreteAttack:
        return List_Of(kAttacks);
    case SheetList::CorbelSystem:
        return List_Of(kSystems);
    case SheetList::CorbelExecution:
        return List_Of(kExecutions);
    case SheetList::CorbelConnection:
        return List_Of(kConnections);
    case SheetList::DesignMethod:
        return Method_List();
    case SheetList::ForceUnit:
        return List_Of(kForceUnits);
    }
    // Reached only by a value outside the enumerators; entries is null then, so callers must go by
    // count.
    return {nullptr, 0};
}
