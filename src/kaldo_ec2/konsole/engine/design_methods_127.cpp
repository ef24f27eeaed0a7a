/*
 * Ties each corbel design method to its calculation steps, its print lines, its literature and its
 * rules for being offered and checked, all in one constant table. A lookup by stored method,
 * column type or support type returns a row, and a caller then runs the functions that row names,
 * so the choice of method is data and not a switch. Column steps sit inside the row; support steps
 * are separate records that the row points to. Compile-time checks hold the table together, and
 * the lookups rely on them: values are unique, one row serves beam corbels, and the offered rows
 * fill the lowest stored values. Nothing here changes at run time.
 */
#include "kaldo_ec2/konsole/engine/design_methods_127.h"

#include <array>

#include "host/base/cp850.h"
#include "kaldo_ec2/konsole/engine/column_corbel.h"
#include "kaldo_ec2/konsole/engine/column_corbel_steps.h"
#include "kaldo_ec2/konsole/engine/support_corbel.h"
#include "kaldo_ec2/konsole/engine/support_corbel_steps.h"

namespace {

namespace col = column_engine;
namespace sup = support_engine;

// The calculation and print entries have to be changed in pairs. This record has no field
// anchorage, so its print entry for it is Print_Nothing, and the nominal stirrups go with the
// print of the bare label. An empty step is a real function and not a null pointer, so the slot
// can be called like the others.
constexpr SupportMethodSteps kSupportLeonhardtSteps{
    .leverArm = sup::Lever_Arm_Leonhardt,
    .variant1 = sup::Variant1_Leonhardt,
    .variant2 = sup::Variant2_Leonhardt,
    .bearingLimit = sup::Bearing_Limit_Old_Methods,
    .stirrups = sup::Stirrups_Nominal,
    .fieldAnchorage = sup::No_Field_Anchorage,
    .slendernessNote = sup::Slenderness_Note_Over_Hk,
    .printLeverArms = sup::Print_Shear_Lever_Arm,
    .printStrut = sup::Print_Nothing,
    .printChecks = sup::Print_Checks_Leonhardt,
    .printStirrups = sup::Print_Stirrups_Label,
    .printFieldAnchorage = sup::Print_Nothing,
};
// Variant 2 and the print of the tie anchorage are the same functions as in the Heft 600 record; a
// change to either function reaches both methods. The slenderness note relates to h_k here but to
// d_k there.
constexpr SupportMethodSteps kSupportHeft399Steps{
    .leverArm = sup::Lever_Arm_Heft399,
    .variant1 = sup::Variant1_Heft399,
    .variant2 = sup::Variant2_Anchored,
    .bearingLimit = sup::Bearing_Limit_Old_Methods,
    .stirrups = sup::Stirrups_Heft399,
    .fieldAnchorage = sup::Field_Anchorage_Of_Tie,
    .slendernessNote = sup::Slenderness_Note_Over_Hk,
    .printLeverArms = sup::Print_Shear_Lever_Arm,
    .printStrut = sup::Print_Strut_Heft399,
    .printChecks = sup::Print_Tie_Anchorage,
    .printStirrups = sup::Print_Stirrups_Heft399,
    .printFieldAnchorage = sup::Print_Field_Anchorage_Of_Tie,
};
// The one support record without a slenderness note. It has its own bearing limit and prints the
// beam's lever arm in place of the shear lever arm.
constexpr SupportMethodSteps kSupportHeft430Steps{
    .leverArm = sup::Lever_Arm_Heft430,
    .variant1 = sup::Variant1_Heft430,
    .variant2 = sup::Variant2_Heft430,
    .bearingLimit = sup::Bearing_Limit_Heft430,
    .stirrups = sup::Stirrups_Heft430,
    .fieldAnchorage = sup::Field_Anchorage_Of_Tie,
    .slendernessNote = sup::No_Slenderness_Note,
    .printLeverArms = sup::Print_Beam_Lever_Arm,
    .printStrut = sup::Print_Nothing,
    .printChecks = sup::Print_Checks_Heft430,
    .printStirrups = sup::Print_Stirrups_Heft430,
    .printFieldAnchorage = sup::Print_Field_Anchorage_Of_Tie,
};
// The bearing limit is the tie-node rule shared with the record for EN 1992-1-1, 6.5, while the
// lever arm, variant 1 and the stirrups are its own.
constexpr SupportMethodSteps kSupportHeft600Steps{
    .leverArm = sup::Lever_Arm_Heft600,
    .variant1 = sup::Variant1_Heft600,
    .variant2 = sup::Variant2_Anchored,
    .bearingLimit = sup::Bearing_Limit_Tie_Node,
    .stirrups = sup::Stirrups_Heft600,
    .fieldAnchorage = sup::Field_Anchorage_Of_Tie,
    .slendernessNote = sup::Slenderness_Note_Over_Dk,
    .printLeverArms = sup::Print_Shear_Lever_Arm,
    .printStrut = sup::Print_Strut_Heft600,
    .printChecks = sup::Print_Tie_Anchorage,
    .printStirrups = sup::Print_Stirrups_Heft600,
    .printFieldAnchorage = sup::Print_Field_Anchorage_Of_Tie,
};
// These steps stay reachable through the support type, although the data check replaces the stored
// method. They must therefore remain complete.
constexpr SupportMethodSteps kSupportReineckSteps{
    .leverArm = sup::Lever_Arm_Reineck,
    .variant1 = sup::Variant1_Reineck,
    .variant2 = sup::Variant2_Reineck,
    .bearingLimit = sup::Bearing_Limit_Reineck,
    .stirrups = sup::Stirrups_Reineck,
    .fieldAnchorage = sup::Field_Anchorage_Of_Tie,
    .slendernessNote = sup::Slenderness_Note_Reineck,
    .printLeverArms = sup::Print_Beam_Lever_Arm,
    .printStrut = sup::Print_Nothing,
    .printChecks = sup::Print_Checks_Reineck,
    .printStirrups = sup::Print_Stirrups_Reineck,
    .printFieldAnchorage = sup::Print_Field_Anchorage_Of_Tie,
};
// Field anchorage has its own calculation here and needs the matching print function; the four
// other methods with a field anchorage share the pair for the tie.
constexpr SupportMethodSteps kSupportEc2Steps{
    .leverArm = sup::Lever_Arm_Ec2,
    .variant1 = sup::Variant1_Ec2,
    .variant2 = sup::Variant2_Ec2,
    .bearingLimit = sup::Bearing_Limit_Tie_Node,
    .stirrups = sup::Stirrups_J3,
    .fieldAnchorage = sup::Field_Anchorage_Ec2,
    .slendernessNote = sup::Slenderness_Note_Over_Dk,
    .printLeverArms = sup::Print_Nib_Lever_Arm,
    .printStrut = sup::Print_Nothing,
    .printChecks = sup::Print_Checks_Ec2,
    .printStirrups = sup::Print_Stirrups_J3,
    .printFieldAnchorage = sup::Print_Field_Anchorage_Ec2,
};

// The order of the rows is free, since lookups compare values and the offered list is sorted by
// stored value. What must agree within a row is supportType with support, and offered with the
// size of method. A new row needs values that continue the enumerations without a gap, otherwise
// the build stops at one of the assertions below.
constexpr DesignMethodRow kDesignMethods[] = {
    {
        .method = kMethodLeonhardt,
        .columnType = kColumnLeonhardt,
        .supportType = kSupportLeonhardt,
        .name = "F. Leonhardt",
        .supportReference =
            {"Leonhardt, F.; Mönnig, E.: Vorlesungen über Massivbau, Zweiter Teil,"_cp,
             "Sonderfälle der Bemessung im Stahlbetonbau, Dritte Auflage, Springer-Verlag, 1986"_cp},
        .references = {{"Leonhardt, F.; Mönnig, E.: Vorlesungen über Massivbau, Dritter Teil,"_cp,
                        "Grundlagen zum Bewehren im Stahlbetonbau, Dritte Auflage, Springer-Verlag, 1977"}},
        .offered = true,
        .outdated = true,
        .oldGrades = false,
        .beamCorbel = false,
        .checkedAs = kMethodLeonhardt,
        .column = {.tie = col::Tie_Leonhardt,
                   .stirrups = col::Stirrups_Nominal,
                   .bearingLimit = col::Bearing_Limit_Old_Methods,
                   .printStrut = col::Print_Nothing,
                   .printShareStrut = col::Print_Nothing,
                   .printShareTies = col::Print_Nothing,
                   .printStirrups = col::Print_Stirrups_Label,
                   .printStrutWidth = col::Print_Strut_Width_Leonhardt},
        .support = &kSupportLeonhardtSteps,
    },
    {
        // Column corbels only; no position chooses it.
        .method = kNoMethod,
        .columnType = kColumnGrasser,
        .supportType = kNoMethod,
        .name = "E. Grasser",
        .supportReference = {},
        .references = {},
        .offered = false,
        .outdated = true,
        .oldGrades = true,
        .beamCorbel = false,
        .checkedAs = kNoMethod,
        .column = {.tie = col::Tie_Grasser,
                   .stirrups = col::Stirrups_Grasser,
                   .bearingLimit = col::Bearing_Limit_Old_Methods,
                   .printStrut = col::Print_Nothing,
                   .printShareStrut = col::Print_Nothing,
                   .printShareTies = col::Print_Nothing,
                   .printStirrups = col::Print_Stirrups_Grasser,
                   .printStrutWidth = col::Print_Strut_Grasser},
        .support = nullptr,
    },
    {
        .method = kMethodHeft399,
        .columnType = kColumnHeft399,
        .supportType = kSupportHeft399,
        .name = "Heft 399, DAfStb",
        .supportReference = {},
        .references = {{"Eligehausen, R.; Gerster, R.: Das Bewehren von Stahlbetonbauteilen,",
                        "Deutscher Ausschuss für Stahlbeton, Heft 399, Beuth Verlag GmbH, 1993"_cp}},
        .offered = true,
        .outdated = true,
        .oldGrades = true,
        .beamCorbel = false,
        .checkedAs = kMethodHeft399,
        .column = {.tie = col::Tie_Heft399,
                   .stirrups = col::Stirrups_Heft399,
                   .bearingLimit = col::Bearing_Limit_Old_Methods,
                   .printStrut = col::Print_Strut_Heft399,
                   .printShareStrut = col::Print_Share_Strut_Heft399,
                   .printShareTies = col::Print_Nothing,
                   .printStirrups = col::Print_Stirrups_Heft399,
                   .printStrutWidth = col::Print_Nothing},
        .support = &kSupportHeft399Steps,
    },
    {
        .method = kMethodHeft600,
        .columnType = kColumnHeft600,
        .supportType = kSupportHeft600,
        .name = "Heft 600, DAfStb",
        .supportReference = {},
        .references = {{"Erläuterungen zu DIN EN 1992-1-1 und DIN EN 1992-1-1/NA, Teil 1"_cp,
                        "Deutscher Ausschuss für Stahlbeton, Heft 600, Beuth Verlag GmbH, 2020"_cp},
                       {"Erläuterungen zu DIN 1045-1"_cp,
                        "Deutscher Ausschuss für Stahlbeton, Heft 525, Beuth Verlag GmbH, 2003"_cp}},
        .offered = true,
        .outdated = false,
        .oldGrades = false,
        .beamCorbel = false,
        .checkedAs = kMethodHeft600,
        .column = {.tie = col::Tie_Heft600,
                   .stirrups = col::Stirrups_Heft600,
                   .bearingLimit = col::Bearing_Limit_Tie_Node,
                   .printStrut = col::Print_Strut_Heft600,
                   .printShareStrut = col::Print_Strut_Heft600,
                   .printShareTies = col::Print_Nothing,
                   .printStirrups = col::Print_Stirrups_Heft600,
                   .printStrutWidth = col::Print_Nothing},
        .support = &kSupportHeft600Steps,
    },
    {
        .method = kMethodEc2Clause65,
        .columnType = kColumnEc2Clause65,
        .supportType = kSupportEc2Clause65,
        .name = "EC 2-1-1, 6.5",
        .supportReference = {},
        .references = {{"Fingerloos, F.; Stenzel, G.: Konstruktion und Bemessung von Details nach DIN 1045,",
                        "Betonkalender 2007 T.2, Verlag Ernst & Sohn, 2007"}},
        .offered = true,
        .outdated = false,
        .oldGrades = false,
        .beamCorbel = true,
        .checkedAs = kMethodEc2Clause65,
        .column = {.tie = col::Tie_Ec2,
                   .stirrups = col::Stirrups_J3,
                   .bearingLimit = col::Bearing_Limit_Tie_Node,
                   .printStrut = col::Print_Strut_Ec2,
                   .printShareStrut = col::Print_Strut_Ec2,
                   .printShareTies = col::Print_Nothing,
                   .printStirrups = col::Print_Stirrups_J3,
                   .printStrutWidth = col::Print_Nothing},
        .support = &kSupportEc2Steps,
    },
    {
        // Designed when a file holds it; the dialog does not offer it.
        .method = kMethodHeft430,
        .columnType = kColumnHeft430,
        .supportType = kSupportHeft430,
        .name = "Heft 430, DAfStb",
        .supportReference = {},
        .references = {{"Schlaich, J.; Schäfer, K.: Standardisierte Nachweise von häufigen D-Bereichen,"_cp,
                        "Deutscher Ausschuss für Stahlbeton, Heft 430, Beuth Verlag GmbH, 1992"_cp}},
        .offered = false,
        .outdated = false,
        .oldGrades = false,
        .beamCorbel = false,
        .checkedAs = kMethodHeft430,
        .column = {.tie = col::Tie_Heft430,
                   .stirrups = col::Stirrups_Heft430,
                   .bearingLimit = col::Bearing_Limit_Heft430,
                   .printStrut = col::Print_Nothing,
                   .printShareStrut = col::Print_Nothing,
                   .printShareTies = col::Print_Nothing,
                   .printStirrups = col::Print_Stirrups_Heft430,
                   .printStrutWidth = col::Print_Strut_Heft430},
        .support = &kSupportHeft430Steps,
    },
    {
        // The engines design it, but the data check turns a stored value into Heft 430.
        .method = kMethodReineck,
        .columnType = kColumnReineck,
        .supportType = kSupportReineck,
        .name = "K.-H. Reineck",
        .supportReference = {},
        .references = {{"Reineck, K.-H.: Modellierung der D-Bereiche von Fertigteilen,",
                        "Betonkalender 2005 T.2, Verlag Ernst & Sohn, 2005"}},
        .offered = false,
        .outdated = false,
        .oldGrades = false,
        .beamCorbel = false,
        .checkedAs = kMethodHeft430,
        .column = {.tie = col::Tie_Reineck,
                   .stirrups = col::Stirrups_Reineck,
                   .bearingLimit = col::Bearing_Limit_Reineck,
                   .printStrut = col::Print_Strut_Reineck,
                   .printShareStrut = col::Print_Nothing,
                   .printShareTies = col::Print_Share_T3_Reineck,
                   .printStirrups = col::Print_Stirrups_Reineck,
                   .printStrutWidth = col::Print_Nothing},
        .support = &kSupportReineckSteps,
    },
};

// Each value of an enumeration 0 .. count-1 in exactly one row.
template <class Member> constexpr bool Each_Value_Once(Member member, int count) {
    // The first pass finds gaps and duplicates: for a count of 3, the values 0, 1, 1 fail at v = 1
    // with two rows.
    for (int v = 0; v < count; ++v) {
        int rows = 0;
        for (const DesignMethodRow &row : kDesignMethods)
            rows += row.*member == v ? 1 : 0;
        if (rows != 1) return false;
    }
    // The second pass finds values outside the enumeration, which the first cannot see: 0, 1, 2, 5
    // with a count of 3 gets this far and fails here. kNoMethod is let through in any number of
    // rows.
    for (const DesignMethodRow &row : kDesignMethods)
        if (row.*member != kNoMethod && (row.*member < 0 || row.*member >= count)) return false;
    return true;
}
// This uniqueness is what lets a lookup stop at its first hit. Raising a count without adding a
// row, or the reverse, breaks the build here.
static_assert(Each_Value_Once(&DesignMethodRow::method, kDesignMethodCount));
static_assert(Each_Value_Once(&DesignMethodRow::columnType, kColumnMethodCount));
static_assert(Each_Value_Once(&DesignMethodRow::supportType, kSupportMethodCount));

// Checks the rules that link several fields of a row or several rows, which the uniqueness test of
// a single field cannot cover.
constexpr bool Rows_Consistent() {
    int beamMethods = 0;
    for (const DesignMethodRow &row : kDesignMethods) {
        // Two truth values are compared, so both mismatches fail: steps without a support type and
        // a support type without steps. A row with neither passes, as the one for column corbels
        // only does.
        if ((row.support != nullptr) != (row.supportType != kNoMethod)) return false;
        // A beam corbel is reached through the stored method and designed with support steps, so
        // its row needs both values.
        if (row.beamCorbel && (row.method == kNoMethod || row.supportType == kNoMethod)) return false;
        beamMethods += row.beamCorbel ? 1 : 0;
        // The check leaves a method that a position can hold and that it keeps itself.
        if (row.method != kNoMethod) {
            const DesignMethodRow *kept = nullptr;
            for (const DesignMethodRow &other : kDesignMethods)
                if (other.method == row.checkedAs) kept = &other;
            // The row that replaces a method must map to itself, so that checking a value twice
            // gives the same result as checking it once. The last row maps to Heft 430, and Heft
            // 430 maps to Heft 430.
            if (!kept || kept->checkedAs != kept->method) return false;
        }
        // An offered row is placed in the list at its stored value, so it must have one.
        if (row.offered && row.method == kNoMethod) return false;
    }
    // With none, the beam-corbel lookup would fall through to the first row; with two, it would
    // depend on the order of the table.
    return beamMethods == 1;
}
static_assert(Rows_Consistent());

// The dialog's list places a row at its stored value: the offered rows
// are the values 0 .. n-1.
constexpr int Offered_Count() {
    // Evaluated at compile time, because the result is the size of the array of offered rows. The
    // table gives 4.
    int count = 0;
    for (const DesignMethodRow &row : kDesignMethods)
        count += row.offered ? 1 : 0;
    return count;
}
constexpr bool Offered_Are_First_Values() {
    // The comparison works both ways: with four offered rows, an offered method of value 4 or more
    // fails, and so does a method that is not offered but has a value below 4. Withdrawing a
    // method from the dialog can therefore require new numbers, which stored values would have to
    // follow.
    for (const DesignMethodRow &row : kDesignMethods)
        if (row.method != kNoMethod && row.offered != (row.method < Offered_Count())) return false;
    return true;
}
static_assert(Offered_Are_First_Values());

constexpr std::array<const DesignMethodRow *, Offered_Count()> Offered_Rows() {
    // The slots start as null pointers. Each gets filled because the offered values are distinct
    // and run from 0 to one below the array's size; an index beyond the end would stop the
    // compile-time evaluation.
    std::array<const DesignMethodRow *, Offered_Count()> rows{};
    for (const DesignMethodRow &row : kDesignMethods)
        if (row.offered) rows[static_cast<std::size_t>(row.method)] = &row;
    return rows;
}
// A constant with static lifetime, so the pointer handed out with the list stays valid for the
// whole run.
constexpr auto kOfferedRows = Offered_Rows();

template <class Member> const DesignMethodRow *Find_By(Member member, int value) {
    // Without this line a search for kNoMethod by stored method or support type would return the
    // row for column corbels only, which carries that mark in both fields.
    if (value == kNoMethod) return nullptr;
    for (const DesignMethodRow &row : kDesignMethods)
        if (row.*member == value) return &row;
    return nullptr;
}

} // namespace

