/*
 * Turns results already stored in the position model into formatted print-list text; nothing is
 * designed here and the model stays untouched. The reinforcement line first gathers its areas into
 * a small table, taken either from one combination or from the envelope, and then a single loop
 * prints them while counting places to decide on line breaks. The notes function settles which
 * notes apply before it writes, so it also serves as a pure query without a print list. The status
 * texts live in static buffers, the only state kept between calls.
 */
#include "kaldo_ec2/konsole/engine/report_lines_127.h"

#include <string>

#include <cmath>
#include <cstdio>

#include "host/cp850.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/model/force_unit_127.h"
#include "kaldo_ec2/konsole/model/outcome_127.h"
#include "kaldo_ec2/konsole/model/quantities_127.h"
#include "nad/nad_active.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"

namespace {

// Selects the wording of an entry: a stirrup gets an extra "b" in its index, the tie anchorage
// adds the height it applies to.
enum class Item { Plain, TieAnchorage, Stirrup };

// One table row; suffix follows "A_s" in the printed symbol, and quantity picks the number format
// and unit for value.
struct AreaItem {
    const char *suffix;
    double value;
    Item kind;
    Quantity quantity;
};

} // namespace

int Print_Required_Reinforcement(const PositionModel *model, int index, std::FILE *printList,
                                 const char *title, int finalFlag) {
    if (!model || !printList) return 0;
    const PositionModel &m = *model;
    const bool envelope = index < 0;
    // The envelope is read from the model itself, so only a single combination needs the results
    // array and an index within it.
    if (!envelope && (!m.results || index >= m.designLoadCount)) return 0;
    const bool useFinal = envelope && finalFlag;
    // Stays null for the envelope; each later read through r must therefore sit behind a test of
    // envelope.
    const LoadCaseResult *r = envelope ? nullptr : &m.results[index];

    const double lever = envelope ? m.envLeverZ3 : r->leverZ3;
    using Q = Quantity;
    // The order is part of the layout, because the loop allows a line break only from the fifth
    // row on. The suffixes ",v" and ",h" each occur twice and are told apart by the kind: ",v"
    // prints as A_s,v for the suspension and as A_sb,v for the vertical stirrups.
    const AreaItem items[8] = {
        {",h", envelope ? (useFinal ? m.finalMainTie : m.envMainTie) : r->reqMainTie, Item::Plain,
         Q::RequiredTieArea},
        {",v", envelope ? m.envSuspension : r->reqSuspension, Item::Plain, Q::RequiredSuspensionArea},
        {",s", envelope ? m.envInclined : r->reqInclined, Item::Plain, Q::RequiredInclinedArea},
        {",h1", envelope ? m.envFieldAnchorage : r->reqFieldAnchorage, Item::Plain,
         Q::RequiredFieldAnchorageArea},
        {",v1", envelope ? m.envTieAnchorage : r->reqTieAnchorage, Item::TieAnchorage,
         Q::RequiredAnchorageArea},
        {",v2", envelope ? m.envStirrupsT3 : r->reqStirrupsT3, Item::Plain, Q::RequiredT3StirrupArea},
        {",v", envelope ? (useFinal ? m.finalStirrupsVert : m.envStirrupsVert) : r->reqStirrupsVert,
         Item::Stirrup, Q::RequiredStirrupAreaVertical},
        {",h", envelope ? (useFinal ? m.finalStirrupsHoriz : m.envStirrupsHoriz) : r->reqStirrupsHoriz,
         Item::Stirrup, Q::RequiredStirrupAreaHorizontal},
    };
    const double total = envelope ? m.envTotal : r->reqTotal;

    const double tabStop = 7.0;
    Set_Oli_Tab_Stops(2, nullptr, &tabStop, 1);
    const char *unit = Is_Beam_Corbel(m) ? "/m" : "";
    // Without a title the tab mark is empty too, so continuation lines then start without
    // indentation.
    const bool titled = title && title[0];
    const char *tab = titled ? "╬t"_cp : "";

    int written = 0;
    if (titled) {
        written = Write_Oli_Text(printList, "%s%s", reportLinePrefix, title);
        // The governing case is named only where there was a choice, that is with more than one
        // combination and a valid number from 1.
        if (envelope && !finalFlag && m.designLoadCount > 1 && m.governingCase >= 1)
            written = Write_Oli_Text(printList, " [max ▓A╬\\st╬r: Lk %d]"_cp, m.governingCase);
        written = Write_Oli_Text(printList, ": %s", tab);
    }

    // Counts the places used on the current line. The envelope before the fatigue raise starts
    // with one place taken, a single combination with none.
    int count = (envelope && !finalFlag) ? 1 : 0;
    bool first = true;
    for (int k = 0; k < 8; ++k) {
        const AreaItem &it = items[k];
        // Areas up to 0.01 in magnitude are left out and take no place, so the count follows what
        // is really printed.
        if (std::fabs(it.value) <= 0.01) continue;
        // A positive v1 entry is longer because of its height, hence it takes two places when it
        // is added to a running line.
        const bool positiveV1 = it.kind == Item::TieAnchorage && it.value > 0.0;
        const int units = positiveV1 ? 2 : 1;
        if (first) {
            written = Write_Oli_Text(printList, "%s", tab);
            count = (positiveV1 && count == 0) ? 1 : count + units;
            first = false;
        } else {
            // Example for one combination: h, v, s and h1 fill four places. With v1 absent, v2
            // becomes the fifth, and the vertical stirrups then find count 5, open a new line and
            // reset the count to 1. A positive v1 breaks one place earlier, at 4.
            const bool breakLine = k >= 4 && ((positiveV1 && count == 4) || (!positiveV1 && count == 5));
            if (breakLine) {
                written = Write_Oli_Text(printList, "\n%s", tab);
                count = 1;
            } else {
                written = Write_Oli_Text(printList, ", ");
                count += units;
            }
        }
        const char *sb = it.kind == Item::Stirrup ? "b" : "";
        // Tested before the kind, so that a failed area of whatever sort prints the red error word
        // instead of its marker as a number.
        if (Is_Failed_Value(it.value)) {
            written = Write_Oli_Text(printList, "%sA╬\\s%s%s╬r Fehler%s╬r"_cp, Get_Red_Start(), sb, it.suffix,
                                     Get_Colour_End());
        } else if (it.kind == Item::TieAnchorage) {
            written = Write_Oli_Text(printList, "A╬\\s%s╬r = %s%s bei %s"_cp, it.suffix,
                                     Value_Unit_Text(it.quantity, it.value).c_str(), unit,
                                     Quantity_Text(Q::AnchorageHeight, lever).c_str());
        } else {
            written = Write_Oli_Text(printList, "A╬\\s%s%s╬r = %s%s"_cp, sb, it.suffix,
                                     Value_Unit_Text(it.quantity, it.value).c_str(), unit);
        }
    }
    // The total follows in brackets, on a new line if five places are used. A set finalFlag
    // suppresses it, even for a single combination.
    if (total > 0.01 && !finalFlag) {
        if (count == 5)
            written = Write_Oli_Text(printList, "\n%s", tab);
        else if (count == 0)
            written = Write_Oli_Text(printList, "%s", tab);
        else
            written = Write_Oli_Text(printList, " ");
        written =
            Write_Oli_Text(printList, "(%s%s)", Quantity_Text(Q::RequiredTotalArea, total).c_str(), unit);
    }
    written = Write_Oli_Text(printList, "\n");
    return written;
}

