// Masonry: module state, value tables and the characteristic compressive
// strength f_k (DIN 1053-100, Tables 4 and 5; EN 1996-1-1, 3.6.1.2).
#include "material/masonry.h"

#include "host/base/cp850.h"
#include "material/ctools.h"
#include "nad/nad_active.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Supplies masonry strengths, stiffness and partial factors, either from DIN 1053-100 tables or by
// EN 1996-1-1, depending on three module variables. Selecting an annex and setting the permission
// flag fix the mode that most getters branch on; the flag depends on the annex, so the annex must
// be selected first. For the compressive strength under EN, a rule is looked up by unit, mortar
// and shape, its limits are applied and the formula is evaluated. Combinations without a rule fall
// back to the DIN table. The explanation goes into a text buffer of the caller along the way.
const AnnexRecordEC6 *masonryAnnex = nullptr;
// Matters only for an annex whose naDeSwitch is 0; there, zero withholds the EN values.
int masonryAnnexValuesAllowed = 1;
// Nonzero writes formulas as plain text; zero adds the control marks for subscripts and
// superscripts.
std::intptr_t masonryPlainText = 0;

// National means no annex is selected. BareEn means an annex is selected but its values are not
// allowed: the strength then comes from the DIN table, and several other getters return 0.
enum class Mode { National, En, BareEn };

Mode Current_Mode() {
    if (!masonryAnnex) return Mode::National;
    return masonryAnnex->naDeSwitch || masonryAnnexValuesAllowed ? Mode::En : Mode::BareEn;
}

bool Na_De_Set() { return masonryAnnex && masonryAnnex->naDeSwitch; }

// Index order is shared with kStrengthClassValues and with the rows of the strength table, so the
// three have to change together.
const char *const kStrengthClassNames[kMasonryStrengthClasses] = {"2",  "4",  "6",  "8",  "10", "12",
                                                                  "16", "20", "28", "36", "48", "60"};
// The order must match the kMortar constants, because the same index selects the columns of every
// mortar table.
const char *const kMortarGroupNames[kMasonryMortarGroups] = {"I",    "II", "IIa",  "III",
                                                             "IIIa", "DM", "LM21", "LM36"};
const char *const kUnitTypeNames[kMasonryUnitTypes] = {"Mauerziegel", "Kalksandstein", "Leichtbetonstein",
                                                       "Betonstein", "Porenbetonstein"};
const char *const kUnitShapeNames[kMasonryUnitShapes] = {"Hohlblockstein", "Hochlochstein", "Vollstein"};

constexpr double kStrengthClassValues[kMasonryStrengthClasses] = {2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60};

// DIN 1053-100, Tables 4 and 5: f_k by strength class (rows) and mortar group (columns); 0 = no value.
constexpr double kNationalFk[kMasonryStrengthClasses][kMasonryMortarGroups] = {
    {0.9, 1.5, 1.5, 0, 0, 1.8, 1.2, 1.5},     {1.2, 2.2, 2.5, 2.8, 0, 3.4, 2.2, 2.5},
    {1.5, 2.8, 3.1, 3.7, 0, 4.7, 2.2, 2.8},   {1.8, 3.1, 3.7, 4.4, 0, 6.2, 2.5, 3.1},
    {2.2, 3.4, 4.4, 5.0, 0, 6.6, 2.7, 3.3},   {2.5, 3.7, 5.0, 5.6, 6.0, 6.9, 2.8, 3.4},
    {2.8, 4.4, 5.5, 6.6, 7.7, 8.5, 2.8, 3.4}, {3.1, 5.0, 6.0, 7.5, 9.4, 10.0, 2.8, 3.4},
    {0, 5.6, 7.2, 9.4, 11.0, 11.6, 2.8, 3.4}, {0, 0, 0, 11.0, 12.5, 0, 0, 0},
    {0, 0, 0, 12.5, 14.0, 0, 0, 0},           {0, 0, 0, 14.0, 15.5, 0, 0, 0},
};

// Mortar compressive strength f_m of the groups (EN formula only).
constexpr double kEnMortarStrength[kMasonryMortarGroups] = {0, 2.5, 5, 10, 20, 10, 5, 5};
constexpr double kNationalShear[kMasonryMortarGroups] = {0.02, 0.08, 0.18, 0.22, 0.26, 0.22, 0.18, 0.18};
// Differs from the national row only in mortar group I, which has no EN value.
constexpr double kEnShear[kMasonryMortarGroups] = {0, 0.08, 0.18, 0.22, 0.26, 0.22, 0.18, 0.18};
// Multipliers of f_k, not moduli. The EN row below differs for lightweight concrete and aerated
// concrete.
constexpr double kNationalEFactor[kMasonryUnitTypes] = {1100, 950, 1600, 2400, 800};
constexpr double kEnEFactor[kMasonryUnitTypes] = {1100, 950, 950, 2400, 550};
// Tensile strength as a share of the unit's compressive strength, by shape.
constexpr double kNationalTensileRatio[kMasonryUnitShapes] = {0.025, 0.033, 0.04};
constexpr double kEnTensileRatio[kMasonryUnitShapes] = {0.02, 0.026, 0.032};
constexpr double kNationalCreep[kMasonryUnitTypes] = {1.0, 1.5, 2.0, 1.0, 1.5};
constexpr double kEnCreep[kMasonryUnitTypes] = {1.0, 1.5, 2.0, 1.0, 0.5};
// Replaces the general companion value 15 when the annex has naDeSwitch set.
constexpr double kEnCreepCompanionDe[kMasonryUnitTypes] = {15, 12, 10, 15, 20};