// Null for a value that no row holds, so a caller has to test the result before using it.
const DesignMethodRow *Find_Design_Method(int designMethod) {
    return Find_By(&DesignMethodRow::method, designMethod);
}
// The one lookup that reaches every row, since each has a column type. The row found may have a
// null support pointer.
const DesignMethodRow *Find_Column_Method(int columnType) {
    return Find_By(&DesignMethodRow::columnType, columnType);
}
// A row found here has its support steps: the consistency check ties the pointer to the support
// type.
const DesignMethodRow *Find_Support_Method(int supportType) {
    return Find_By(&DesignMethodRow::supportType, supportType);
}

const DesignMethodRow &Beam_Corbel_Method() {
    for (const DesignMethodRow &row : kDesignMethods)
        if (row.beamCorbel) return row;
    return kDesignMethods[0]; // never: the table has its beam-corbel row (static_assert above)
}

// Entry i of the list is the method with stored value i, so a list position can be stored without
// conversion. The list points into constant data, and the caller has nothing to free.
DesignMethodList Get_Offered_Design_Methods() {
    return {kOfferedRows.data(), static_cast<int>(kOfferedRows.size())};
}

// A known value gives its row's checkedAs, which is the value itself except in the last row.
int Get_Checked_Design_Method(int designMethod) {
    if (const DesignMethodRow *row = Find_Design_Method(designMethod)) return row->checkedAs;
    // Negative values without a row pass through unchanged; other values without a row become the
    // fallback method.
    return designMethod < 0 ? designMethod : kMethodForUnknownValue;
}

// Compares with the marked row and not with a fixed method, so moving the beamCorbel mark to
// another row moves this answer too.
bool Uses_Beam_Strut_Angle(int designMethod) { return designMethod == Beam_Corbel_Method().method; }
