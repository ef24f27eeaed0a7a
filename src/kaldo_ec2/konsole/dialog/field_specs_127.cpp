/*
 * Keeps one constant table with a row per typed field: how to reach the value, its caption,
 * symbol, print format, permitted range and an optional rule for the typed number. The small
 * accessors at the top turn a model into the address of the double to edit; some of them ignore
 * the model and lead to values kept outside it. An accessor gets the model when it is called, so
 * the table itself holds no pointer into one. Compile-time checks tie the rows to TypedField, and
 * Field_Spec relies on them when it uses the enumerator as the row index.
 */
#include "kaldo_ec2/konsole/dialog/field_specs_127.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"

namespace {

// The member is a template argument, so each use gives an ordinary function with the one signature
// the table stores. The address leads into the model passed in and is good only as long as that
// model lives. The member has to be a double, or the instantiation does not compile.
template <auto member> double *At(PositionModel &m) { return &(m.*member); }
// For array members such as fyk or es: the field edits element 0, and the other elements are not
// reached through this table.
template <auto array> double *First(PositionModel &m) { return &(m.*array)[0]; }
// Goes one level deeper than At: the member belongs to the model's reinforcement part, so a
// pointer to a PositionModel member does not fit here.
template <auto member> double *Chosen(PositionModel &m) { return &(m.reinforcement.*member); }
// The sheet edits the counts in the mirror, the model keeps them as ints.
template <int index> double *Mirror(PositionModel &) { return &mirrorCounts[index]; }

// The member's two sizes: which model field shows as h and b depends on the system.
bool Member_Sizes_Turned(const PositionModel &m) {
    // Both parts must hold: a beam corbel, and one of the two load corbel cases. In all other
    // systems h and b keep their plain meaning.
    return Is_Beam_Corbel(m) && (Is_Load_Corbel_At_Column(m) || Is_Load_Corbel(m));
}
// With memberHeight 60 and memberWidth 30 a turned system shows h = 30 and b = 60, otherwise h
// shows 60. The choice is made at each call, so a pointer fetched before the system changes still
// leads to the earlier field and has to be fetched again.
double *Member_H(PositionModel &m) { return Member_Sizes_Turned(m) ? &m.memberWidth : &m.memberHeight; }
double *Member_B(PositionModel &m) {
    // Without a beam corbel, b is the corbel's width. Member_Sizes_Turned is false in that case,
    // so h shows memberHeight and memberWidth appears in neither of the two fields.
    if (!Is_Beam_Corbel(m)) return &m.corbelWidth;
    return Member_Sizes_Turned(m) ? &m.memberHeight : &m.memberWidth;
}
// The share is kept outside the model; the unused parameter is there only to match the signature
// of the other accessors.
double *Load_Share(PositionModel &) { return &loadSharePercent; }

using F = TypedField;
// The largest force a table takes, in kN (the same quantity in newtons).
constexpr double kForceFieldMaxKn = 9999.9;
// Texts with an umlaut, a superscript or a degree sign carry the _cp suffix in this table, while
// pure ASCII texts do without it. A new text has to follow the same split.
constexpr const char *kStress = "N/mm²"_cp;
constexpr const char *kDegree = "°"_cp;

// Lengths up to what the six-digit field shows, sizes that carry the corbel above nought.
constexpr FieldRange Length(const char *name, double min) { return {name, min, kLengthFieldMax, "cm"}; }

// Legs typed into a field: 0.01 .. 2 becomes 2, and only whole legs count.
double *Legs_Rule(double *value) { return Whole_Count(Raise_to_Two(value)); }
// Kept apart from Bars because the row for the bars of a layer uses the same remark with a
// different upper limit.
constexpr const char *kWholeBars = "es zählen nur ganze Stäbe"_cp;
constexpr const char *kWholeLegs =
    "Bügel und Schlaufen sind mindestens 2-schnittig, es zählen nur ganze Schenkel"_cp;
// A range only bounds the number and takes no notice of a fraction. The rows built with Bars
// therefore also name Whole_Count as their rule, and a new count row needs both.
constexpr FieldRange Bars(const char *name) { return {name, 0, kCountFieldMax, "", kWholeBars}; }
// The lower limit is 0 and not 2, so an input of 0.4 passes the range and Legs_Rule then raises it
// to 2. The raising has to come before Whole_Count: taken the other way round, 0.4 could lose its
// fraction first and end as 0. A row with this range needs Legs_Rule beside it.
constexpr FieldRange Legs(const char *name) { return {name, 0, kCountFieldMax, "", kWholeLegs}; }

// A chosen length of sheet 3: nought leaves it to the design.
constexpr FieldSpec Choice_Length(TypedField field, double *(*value)(PositionModel &), const char *letter,
                                  const char *subscript, const char *name) {
    // These rows have neither a caption nor a rule, so a fraction such as 2.5 cm is not turned
    // into a whole number. Symbol and name are passed separately and must agree: "c" with "v,v"
    // needs a name that begins "c_v,v", or the build stops at the checks below.
    return {field, value, nullptr, letter, subscript, "%6.1f", Length(name, 0), nullptr};
}
using RC = ReinforcementChoice;

// The row number is the enumerator's value, so a new field needs its row at exactly the place it
// has in TypedField. Several rows may share one value and differ in symbol or name:
// BeamLongTopCount, ColumnLongLeftCount and FieldLongTopCount all edit
// mirrorCounts[kLongTopCount], so typing into one changes what the others show. The four force
// rows and LayerBarCount have a null accessor, because their values are not reached through the
// model here; code that walks the table has to test the accessor before calling it.
constexpr FieldSpec kFieldSpecs[] = {
    {F::MemberHeight, Member_H, nullptr, "h", "", "%6.1f", Length("h", 0.1)},
    {F::MemberWidth, Member_B, nullptr, "b", "", "%6.1f", Length("b", 0.1)},
    {F::MemberAxisDistance, At<&PositionModel::memberAxisDistance>, nullptr, "d", "1", "%6.1f",
     Length("d_1", 0)},
    {F::EdgeDistance, At<&PositionModel::edgeDistance>, nullptr, "e", "1", "%6.1f", Length("e_1", 0)},
    {F::CorbelHeight, At<&PositionModel::corbelHeight>, nullptr, "h", "k", "%6.1f", Length("h_k", 0.1)},
    {F::CorbelLength, At<&PositionModel::corbelLength>, nullptr, "l", "k", "%6.1f", Length("l_k", 0.1)},
    {F::ChamferHeight, At<&PositionModel::chamferHeight>, nullptr, "h'", "k", "%6.1f", Length("h'_k", 0)},
    {F::TieAxisDistance, At<&PositionModel::tieAxisDistance>, nullptr, "d", "1k", "%6.1f",
     Length("d_1k", 0.1)},
    {F::LoadDistance, At<&PositionModel::loadDistance>, nullptr, KVO_GLYPH_DELTA_UPPER "a", "", "%6.1f",
     Length(KVO_GLYPH_DELTA_UPPER "a", 0)},
    {F::LoadHeight, At<&PositionModel::loadHeight>, nullptr, KVO_GLYPH_DELTA_UPPER "h", "", "%6.1f",
     Length(KVO_GLYPH_DELTA_UPPER "h", 0)},
    {F::BearingLength, At<&PositionModel::bearingLength>, nullptr, "l", "p", "%6.1f", Length("l_p", 0)},
    {F::BearingWidth, At<&PositionModel::bearingWidth>, nullptr, "b", "p", "%6.1f", Length("b_p", 0)},
    {F::SteelYield,
     First<&PositionModel::fyk>,
     "Streckgrenze",
     "f",
     "yk",
     "%6.1f",
     {"f_yk", 0.1, 9999.9, kStress}},
    {F::SteelTensile,
     First<&PositionModel::ftk>,
     "Zugfestigkeit",
     "f",
     "tk",
     "%6.1f",
     {"f_tk", 0.1, 9999.9, kStress}},
    {F::SteelStrain,
     First<&PositionModel::epsUk>,
     "Bruchdehnung",
     KVO_GLYPH_EPSILON,
     "su",
     "%6.1f",
     {KVO_GLYPH_EPSILON "_su", 0.1, 999.9, KVO_GLYPH_PER_MILLE}},
    {F::SteelModulus,
     First<&PositionModel::es>,
     "Elastizitätsmodul"_cp,
     "E",
     "s",
     "%10.1f",
     {"E_s", 1, 9999999.9, kStress}},
    {F::Density,
     At<&PositionModel::density>,
     "Trockenrohdichte",
     KVO_GLYPH_RHO,
     "c",
     "%6.1f",
     {KVO_GLYPH_RHO "_c", 0, 9999.9, "kg/m" KVO_GLYPH_CUBED}},
    {F::ConcreteStrength,
     At<&PositionModel::fck>,
     "charakteristische Druckfestigkeit",
     "f",
     "ck",
     "%6.1f",
     {"f_ck", 0.1, 9999.9, kStress}},
    {F::ConcreteStrainPeak,
     At<&PositionModel::epsC2>,
     "Dehnung bei Erreichen der Festigkeit",
     KVO_GLYPH_EPSILON,
     "c2",
     "%6.2f",
     {KVO_GLYPH_EPSILON "_c2", 0.01, 999.99, KVO_GLYPH_PER_MILLE}},
    {F::ConcreteStrainUltimate,
     At<&PositionModel::epsCu2>,
     "Bruchdehnung",
     KVO_GLYPH_EPSILON,
     "cu2",
     "%6.2f",
     {KVO_GLYPH_EPSILON "_cu2", 0.01, 999.99, KVO_GLYPH_PER_MILLE}},
    {F::ParabolaExponent,
     At<&PositionModel::parabolaExponent>,
     "Exponent der Parabel (EC 2, 3.1.7)",
     "n",
     "c2",
     "%6.2f",
     {"n_c2", 0.01, 999.99, ""}},
    {F::ConcreteModulus,
     At<&PositionModel::ecm>,
     "Elastizitätsmodul"_cp,
     "E",
     "cm",
     "%10.1f",
     {"E_cm", 1, 9999999.9, kStress}},
    // The page labels the share by the load transfer; the field shows no symbol.
    {F::LoadShare, Load_Share, nullptr, "", "", "%5.1f", {"Lastanteil", 0, 100, "%"}, Clamp_Percent},
    {F::InclinedBarAngle,
     At<&PositionModel::inclinedBarAngle>,
     nullptr,
     KVO_GLYPH_ALPHA,
     "",
     "%6.1f",
     {KVO_GLYPH_ALPHA, 0.1, 89.9, kDegree}},
    {F::FatigueStressDifference,
     At<&PositionModel::fatigueStressDifference>,
     "Spannungsdifferenz",
     KVO_GLYPH_DELTA_UPPER KVO_GLYPH_SIGMA,
     "s",
     "%6.1f",
     {KVO_GLYPH_DELTA_UPPER KVO_GLYPH_SIGMA "_s", 0, 9999.9, kStress}},
    {F::FirstLoadingAge,
     At<&PositionModel::firstLoadingAge>,
     "Erstbelastung des Betons",
     "t",
     "0",
     "%6.1f",
     {"t_0", 0, 9999.9, "d", "ohne Angabe gilt t_0 = 28 Tage"},
     Set_Days_Default_28},
    // The radio before it shows the symbol.
    {F::StrutAngle,
     At<&PositionModel::strutAngle>,
     nullptr,
     KVO_GLYPH_THETA,
     "",
     "%4.1f",
     {KVO_GLYPH_THETA, 0.1, 89.9, kDegree}},
    // As wide as the eight-digit column shows a force: 9 999.9 kN, 9 999 900 N
    // (in whole newtons, as the column holds them).
    {F::ForceH,
     nullptr,
     nullptr,
     "H",
     "Ed",
     "%8.1f",
     {"H_Ed", -kForceFieldMaxKn, kForceFieldMaxKn, "kN"},
     nullptr},
    {F::ForceA,
     nullptr,
     nullptr,
     "A",
     "Ed",
     "%8.1f",
     {"A_Ed", -kForceFieldMaxKn, kForceFieldMaxKn, "kN"},
     nullptr},
    {F::ForceHNewton,
     nullptr,
     nullptr,
     "H",
     "Ed",
     "%8.0f",
     {"H_Ed", -kForceFieldMaxKn * 1000, kForceFieldMaxKn * 1000, "N"},
     nullptr},
    {F::ForceANewton,
     nullptr,
     nullptr,
     "A",
     "Ed",
     "%8.0f",
     {"A_Ed", -kForceFieldMaxKn * 1000, kForceFieldMaxKn * 1000, "N"},
     nullptr},
    Choice_Length(F::CoverVertical, Chosen<&RC::coverVertical>, "c", "v,v", "c_v,v"),
    Choice_Length(F::CoverHorizontal, Chosen<&RC::coverHorizontal>, "c", "v,h", "c_v,h"),
    Choice_Length(F::MainTieSpacing, Chosen<&RC::mainTieSpacing>, "s", "h", "s_h"),
    Choice_Length(F::SuspensionSpacing, Chosen<&RC::suspensionSpacing>, "s", "v", "s_v"),
    Choice_Length(F::LayerSpacing, Chosen<&RC::layerSpacing>, "d", "v", "d_v"),
    Choice_Length(F::SuspensionBarSpacing, Chosen<&RC::suspensionBarSpacing>, "d", "h", "d_h"),
    Choice_Length(F::AnchorageMainTie, Chosen<&RC::chosenAnchorageMainTie>, "l", "b,t",
                  "l_b,t (Hauptzugbewehrung)"),
    Choice_Length(F::AnchorageMainTieColumn, Chosen<&RC::chosenAnchorageMainTie>, "l", "b,s",
                  "l_b,s (Hauptzugbewehrung)"),
    Choice_Length(F::LapLength, Chosen<&RC::chosenLapLength>, "l", "b", "l_b (Übergreifung)"_cp),
    Choice_Length(F::AnchorageSplitHor, Chosen<&RC::chosenAnchorageSplitHor>, "l", "b,h", "l_b,h"),
    Choice_Length(F::AnchorageInclined, Chosen<&RC::chosenAnchorageInclined>, "l", "b,t",
                  "l_b,t (Schrägbewehrung)"_cp),
    Choice_Length(F::AnchorageInclinedColumn, Chosen<&RC::chosenAnchorageInclined>, "l", "b,s",
                  "l_b,s (Schrägbewehrung)"_cp),
    Choice_Length(F::RollerMainTieCorbel, Chosen<&RC::chosenRollerMainTieK>, "D", "k",
                  "D_k (Hauptzugbewehrung)"),
    Choice_Length(F::RollerMainTie, Chosen<&RC::chosenRollerMainTie>, "D", "t", "D_t (Hauptzugbewehrung)"),
    Choice_Length(F::RollerMainTieColumn, Chosen<&RC::chosenRollerMainTie>, "D", "s",
                  "D_s (Hauptzugbewehrung)"),
    Choice_Length(F::RollerInclinedCorbel, Chosen<&RC::chosenRollerInclinedK>, "D", "k",
                  "D_k (Schrägbewehrung)"_cp),
    Choice_Length(F::RollerInclined, Chosen<&RC::chosenRollerInclined>, "D", "t", "D_t (Schrägbewehrung)"_cp),
    Choice_Length(F::RollerInclinedColumn, Chosen<&RC::chosenRollerInclined>, "D", "s",
                  "D_s (Schrägbewehrung)"_cp),
    Choice_Length(F::RollerSuspension, Chosen<&RC::chosenRollerSuspension>, "D", "",
                  "D (Aufhängebewehrung)"_cp),
    {F::MainTieLegs, Mirror<kMainTieLegs>, nullptr, "", "", "%2.0f",
     Legs("Schnittigkeit (Hauptzugbewehrung)"), Legs_Rule},
    {F::SplitVertCount, Mirror<kSplitVertCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Spaltzugbewehrung vertikal)"), Whole_Count},
    {F::SplitVertLegs, Mirror<kSplitVertLegs>, nullptr, "", "", "%2.0f",
     Legs("Schnittigkeit (Spaltzugbewehrung vertikal)"), Legs_Rule},
    {F::SplitHorCount, Mirror<kSplitHorCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Spaltzugbewehrung horizontal)"), Whole_Count},
    {F::SplitHorLegs, Mirror<kSplitHorLegs>, nullptr, "", "", "%2.0f",
     Legs("Schnittigkeit (Spaltzugbewehrung horizontal)"), Legs_Rule},
    {F::SuspensionCount, Mirror<kSuspensionCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Aufhängebewehrung)"_cp), Whole_Count},
    {F::SuspensionLegs, Mirror<kSuspensionLegs>, nullptr, "", "", "%2.0f",
     Legs("Schnittigkeit (Aufhängebewehrung)"_cp), Legs_Rule},
    {F::InclinedCount, Mirror<kInclinedCount>, nullptr, "", "", "%4.0f", Bars("Anzahl (Schrägbewehrung)"_cp),
     Whole_Count},
    {F::AnchorVertCount, Mirror<kAnchorVertCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Verankerung vertikal)"), Whole_Count},
    {F::AnchorVertLegs, Mirror<kAnchorVertLegs>, nullptr, "", "", "%2.0f",
     Legs("Schnittigkeit (Verankerung vertikal)"), Legs_Rule},
    {F::AnchorHorCount, Mirror<kAnchorHorCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Verankerung horizontal)"), Whole_Count},
    {F::AnchorHorLegs, Mirror<kAnchorHorLegs>, nullptr, "", "", "%2.0f",
     Legs("Schnittigkeit (Verankerung horizontal)"), Legs_Rule},
    {F::BeamLongTopCount, Mirror<kLongTopCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Trägerlängsbewehrung oben)"_cp), Whole_Count},
    {F::BeamLongBottomCount, Mirror<kLongBottomCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Trägerlängsbewehrung unten)"_cp), Whole_Count},
    {F::ColumnLongLeftCount, Mirror<kLongTopCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Stützenbewehrung links)"_cp), Whole_Count},
    {F::ColumnLongRightCount, Mirror<kLongBottomCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Stützenbewehrung rechts)"_cp), Whole_Count},
    {F::FieldLongTopCount, Mirror<kLongTopCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Feldbewehrung oben)"), Whole_Count},
    {F::FieldLongBottomCount, Mirror<kLongBottomCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Feldbewehrung unten)"), Whole_Count},
    {F::CorbelLongTopCount, Mirror<kCorbelLongTopCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Konsollängsbewehrung oben)"_cp), Whole_Count},
    {F::CorbelLongBottomCount, Mirror<kCorbelLongBottomCount>, nullptr, "", "", "%2.0f",
     Bars("Anzahl (Konsollängsbewehrung unten)"_cp), Whole_Count},
    {F::LayerBarCount,
     nullptr,
     nullptr,
     "",
     "",
     "%4.0f",
     {"Anzahl der Stäbe einer Lage"_cp, 0, kBarCountMax, "", kWholeBars},
     Whole_Count},
};

// The message of a refusal names the field by the symbol the sheet shows.
// (Only views of the texts: a sanitized build has no constant null test.)
constexpr bool Names_Its_Symbol(const FieldSpec &s) {
    // None of the three texts may be null, since a view built from a null pointer is no constant
    // expression and stops the build. Rows without a symbol or subscript therefore give "".
    const std::string_view name = s.range.name, letter = s.letter, sub = s.subscript;
    // LoadShare is such a row: it has no letter to compare, so the name "Lastanteil" only has to
    // be there for a message to have something to print.
    if (letter.empty()) return !name.empty();
    // Length of the symbol as written in the name, with one more for the underscore: "l" and "b,t"
    // give 1 + 1 + 3 = 5, the length of "l_b,t". The lengths count bytes, so "h'" counts 2 and a
    // glyph counts as many as its text has.
    const std::size_t symbol = sub.empty() ? letter.size() : letter.size() + 1 + sub.size();
    // The length test must stay first: it keeps the index and the substr calls below inside the
    // name.
    if (name.size() < symbol || !name.starts_with(letter)) return false;
    // For "d" and "1k" the name "d_1k" has the underscore at index 1 and "1k" from index 2 on.
    if (!sub.empty() && (name[letter.size()] != '_' || name.substr(letter.size() + 1, sub.size()) != sub))
        return false;
    // The group a symbol shown twice stands in.
    const std::string_view group = name.substr(symbol);
    // What follows the symbol is either nothing or a remark in brackets, as in "l_b,t
    // (Hauptzugbewehrung)". This also catches a subscript that is too short: "l" and "b" with the
    // name "l_b,t" match so far, but leave ",t" and are refused.
    return group.empty() || (group.starts_with(" (") && group.ends_with(")"));
}
// A FieldSpec left without its range has an empty one (and no name or unit to view).
constexpr bool Has_Range(const FieldSpec &s) {
    // The limits are compared first, so a row without a range ends here before its unit is looked
    // at. The comparison is strict, which also refuses a range of a single value. A unit may have
    // at most 15 bytes, not counting the closing zero.
    return s.range.min < s.range.max && std::string_view(s.range.unit).size() < 16 &&
           !std::string_view(s.format).empty();
}
// Compares each row's own field with its position. A row inserted at the wrong place, a doubled
// row or two swapped rows make it false.
constexpr bool In_Order() {
    for (std::size_t i = 0; i < std::size(kFieldSpecs); ++i)
        if (kFieldSpecs[i].field != static_cast<TypedField>(i)) return false;
    return true;
}
// The array takes its size from the rows written down, so a forgotten last row would merely make
// it shorter and In_Order would not notice. Size and order together prove that each field has
// exactly one row. This needs Count to stay the last enumerator, with the values before it running
// from 0 without gaps.
static_assert(std::size(kFieldSpecs) == static_cast<std::size_t>(TypedField::Count),
              "one spec per typed field");
static_assert(In_Order(), "the specs stand in the order of TypedField");
// When this check or the next one fails, the message does not tell which row is at fault; look
// first at the row changed last.
static_assert(std::ranges::all_of(kFieldSpecs, Has_Range), "every typed field takes a range");
static_assert(std::ranges::all_of(kFieldSpecs, Names_Its_Symbol), "a range names its field's symbol");

} // namespace

// The index is not checked at run time: field must be a real field, as Count would lie one past
// the end. The reference stays valid for the whole run, because the table is static and constant.
const FieldSpec &Field_Spec(TypedField field) { return kFieldSpecs[static_cast<int>(field)]; }
// The span views the same static table without copying it, so it may be kept. Element i describes
// the field whose enumerator has the value i.
std::span<const FieldSpec> Field_Specs() { return kFieldSpecs; }