// Flexural strengths f_xk1 and f_xk2 (EN 1996-1-1, 3.6.3) by unit type and mortar group.
constexpr double kFxk1[kMasonryUnitTypes][kMasonryMortarGroups] = {
    {0.1, 0.1, 0.1, 0.1, 0.1, 0.15, 0.1, 0.1},      {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},      {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.15, 0.1, 0.1},
};
constexpr double kFxk2[kMasonryUnitTypes][kMasonryMortarGroups] = {
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.15, 0.1, 0.1}, {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0, 0},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0, 0.15},   {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0, 0},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0.1, 0.15},
};

// Positions 8 and 9 both hold 16. They stay separate because the deduction for thin or light
// joints ends at position 8.
constexpr double kUnitWeights[kMasonryDensityClasses] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 16, 18, 20, 22, 24};
constexpr double kUnitTypeCoefficients[kMasonryUnitTypes] = {0.1, 0.1, 0.2, 0.2, 0.25};
// Addressed from outside as rows 17 to 25 and columns 1 to 5; Get_Masonry_Table_Value removes the
// offsets.
constexpr double kTableValues[9][5] = {
    {2.3, 3.1, 3.7, 4.2, 4.7}, {1.3, 1.8, 0, 0, 0},       {0, 1.4, 1.8, 2.2, 2.6},
    {1.0, 1.8, 2.1, 2.6, 3.1}, {1.8, 2.6, 3.1, 3.4, 3.9}, {1.8, 2.6, 3.1, 3.4, 3.9},
    {0, 2.6, 3.1, 3.6, 0},     {0, 2.6, 3.1, 3.6, 0},     {0, 0, 3.7, 4.2, 0},
};

// DIN 1053-100, minimum vertical load of basement walls (kN/m) by wall
// thickness 240, 300, 365, 490 mm and backfill height 1.0 .. 2.5 m.
constexpr double kBasementThickness[4] = {240, 300, 365, 490};
constexpr double kBasementHeight[4] = {1.0, 1.5, 2.0, 2.5};
// Rows follow the thickness and columns the backfill height: 300 mm at 2.0 m gives 30.
constexpr double kBasementLoad[4][4] = {{6, 20, 45, 75}, {3, 15, 30, 50}, {0, 10, 25, 40}, {0, 5, 15, 30}};

// The factor 1.25 turns class 12 into 15. The f_b limits in the rules below are on this scale, so
// a limit of 25 stands for class 20.
double En_Unit_Strength(unsigned s) {
    return s < kMasonryStrengthClasses ? 1.25 * kStrengthClassValues[s] : 0.0;
}

// ---- the text of the strength ----

// Bounded appends into the caller's text of kMasonryTextSize bytes.
class TextSink {
  public:
    // Clearing the buffer first lets Add find the end with strlen. A null text turns every append
    // into a no-op, so callers need no check.
    explicit TextSink(char *text) : text_(text) {
        if (text_) text_[0] = '\0';
    }
    void Add(const char *piece) {
        if (!text_) return;
        // The text is always terminated inside the buffer, so used stays below the size and the
        // subtraction cannot wrap.
        const std::size_t used = std::strlen(text_);
        std::snprintf(text_ + used, kMasonryTextSize - used, "%s", piece);
    }
    // Formats into a local buffer first, so a long piece is cut there and once more at the end of
    // the caller's text.
    template <typename... Args> void Format(const char *format, Args... args) {
        if (!text_) return;
        char piece[kMasonryTextSize];
        std::snprintf(piece, sizeof piece, format, args...);
        Add(piece);
    }

  private:
    char *text_;
};

const char *Opening_Line() {
    return " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n";
}

// Bit flags, since several reasons can apply at once. Bit i selects line i of the table in
// Add_Reasons, so both orders must agree.
enum Reason { kR1 = 1, kR2 = 2, kR3 = 4, kR4 = 8, kR5 = 16, kR6 = 32 };