int Print_General_Notes(const PositionModel *model, std::FILE *printList) {
    if (!model) return 0;
    const PositionModel &m = *model;
    // Needs the bridge norm, the active German annex and a class from 20 up to, but not including,
    // freeConcreteClass.
    const bool lightweightBridge = m.normCode == kNormBridges && Get_Active_Annex_NA_DE_Switch() &&
                                   m.concreteClass >= 20 && m.concreteClass < freeConcreteClass;
    bool negative = false;
    // The null test inside the loop condition lets a missing load array count as no loads; the
    // tolerance of 0.01 keeps rounding noise from raising the note.
    for (int i = 0; m.designLoads && i < m.designLoadCount; ++i)
        if (m.designLoads[i].verticalForce < -0.01) negative = true;
    for (int i = 0; m.fatigueLoads && i < m.fatigueLoadCount; ++i)
        if (m.fatigueLoads[i].verticalForce < -0.01) negative = true;
    // A compressive H (H_Ed < 0) relieves the tie: it is designed as 0, on the safe side.
    std::string compressed;
    for (int i = 0; m.designLoads && i < m.designLoadCount; ++i) {
        const LoadEntry &load = m.designLoads[i];
        // The first combination is examined even if it counts as not present. With H = -5 in
        // combinations 1 and 3 the list reads "Lk 1, Lk 3", while H = -0.5 stays unlisted.
        if ((i == 0 || Is_Load_Present(load.verticalForce, load.horizontalForce)) &&
            load.horizontalForce < -1.0)
            compressed += (compressed.empty() ? "Lk " : ", Lk ") + std::to_string(i + 1);
    }
    // Must use the same conditions as the writes below, since callers may take the count without
    // printing.
    const int count = (lightweightBridge ? 1 : 0) + (m.reinforcementChoiceOn ? 1 : 0) + (negative ? 1 : 0) +
                      (compressed.empty() ? 0 : 1);
    if (count == 0 || !printList) return count;
    if (lightweightBridge)
        Write_Oli_Text(printList,
                       "%sLeichtbeton: Die Zustimmung der Bauaufsichtsbehörde ist erforderlich.\n"_cp,
                       reportLinePrefix);
    if (m.reinforcementChoiceOn)
        Write_Oli_Text(printList, "%sAllgemeine Bewehrungsregeln sind nicht berücksichtigt.\n"_cp,
                       reportLinePrefix);
    if (negative)
        Write_Oli_Text(printList, "%sNegative Vertikallasten werden ignoriert.\n", reportLinePrefix);
    if (!compressed.empty())
        Write_Oli_Text(printList,
                       "%sDruckkräfte H╬\\Ed╬r < 0 werden nicht angesetzt (H╬\\Ed╬r = 0, auf der sicheren "_cp
                       "Seite): %s\n"_cp,
                       reportLinePrefix, compressed.c_str());
    return count;
}

