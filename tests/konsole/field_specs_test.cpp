// The typed fields of sheets 1 and 2 are described once, each in its FieldSpec:
// every FieldSpec takes both ends of its range and refuses a shown digit beyond,
// naming the field by the symbol the sheet shows, and on every sheet, in the
// configurations that show each field, no typed number field takes a value
// unchecked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialog/screen_palette.h"
#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "dialog_fixture.h"
#include "host/testing.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/field_specs_127.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"
#include "kaldo_ec2/konsole/engine/design_methods_127.h"

namespace {

using kvo::dialogtest::After_Build;
using kvo::dialogtest::Messages_Titled;

// One shown digit of the field's format: "%6.2f" shows hundredths.
double Shown_Step(const char *format) {
    const std::string f = format;
    const std::size_t dot = f.find('.');
    double step = 1;
    for (int d = dot == std::string::npos ? 0 : f[dot + 1] - '0'; d > 0; --d)
        step /= 10;
    return step;
}

// How the field is named in the hint line: its symbol, or for a field
// without one the word its range carries.
std::string Symbol_Of(const FieldSpec &s) {
    if (!*s.letter) return s.range.name;
    return *s.subscript ? std::string(s.letter) + "_" + s.subscript : std::string(s.letter);
}

class FieldSpecs : public kvo::dialogtest::PagesRun {};

TEST_F(FieldSpecs, EachEndOfARangeIsTakenAndOneShownDigitBeyondRefusedByTheFieldsSymbol) {
    ASSERT_EQ(Field_Specs().size(), static_cast<std::size_t>(TypedField::Count));
    for (const FieldSpec &s : Field_Specs()) {
        const std::string symbol = Symbol_Of(s);
        SCOPED_TRACE(symbol);
        const double step = Shown_Step(s.format);
        struct Case {
            double typed;
            bool refused;
        };
        const Case cases[] = {{s.range.min, false},
                              {s.range.max, false},
                              {s.range.min - step, true},
                              {s.range.max + step, true}};
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            static double value;
            value = (s.range.min + s.range.max) / 2;
            const double good = value;
            Clear_Field_Ranges();
            Add_Field_Range(&value, s.range, s.rule);
            const std::size_t earlier = Messages_Titled("Eingabe abgewiesen").size();
            value = c.typed;
            Check_Field_Range(&value);
            const std::size_t refusals = Messages_Titled("Eingabe abgewiesen").size() - earlier;
            EXPECT_EQ(refusals, c.refused ? 1u : 0u);
            if (!c.refused) continue;
            EXPECT_DOUBLE_EQ(value, good) << "the field keeps its last good value";
            const std::vector<DialogHint> &hints = Dialog_Hints();
            ASSERT_FALSE(hints.empty());
            EXPECT_EQ(hints.back().kind, DialogHintKind::Refusal);
            EXPECT_EQ(hints.back().text.rfind(symbol + ": \"", 0), 0u) << hints.back().text;
        }
    }
    Clear_Field_Ranges();
}

// The configurations that together show every typed field of the FieldSpecs.
struct Configuration {
    const char *name;
    void (*set)(PositionModel &m);
};
const Configuration kConfigurations[] = {
    {"the sample", [](PositionModel &) {}},
    {"free materials",
     [](PositionModel &m) {
         m.steelClass[0] = freeSteelClass;
         m.concreteClass = freeConcreteClass;
     }},
    {"chamfered corbel at a column with a plate and the fatigue check",
     [](PositionModel &m) {
         m.corbelSystem = kSystemLoadCorbel;
         m.corbelConnection = kConnectionAtColumn;
         m.corbelExecution = kExecutionSingle;
         m.loadTransfer = kTransferDirect;
         m.chamferHeight = 5;
         m.bearingLength = 10;
         // The check boxes are the mirror's, taken from the model only at the load.
         chamfered = bearingPlate = 1;
         m.fatigueCheck = 1;
     }},
    {"support corbel, indirect load, given strut angle",
     [](PositionModel &m) {
         m.corbelSystem = kSystemSupportCorbel;
         m.corbelExecution = kExecutionSingle;
         m.loadTransfer = kTransferIndirect;
         m.loadShare = 0.6;
         m.designMethod = Beam_Corbel_Method().method;
         m.strutAngleGiven = 1;
     }},
    {"beam corbel, support corbel",
     [](PositionModel &m) {
         m.corbelSystem = kSystemSupportCorbel;
         m.corbelExecution = kExecutionBeam;
         m.loadTransfer = kTransferDirect;
         m.atSlab = 0;
     }},
    {"beam corbel at a slab, load corbel",
     [](PositionModel &m) {
         m.corbelSystem = kSystemLoadCorbel;
         m.corbelExecution = kExecutionBeam;
         m.loadTransfer = kTransferDirect;
         m.atSlab = 1;
     }},
};