void Add_Reasons(TextSink &sink, unsigned reasons) {
    static const char *const kLines[6] = {
        " ** Mörtelgruppe I ** \n"_cp,
        " ** Mauerziegel als Hohlblockstein ** \n",
        " ** Leichtbeton- und Betonstein als Hochlochstein ** \n",
        " ** Mauerziegel mit Dünnbettmörtel ** \n"_cp,
        " ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** \n"_cp,
        " ** diese Kombination aus Stein und Mörtel ** \n"_cp,
    };
    for (int i = 0; i < 6; ++i)
        if (reasons & (1u << i)) sink.Add(kLines[i]);
    // Completes the sentence begun by the opening line; without reasons nothing is added.
    if (reasons) sink.Add(" nicht vorgesehen ist.\n");
}

// One parameter set of EN 1996-1-1, Eq. (3.1) with its f_b limits, or none.
struct FkRule {
    // A default-constructed rule means that no formula applies, and then only reasons is read.
    bool found = false;
    double K = 0, alpha = 0, beta = 0;
    bool withBeta = false;
    double fbMin = 0, fbMax = 0; // 0: no limit
    // Marks parameters borrowed from a similar combination; the strength is still computed, but
    // the text says so.
    bool approximate = false;
    unsigned reasons = 0;
};

FkRule Set(double K, double alpha, double beta, double fbMin, double fbMax) {
    FkRule r;
    r.found = true;
    r.K = K;
    r.alpha = alpha;
    r.beta = beta;
    r.withBeta = true;
    r.fbMin = fbMin;
    r.fbMax = fbMax;
    return r;
}

// Leaves f_m out of both the formula and its text. A beta of 0 alone would give the same number
// but would still print the mortar term.
FkRule Set_Without_Beta(double K, double alpha, double fbMin, double fbMax) {
    FkRule r = Set(K, alpha, 0, fbMin, fbMax);
    r.withBeta = false;
    return r;
}

// With reasons 0 the DIN table is used without any explanation of why the formula does not apply.
FkRule None(unsigned reasons) {
    FkRule r;
    r.reasons = reasons;
    return r;
}

// Changes no parameters, so the numeric result equals that of the borrowed rule.
FkRule Approximate(FkRule r, unsigned reasons) {
    r.approximate = true;
    r.reasons = reasons;
    return r;
}

// H(Ka, Kb) of the German annex: by f_b below 10 and from 10 on.
FkRule H(double fb, double Ka, double Kb, double fbMin, double fbMax) {
    // The choice uses the unit strength before its limits are applied: class 6 (7.5) takes Ka,
    // class 8 (10) already takes Kb.
    return fb < 10 ? Set(Ka, 0.605, 0.189, fbMin, fbMax) : Set(Kb, 0.585, 0.162, fbMin, fbMax);
}
// The exponents of the upper branch of H, used here for every unit strength.
FkRule S95(double fbMin, double fbMax) { return Set(0.95, 0.585, 0.162, fbMin, fbMax); }
FkRule S79(double fbMin, double fbMax) { return Set(0.79, 0.585, 0.162, fbMin, fbMax); }

// Lightweight mortars, alike for clay and calcium-silicate units.
FkRule Lightweight_Mortar_Rule(unsigned m, double fb) {
    // Classes 2 and 4 (2.5 and 5) take 0.74, higher ones 0.81.
    if (m == kMortarLM21) return Set_Without_Beta(fb < 7.5 ? 0.74 : 0.81, 0.459, 0, 15);
    // Class 2 takes 0.85, class 4 takes 1.0 because 5 is not below 5, and class 6 upwards takes
    // 1.05.
    return Set_Without_Beta(fb < 5 ? 0.85 : (fb < 7.5 ? 1.0 : 1.05), 0.459, 0, 10);
}

FkRule Clay_Rule(unsigned s, unsigned m, unsigned h, int sub, double fb) {
    if (m == kMortarI) return None(h == kShapeHollowBlock ? kR1 | kR2 | kR6 : kR1);
    if (m == kMortarLM21 || m == kMortarLM36) return Lightweight_Mortar_Rule(m, fb);
    if (m == kMortarDM && sub == 14) {
        // One K per strength class, indexed by s, which Find_Fk_Rule has already checked.
        static constexpr double kK[kMasonryStrengthClasses] = {0.75, 0.75, 0.75, 0.73, 0.71, 0.70,
                                                               0.68, 0.66, 0.66, 0.66, 0.66, 0.66};
        return Set_Without_Beta(kK[s], 0.70, 7.5, 25);
    }
    // Thin-bed mortar counts as group III here so that it gets parameters to borrow.
    const bool group3 = m == kMortarIII || m == kMortarIIIa || m == kMortarDM;
    // Kinds with parameters meant for them. Others use the general branches, and for hollow and
    // perforated units the result is then marked approximate.
    const bool known = sub == 2 || sub == 3 || sub == 4 || sub == 5 || sub == 38;
    FkRule r;
    if (h == kShapeSolid) {
        if (sub == 2 || sub == 3)
            r = group3 ? S95(5, 60) : S95(5, 25);
        else if (sub == 4 || sub == 5)
            r = S95(5, 15);
        else if (sub == 38)
            r = S95(10, 25);
        else
            r = group3 ? S95(0, 60) : S95(0, 45);
    } else {
        // Units that are not solid: K depends on the mortar group and, through H, on the unit
        // strength.
        if (sub == 4 || sub == 5) {
            if (m == kMortarII)
                r = H(fb, 0.54, 0.55, 5, 15);
            else if (m == kMortarIIa)
                r = H(fb, 0.54, 0.63, 5, 15);
            else
                r = H(fb, 0.56, 0.63, 5, 15);
        } else if (sub == 38) {
            r = S79(10, 25);
        } else if (m == kMortarII) {
            r = H(fb, 0.68, 0.69, 5, 25);
        } else if (m == kMortarIIa) {
            r = H(fb, 0.68, 0.79, 5, 25);
        } else {
            // The upper limit 0 means that strong units are not capped, unlike the II and IIa
            // branches above.
            r = H(fb, 0.70, 0.79, 5, 0);
        }
    }
    // Must come before the two tests on known, since thin-bed mortar is approximate even for known
    // kinds.
    if (m == kMortarDM) return Approximate(r, h == kShapeHollowBlock ? kR2 | kR4 | kR6 : kR4 | kR6);
    if (!known && h == kShapeHollowBlock) return Approximate(r, kR2 | kR6);
    if (!known && h == kShapePerforated) return Approximate(r, 0);
    return r;
}

