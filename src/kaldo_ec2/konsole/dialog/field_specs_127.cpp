#include "kaldo_ec2/konsole/dialog/field_specs_127.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "host/base/cp850.h"
#include "host/glyphs.h"
#include "kaldo_ec2/konsole/dialog/mirror_127.h"

namespace {

template <auto member> double *At(PositionModel &m) { return &(m.*member); }
template <auto array> double *First(PositionModel &m) { return &(m.*array)[0]; }

// The member's two sizes: which model field shows as h and b depends on the system.
bool Member_Sizes_Turned(const PositionModel &m) {
    return Is_Beam_Corbel(m) && (Is_Load_Corbel_At_Column(m) || Is_Load_Corbel(m));
}
double *Member_H(PositionModel &m) { return Member_Sizes_Turned(m) ? &m.memberWidth : &m.memberHeight; }
double *Member_B(PositionModel &m) {
    if (!Is_Beam_Corbel(m)) return &m.corbelWidth;
    return Member_Sizes_Turned(m) ? &m.memberHeight : &m.memberWidth;
}
double *Load_Share(PositionModel &) { return &loadSharePercent; }

using F = TypedField;
constexpr const char *kStress = "N/mm²"_cp;
constexpr const char *kDegree = "°"_cp;

// Lengths up to what the six-digit field shows, sizes that carry the corbel above nought.
constexpr FieldRange Length(const char *name, double min) { return {name, min, kLengthFieldMax, "cm"}; }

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
    {F::LoadShare,
     Load_Share,
     nullptr,
     "",
     "",
     "%5.1f",
     {"Lastanteil", 0, 100, "%"},
     Clamp_Percent},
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
};

// The message of a refusal names the field by the symbol the sheet shows.
// (Only views of the texts: a sanitized build has no constant null test.)
constexpr bool Names_Its_Symbol(const FieldSpec &s) {
    const std::string_view name = s.range.name, letter = s.letter, sub = s.subscript;
    if (letter.empty()) return !name.empty();
    if (sub.empty()) return name == letter;
    return name.size() == letter.size() + 1 + sub.size() && name.starts_with(letter) &&
           name[letter.size()] == '_' && name.ends_with(sub);
}
// A FieldSpec left without its range has an empty one (and no name or unit to view).
constexpr bool Has_Range(const FieldSpec &s) {
    return s.range.min < s.range.max && std::string_view(s.range.unit).size() < 16 &&
           !std::string_view(s.format).empty();
}
constexpr bool In_Order() {
    for (std::size_t i = 0; i < std::size(kFieldSpecs); ++i)
        if (kFieldSpecs[i].field != static_cast<TypedField>(i)) return false;
    return true;
}
static_assert(std::size(kFieldSpecs) == static_cast<std::size_t>(TypedField::Count),
              "one spec per typed field");
static_assert(In_Order(), "the specs stand in the order of TypedField");
static_assert(std::ranges::all_of(kFieldSpecs, Has_Range), "every typed field takes a range");
static_assert(std::ranges::all_of(kFieldSpecs, Names_Its_Symbol), "a range names its field's symbol");

} // namespace

const FieldSpec &Field_Spec(TypedField field) { return kFieldSpecs[static_cast<int>(field)]; }
std::span<const FieldSpec> Field_Specs() { return kFieldSpecs; }