TEST_F(FieldSpecs, EveryTypedNumberFieldOfEverySheetHasItsRange) {
    static std::vector<std::string> unchecked, misnamed, notShown;
    static bool walked;
    unchecked.clear();
    misnamed.clear();
    notShown.clear();
    walked = false;
    After_Build() = [](int) {
        if (walked) return;
        walked = true;
        // Each configuration sets every switch it depends on, so they follow
        // each other on the one model (it owns its rows: no copies).
        for (const Configuration &c : kConfigurations) {
            c.set(positionModel);
            // What a refusal of each typed field names it, by the field's value.
            std::map<const double *, std::string> refusedAs;
            for (int sheet = 1; sheet <= kMainSheetCount; ++sheet) {
                Real_Build()(sheet, 0, 0);
                const ViewArea *a = Get_View_Area(Get_Main_View_Area());
                ASSERT_NE(a, nullptr);
                int index = 0;
                for (const ViewItem *item = a->first; item; item = item->next) {
                    if (item->type != kItemNumberField) continue;
                    ++index;
                    if (item->enabled == &activityCellNever || item->enabled == &viewShownCell) continue;
                    // The safety factors' rows (shared with the other programs' sheets)
                    // take any factor from nought up: no range of their own.
                    const auto *factors = reinterpret_cast<const char *>(&positionModel.safetyFactors);
                    const auto *at = reinterpret_cast<const char *>(item->number);
                    if (at >= factors && at < factors + sizeof positionModel.safetyFactors &&
                        item->checkNumber == Clamp_Not_Negative)
                        continue;
                    const std::string where = std::string(c.name) + ", sheet " + std::to_string(sheet) +
                                              ", number field " + std::to_string(index);
                    // Far beyond any range: a field with one refuses it and keeps its value.
                    double *value = item->number;
                    const double kept = *value;
                    *value = 1e30;
                    if (item->checkNumber) item->checkNumber(value);
                    if (*value != kept || item->checkNumber != Check_Field_Range) {
                        unchecked.push_back(where);
                        *value = kept;
                        continue;
                    }
                    refusedAs[value] = Dialog_Hints().empty() ? "" : Dialog_Hints().back().text;
                }
            }
            for (const FieldSpec &s : Field_Specs()) {
                const auto found = refusedAs.find(s.value(positionModel));
                if (found == refusedAs.end())
                    notShown.push_back(Symbol_Of(s));
                else if (found->second.rfind(Symbol_Of(s) + ": \"", 0) != 0)
                    misnamed.push_back(std::string(c.name) + ": " + Symbol_Of(s) + " refused as " +
                                       found->second);
            }
        }
        End(false);
    };
    kvo::host::Script_Begin();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(unchecked.empty()) << ::testing::PrintToString(unchecked);
    EXPECT_TRUE(misnamed.empty()) << ::testing::PrintToString(misnamed);
    // Each FieldSpec is placed in at least one configuration.
    for (const FieldSpec &s : Field_Specs())
        EXPECT_LT(std::count(notShown.begin(), notShown.end(), Symbol_Of(s)), std::ssize(kConfigurations))
            << Symbol_Of(s) << " is shown in none of the configurations";
}

} // namespace