FkRule Calcium_Silicate_Rule(unsigned m, unsigned h, int sub, double fb) {
    if (m == kMortarI) return None(kR1);
    if (m == kMortarLM21 || m == kMortarLM36) return Lightweight_Mortar_Rule(m, fb);
    if (m == kMortarDM) {
        // Both sets serve twice: exactly for kinds 5 and 6, and as the nearest match for kinds
        // without their own set.
        const FkRule s5 = Set_Without_Beta(0.8, 0.8, 0, 45), s6 = Set_Without_Beta(1.15, 0.585, 0, 25);
        if (sub == 5) return s5;
        if (sub == 6) return s6;
        if (sub == 7) return Set_Without_Beta(1.7, 0.63, 0, 35);
        // Solid units borrow the set of kind 5 without a reason, other shapes that of kind 6 with
        // the general reason.
        return h == kShapeSolid ? Approximate(s5, 0) : Approximate(s6, kR6);
    }
    if (h == kShapeSolid) return m == kMortarIII || m == kMortarIIIa ? S95(0, 60) : S95(0, 45);
    if (m == kMortarII) return H(fb, 0.68, 0.69, 5, 25);
    if (m == kMortarIIa) return H(fb, 0.68, 0.79, 5, 25);
    return H(fb, 0.70, 0.79, 5, 0);
}

FkRule Concrete_Unit_Rule(unsigned u, unsigned m, unsigned h, int sub, double fb) {
    const bool perforated = h == kShapePerforated;
    if (m == kMortarI) return None(perforated ? kR1 | kR3 | kR6 : kR1);
    if (m == kMortarDM) return None(perforated ? kR3 | kR5 | kR6 : kR5 | kR6);
    if (m == kMortarLM21) return Set_Without_Beta(0.79, 0.66, 0, 10);
    if (m == kMortarLM36) return Set_Without_Beta(0.79, 0.66, 0, 15);
    // The cap on unit strength rises with the mortar: 7.5 for II, 15 for IIa and 30 for III and
    // IIIa. With group II, class 12 (15) is therefore calculated with 7.5.
    const double fbMax = m == kMortarII ? 7.5 : (m == kMortarIIa ? 15 : 30);
    const bool group3 = m == kMortarIII || m == kMortarIIIa;
    if (h != kShapeSolid) {
        const FkRule r = Set(0.74, 0.63, 0.1, 0, fbMax);
        // Only kind 0 matches this set exactly; any other kind uses the same numbers marked
        // approximate.
        if (sub == 0) return r;
        return Approximate(r, perforated ? kR3 | kR6 : 0);
    }
    // The general set for solid units, exact for lightweight concrete of kinds 1 and 2 and the
    // fallback for whatever the tests below do not catch.
    const FkRule other = Set(0.67, 0.74, 0.13, 0, fbMax);
    if (u == kUnitLightweightConcrete) {
        if (sub == 1 || sub == 2) return other;
        // The mortar group changes only the K for unit strengths below 10, 0.70 against 0.68; from
        // 10 on both use 0.79.
        if (sub == 3 || sub == 4) return group3 ? H(fb, 0.70, 0.79, 0, fbMax) : H(fb, 0.68, 0.79, 0, fbMax);
    } else if (sub == 3 || sub == 4) {
        return S95(0, fbMax);
    }
    return Approximate(other, 0);
}