const char *Get_Design_Ok_Text() {
    // The returned pointer stays valid, but each call rewrites this buffer. The failure text has a
    // buffer of its own, so both can be held at once.
    static char text[128];
    std::snprintf(text, sizeof text, "%sBemessung erfolgreich%s", Get_Blue_Start(), Get_Colour_End());
    return text;
}

const char *Get_Design_Failed_Text() {
    static char text[128];
    std::snprintf(text, sizeof text, "%sFehler bei der Bemessung !!%s", Get_Red_Start(), Get_Colour_End());
    return text;
}

void Print_Load_Case_Design_Values(const PositionModel *model, int index, std::FILE *printList) {
    if (!model || !printList || index < 0 || !model->results || index >= model->designLoadCount) return;
    const PositionModel &m = *model;
    const PrintedForceUnit forces = Get_Printed_Force_Unit(m.forceUnit);
    const char *unit = forces.name;
    const double factor = forces.factor;
    // Converted before the comparison with 0.01, which therefore applies to the printed unit:
    // 0.005 with a factor of 1000 becomes 5 and is printed.
    const double a = m.results[index].designA * factor;
    const double h = m.results[index].designH * factor;
    Write_Oli_Text(printList, "%s%s: ", reportLinePrefix, "Bemessungsgrößen"_cp);
    // Whichever force comes first gets the tab; H takes it over when A is too small to print, and
    // otherwise follows after a comma.
    const char *lead = "╬t"_cp;
    if (std::fabs(a) > 0.01) {
        Write_Oli_Text(printList, "%sA╬\\Ed╬r = %s %s"_cp, lead,
                       Value_Text(Quantity::DesignVerticalForce, a).c_str(), unit);
        lead = ", ";
    }
    if (std::fabs(h) > 0.01)
        Write_Oli_Text(printList, "%sH╬\\Ed╬r = %s %s"_cp, lead,
                       Value_Text(Quantity::DesignHorizontalForce, h).c_str(), unit);
    Write_Oli_Text(printList, "\n");
}