FkRule Aerated_Rule(unsigned m, unsigned h, double fb) {
    // Solid units in thin-bed mortar are the one combination with a formula. Class 2 gives 0.9 *
    // 2.5^0.76 = 1.81, class 4 gives 0.9 * 5^0.75 = 3.01.
    if (h == kShapeSolid && m == kMortarDM) return Set_Without_Beta(0.9, fb < 5 ? 0.76 : 0.75, 0, 10);
    return None(m == kMortarI ? kR1 | kR6 : kR6);
}

FkRule Find_Fk_Rule(unsigned s, unsigned m, unsigned u, unsigned h, int sub, double fb) {
    // Checked before the dispatch because the rule functions index tables with s. No reason is
    // attached, so an invalid index adds no reason lines.
    if (s >= kMasonryStrengthClasses || m >= kMasonryMortarGroups || h >= kMasonryUnitShapes) return None(0);
    if (sub == 39) sub = 14; // a product kind that takes the rules of kind 14
    switch (u) {
    case kUnitClay:
        return Clay_Rule(s, m, h, sub, fb);
    case kUnitCalciumSilicate:
        return Calcium_Silicate_Rule(m, h, sub, fb);
    case kUnitLightweightConcrete:
    case kUnitConcrete:
        return Concrete_Unit_Rule(u, m, h, sub, fb);
    case kUnitAerated:
        return Aerated_Rule(m, h, fb);
    default:
        return None(0);
    }
}

// The class whose EN unit strength equals the limit, or null.
const char *Class_With_En_Strength(double fbk) {
    // Maps a limit back to a class name: 15 gives "12". The tolerance absorbs floating-point error
    // in the product with 1.25.
    for (unsigned s = 0; s < kMasonryStrengthClasses; ++s)
        if (std::fabs(En_Unit_Strength(s) - fbk) < 1e-9) return kStrengthClassNames[s];
    return nullptr;
}

// K and fbk come in separately because they are the values actually used, after the reductions and
// limits, whereas the rule still holds the unmodified ones.
void Add_Formula_Text(TextSink &sink, const FkRule &rule, double K, double fk, double fbk, double fm) {
    const bool plain = masonryPlainText != 0;
    // Shared prefix of the marked-up factors; the plain form writes a star instead.
    const char *dot = "╬/.╬r"_cp;
    sink.Add(plain ? " fk = K" : " f╬\\k╬r = K"_cp);
    if (plain)
        sink.Add("*fbk^║"_cp);
    else
        sink.Format("%sf╬\\bk╬r╬/║╬r"_cp, dot);
    if (rule.withBeta) {
        if (plain)
            sink.Add("*fm^╗"_cp);
        else
            sink.Format("%sf╬\\m╬r╬/╗╬r"_cp, dot);
    }
    sink.Format(" = %.2lf MN/m², K = %.2lf"_cp, fk, K);
    sink.Format(plain ? ", ║ = %.3lf, fbk = %.2lf MN/m²"_cp : ", ║ = %.3lf, f╬\\bk╬r = %.2lf MN/m²"_cp,
                rule.alpha, fbk);
    if (rule.withBeta)
        sink.Format(plain ? ", ╗ = %.3lf, fm = %.2lf MN/m²"_cp : ", ╗ = %.3lf, f╬\\m╬r = %.2lf MN/m²"_cp,
                    rule.beta, fm);
    sink.Add("\n");
}

// Takes the unit strength before limiting, as the limited value could never lie outside the range.
// Below the minimum it writes a warning, above the maximum only a hint.
void Add_Limit_Note(TextSink &sink, unsigned s, const FkRule &rule, double fb) {
    const bool plain = masonryPlainText != 0;
    if (rule.fbMin > 0 && fb < rule.fbMin) {
        // A limit that corresponds to no class gets no note, although the calculation still
        // applies it.
        if (const char *limitClass = Class_With_En_Strength(rule.fbMin))
            sink.Format(
                plain
                    ? " Achtung: fbk(SFK %s) = %.2lf MN/m² < min fbk(SFK %s) = %.2lf MN/m² !!\n"_cp
                    : " Achtung: f╬\\bk╬r(SFK %s) = %.2lf MN/m² < min f╬\\bk╬r(SFK %s) = %.2lf MN/m² !!\n"_cp,
                kStrengthClassNames[s], fb, limitClass, rule.fbMin);
    } else if (rule.fbMax > 0 && fb > rule.fbMax) {
        // Class 28 against a maximum of 25 compares 35 with 25 and names class 20 as the limit.
        if (const char *limitClass = Class_With_En_Strength(rule.fbMax))
            sink.Format(
                plain ? " Hinweis: fbk(SFK %s) = %.2lf MN/m² > max fbk(SFK %s) = %.2lf MN/m²\n"_cp
                      : " Hinweis: f╬\\bk╬r(SFK %s) = %.2lf MN/m² > max f╬\\bk╬r(SFK %s) = %.2lf MN/m²\n"_cp,
                kStrengthClassNames[s], fb, limitClass, rule.fbMax);
    }
}

// The DIN 1053-100 table in place of EN 1996, its exceptions applied first.
double Table_Fallback(unsigned s, unsigned m, unsigned u, unsigned h, TextSink &sink, int *tableUsed) {
    if (s >= kMasonryStrengthClasses || m >= kMasonryMortarGroups) return 0.0;
    // The test for an empty entry follows the exceptions. Class 36 with thin-bed mortar holds 0
    // itself, but for clay units it takes 11.0 from group III.
    const double v = Adjust_Masonry_Table_Strength(s, m, u, kNationalFk[s][m], h);
    if (v <= 0.001) return 0.0;
    sink.Add(" Die Druckfestigkeit wird daher DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen.\n");
    // Set only when a value was really taken, so the caller can tell a table value from a result
    // of 0.
    if (tableUsed) *tableUsed = 1;
    return v;
}

} // namespace

const AnnexRecordEC6 *Select_Masonry_Annex(int standardCode) {
    // Any other standard code drops the annex and so switches the module to the national tables.
    // The permission flag keeps its old value, so it has to be set again afterwards.
    masonryAnnex = standardCode == kMasonryStandardEn1996 ? Get_Active_EC6_Annex() : nullptr;
    return masonryAnnex;
}

const AnnexRecordEC6 *Get_Masonry_Annex() { return masonryAnnex; }

int Allow_Masonry_Annex_Values(int flag) {
    // Without an annex, or with naDeSwitch set, the request is overridden with 1. The return value
    // is the flag in force, which can differ from the one passed in.
    masonryAnnexValuesAllowed = !masonryAnnex || masonryAnnex->naDeSwitch ? 1 : flag;
    return masonryAnnexValuesAllowed;
}

void Set_Masonry_Plain_Text(std::intptr_t value) { masonryPlainText = value; }

// Restores the start values, which select the DIN 1053-100 tables and marked-up text.
void Reset_Masonry_State() {
    masonryAnnex = nullptr;
    masonryAnnexValuesAllowed = 1;
    masonryPlainText = 0;
}

// The index is unsigned, so a negative number from a caller becomes a large one and ends in the
// range check, as in the name functions below.
const char *Get_Masonry_Strength_Class_Name(unsigned i) {
    return i < kMasonryStrengthClasses ? kStrengthClassNames[i] : "";
}
const char *Get_Masonry_Mortar_Group_Name(unsigned i) {
    return i < kMasonryMortarGroups ? kMortarGroupNames[i] : "";
}
const char *Get_Masonry_Unit_Type_Name(unsigned i) { return i < kMasonryUnitTypes ? kUnitTypeNames[i] : ""; }
const char *Get_Masonry_Unit_Shape_Name(unsigned i) {
    return i < kMasonryUnitShapes ? kUnitShapeNames[i] : "";
}

// Returns x unchanged wherever no exception applies, including for indices out of range.
double Adjust_Masonry_Table_Strength(unsigned s, unsigned m, unsigned u, double x, unsigned h) {
    if (s >= kMasonryStrengthClasses || m >= kMasonryMortarGroups || u >= kMasonryUnitTypes) return x;
    if (m == kMortarDM) {
        // Thin-bed mortar takes the value of group III, except for solid calcium-silicate and aerated units.
        if ((u == kUnitCalciumSilicate || u == kUnitAerated) && h == kShapeSolid) return x;
        // Ignores x altogether and reads the group III column of the same class.
        return kNationalFk[s][kMortarIII];
    }
    if (m == kMortarLM21 || m == kMortarLM36) {
        // s is an index, so 1 means class 4: the general values 2.2 and 2.5 drop to 1.5 and 2.2.
        if (s == 1 && (u == kUnitClay || u == kUnitCalciumSilicate)) return m == kMortarLM21 ? 1.5 : 2.2;
        // Class 2 in clay: lowers the LM36 value from 1.5 to 1.2; LM21 already has 1.2.
        if (s == 0 && u == kUnitClay) return 1.2;
    }
    return x;
}

// Returns f_k in MN/m2, or 0 when neither a formula nor a table entry applies. Both text and
// tableUsed may be null.
double Get_Masonry_Strength_Fk(unsigned s, unsigned m, unsigned u, unsigned h, int sub, int halve, int joint,
                               char *text, int *tableUsed) {
    TextSink sink(text);
    // Cleared up front, so it stays 0 on every path except the fallback to the DIN table. The
    // direct use of that table in national mode does not set it.
    if (tableUsed) *tableUsed = 0;
    const Mode mode = Current_Mode();
    if (mode == Mode::National) {
        if (s >= kMasonryStrengthClasses || m >= kMasonryMortarGroups) return 0.0;
        const double x = kNationalFk[s][m];
        // Exceptions are applied to filled entries only; an empty one is returned as 0.
        return x > 0.001 ? Adjust_Masonry_Table_Strength(s, m, u, x, h) : x;
    }
    if (mode == Mode::BareEn) {
        sink.Add(Opening_Line());
        sink.Add(" kein entsprechender nationaler Anhang vorgegeben ist.\n");
        return Table_Fallback(s, m, u, h, sink, tableUsed);
    }
    const double fb = En_Unit_Strength(s);
    // An index out of range gives 0 here, and the rule lookup then rejects it, so this 0 never
    // enters the formula.
    const double fm = m < kMasonryMortarGroups ? kEnMortarStrength[m] : 0.0;
    const FkRule rule = Find_Fk_Rule(s, m, u, h, sub, fb);
    if (!rule.found) {
        if (rule.reasons) {
            sink.Add(Opening_Line());
            Add_Reasons(sink, rule.reasons);
        }
        return Table_Fallback(s, m, u, h, sink, tableUsed);
    }
    double K = rule.K;
    // Independent of the joint reduction below: with both in force, K falls to 0.4 of its value.
    if (halve) K *= 0.5;
    if (joint && m <= kMortarIIIa) K *= 0.8; // EN 1996-1-1, 3.6.1.2 (4): longitudinal joint
    // fb is kept as it was, because the limit note has to compare the original strength with the
    // limits.
    double fbk = fb;
    if (rule.fbMin > 0) fbk = std::max(fbk, rule.fbMin);
    // Class 12 solid clay units in mortar IIa with kind 0 stay at 15, below the cap of 45. With K
    // = 0.95 and f_m = 5 the formula gives 0.95 * 4.875 * 1.298 = 6.01.
    if (rule.fbMax > 0) fbk = std::min(fbk, rule.fbMax);
    // EN 1996-1-1, Eq. (3.1) and (3.2): f_k = K f_b^alpha f_m^beta, or K f_b^alpha for thin-bed and
    // lightweight mortar.
    const double fk = rule.withBeta ? K * std::pow(fbk, rule.alpha) * std::pow(fm, rule.beta)
                                    : K * std::pow(fbk, rule.alpha);
    // The explanation comes ahead of the formula, so the reader learns first that the parameters
    // are borrowed.
    if (rule.approximate) {
        sink.Add(Opening_Line());
        Add_Reasons(sink, rule.reasons);
        sink.Add(" Es werden ähnliche Festigkeiten verwendet.\n"_cp);
    }
    sink.Add(" Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"_cp);
    Add_Formula_Text(sink, rule, K, fk, fbk, fm);
    Add_Limit_Note(sink, s, rule, fb);
    return fk;
}

// Class 12 gives 12 in national mode, 15 under EN and 0 when the annex values are withheld.
double Get_Masonry_Unit_Strength(unsigned s) {
    if (s >= kMasonryStrengthClasses) return 0.0;
    switch (Current_Mode()) {
    case Mode::National:
        return kStrengthClassValues[s];
    case Mode::En:
        return En_Unit_Strength(s);
    default:
        return 0.0;
    }
}

double Get_Masonry_Shear_Strength(unsigned m) {
    if (m >= kMasonryMortarGroups) return 0.0;
    switch (Current_Mode()) {
    case Mode::National:
        return kNationalShear[m];
    case Mode::En:
        return kEnShear[m];
    default:
        return 0.0;
    }
}

double Get_Masonry_Flexural_Strength_Parallel(unsigned u, unsigned m) {
    // Values exist only for an annex with naDeSwitch off. The permission flag is not consulted
    // here, unlike in the getters that go through Current_Mode.
    if (!masonryAnnex || masonryAnnex->naDeSwitch || u >= kMasonryUnitTypes || m >= kMasonryMortarGroups)
        return 0.0;
    return kFxk1[u][m];
}

double Get_Masonry_Flexural_Strength_Perpendicular(unsigned u, unsigned m) {
    // Same conditions as for the parallel direction.
    if (!masonryAnnex || masonryAnnex->naDeSwitch || u >= kMasonryUnitTypes || m >= kMasonryMortarGroups)
        return 0.0;
    return kFxk2[u][m];
}

double Get_Masonry_Unit_Tensile_Strength(unsigned h, double fbk, unsigned u) {
    if (h >= kMasonryUnitShapes) return 0.0;
    switch (Current_Mode()) {
    case Mode::National:
        return kNationalTensileRatio[h] * fbk;
    case Mode::En:
        // Aerated units follow a curve instead of a fixed ratio, so the shape has no influence:
        // fbk = 5 gives 0.328 / (0.447 + 0.7) = 0.286.
        if (u == kUnitAerated) return 0.0656 * fbk / (std::sqrt(0.04 * fbk) + 0.7);
        return kEnTensileRatio[h] * fbk;
    default:
        return 0.0;
    }
}

double Get_Masonry_E_Modulus(double fk, unsigned u) {
    if (u >= kMasonryUnitTypes) return 0.0;
    switch (Current_Mode()) {
    case Mode::National:
        // The result has the unit of fk: clay with fk = 5 gives 5500.
        return kNationalEFactor[u] * fk;
    case Mode::En:
        return kEnEFactor[u] * fk;
    default:
        return 0.0;
    }
}

// Returns the creep value and writes the second value through companion, which may be null. An
// unknown unit type gives 0 for both.
double Get_Masonry_Creep_Values(unsigned u, unsigned m, double *companion) {
    double creep = 0.0, second = 0.0;
    if (u < kMasonryUnitTypes) {
        const Mode mode = Current_Mode();
        if (mode == Mode::National) {
            creep = kNationalCreep[u];
            second = 10;
        } else {
            // Applies in BareEn mode too, where the strength and stiffness getters return 0.
            creep = kEnCreep[u];
            second = 15;
            if (mode == Mode::En && Na_De_Set()) {
                second = kEnCreepCompanionDe[u];
                // The only case in which the mortar matters: clay in lightweight mortar overrides
                // both table values.
                if (u == kUnitClay && (m == kMortarLM21 || m == kMortarLM36)) {
                    creep = 2.0;
                    second = 10;
                }
            }
        }
    }
    if (companion) *companion = second;
    return creep;
}

double Get_Masonry_K0_Factor(double area) {
    if (Current_Mode() == Mode::National) return 1.25;
    // The factor exceeds 1 only for areas below 0.1, where 3 * 0.1 + 0.7 reaches 1: an area of
    // 0.05 gives 1 / 0.85 = 1.18. An area of practically zero counts as not given and yields 1.
    return area > 0.001 ? std::max(1.0 / (3.0 * area + 0.7), 1.0) : 1.0;
}

double Get_Masonry_Partial_Factor(int index, double given) {
    // An index above 2 stands for a value supplied by the caller, which is passed through
    // unchecked.
    if (index > 2) return given;
    // A negative index asks for the serviceability factor, which is 1 without an annex.
    if (index < 0) return masonryAnnex ? masonryAnnex->gammaMSls : 1.0;
    static constexpr double kDefaults[3] = {1.5, 1.3, 1.2};
    return masonryAnnex ? masonryAnnex->gammaMUls[index] : kDefaults[index];
}

double Get_Masonry_Reduction_Factor(int index, double given) {
    if (index > 2) return given;
    if (index < 0) return 0.0;
    // The reduction to 0.85 applies to index 0 only, and only without an annex or with naDeSwitch
    // set.
    if (!masonryAnnex || masonryAnnex->naDeSwitch) return index == 0 ? 0.85 : 1.0;
    return 1.0;
}

double Get_Masonry_Unit_Weight(unsigned densityClass, unsigned m) {
    if (densityClass >= kMasonryDensityClasses) return 0.0;
    const bool lighterJoints = m == kMortarDM || m == kMortarLM21 || m == kMortarLM36;
    // Position 8 with thin-bed mortar gives 16 - 1 = 15, while position 9 stays at 16.
    return kUnitWeights[densityClass] - (lighterJoints && densityClass <= 8 ? 1.0 : 0.0);
}

double Get_Masonry_Unit_Type_Coefficient(unsigned u) {
    return u < kMasonryUnitTypes ? kUnitTypeCoefficients[u] : 0.0;
}

double Get_Masonry_Table_Value(int row, int column) {
    // Row and column keep the caller's numbering: row 17, column 2 is the first line's second
    // value, 3.1.
    if (row < 17 || row > 25 || column < 1 || column > 5) return 0.0;
    return kTableValues[row - 17][column - 1];
}

// Interpolates in two directions: first over the backfill height for the two neighbouring
// thicknesses, then between those results over the thickness.
double Get_Basement_Wall_Min_Load(double d, double he) {
    // Heights are held within 1.0 to 2.5 m, so the table is never extrapolated and column + 1
    // stays a valid index.
    if (he < 1.001) he = 1.0;
    if (he >= 2.501) he = 2.5;
    const int column = he < 1.501 ? 0 : (he < 2.001 ? 1 : 2);
    // The same limit for the thickness, 240 to 490 mm; row + 1 is then at most 3.
    if (d < 240.001) d = 240.0;
    if (d >= 490.001) d = 490.0;
    const int row = d < 300.001 ? 0 : (d < 365.001 ? 1 : 2);
    // Loads at the wanted height, for the thinner wall in element 0 and the thicker one in element
    // 1.
    double along[2];
    for (int k = 0; k < 2; ++k)
        Interpolate_Linear_Checked(kBasementHeight[column], kBasementLoad[row + k][column],
                                   kBasementHeight[column + 1], kBasementLoad[row + k][column + 1], he,
                                   &along[k]);
    double load = 0.0;
    // For d = 270 and he = 1.25 the two loads are 13 and 9, halfway between 6 and 20 and between 3
    // and 15, and the result is 11.
    Interpolate_Linear_Checked(kBasementThickness[row], along[0], kBasementThickness[row + 1], along[1], d,
                               &load);
    return load;
}
