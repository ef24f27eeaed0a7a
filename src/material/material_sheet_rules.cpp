// The material sheet's options, class mappers and the rules it applies.
#include "material/material_sheet_rules.h"

#include "foundation/text.h"
#include "foundation/version.h"
#include "host/base/cp850.h"
#include "host/env.h"
#include "material/creep.h"
#include "material/stbmat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Takes the decisions behind the material sheet as plain functions over values, with the norm
// list's position steering nearly all of them. While the user chooses, the list builders and the
// dimming test say what is offered, and the replacement and glass-fibre rules correct a choice in
// place and return 1 with a message. On OK the choice is checked first, then stored into the
// MaterialSet, which is derived last. The free-material functions run as start, update and accept.
// Four file-level ints hold the options that outlive a call.
int creepShrinkOption = 1;
int exposureOption = 1;

} // namespace

int Set_Material_Sheet_Options(int creepShrink, int exposure) {
    creepShrinkOption = creepShrink;
    exposureOption = exposure;
    return exposure;
}

int Get_Creep_Shrink_Option() { return creepShrinkOption; }
int Get_Exposure_Option() { return exposureOption; }

void Reset_Material_Sheet_Options() {
    creepShrinkOption = 1;
    exposureOption = 1;
    // The compute options are declared further down in this source, so they are reset through
    // their own function.
    Reset_Free_Material_Options();
}

// An old grade survives the round trip (1 to 7 to 1), but a newer class can lose detail: 8 goes to
// 1 and comes back as 7. No index is refused: toOld sends everything from 12 up, the free class 30
// included, to 4, and the other direction sends whatever is outside 0..3 to 12.
int Map_Concrete_Class_Old_New(int toOld, int classIndex) {
    if (toOld) {
        if (classIndex < 7) return 0;   // B15
        if (classIndex <= 8) return 1;  // B25
        if (classIndex == 9) return 2;  // B35
        if (classIndex <= 11) return 3; // B45
        return 4;                       // B55
    }
    switch (classIndex) {
    case 0:
        return 5; // C12/15
    case 1:
        return 7; // C20/25
    case 2:
        return 9; // C30/37
    case 3:
        return 10; // C35/45
    default:
        return 12; // C45/55
    }
}

// With toOld the index is not looked at. In the other direction only 2 gives 4, so 2 is the one
// old steel that survives a round trip.
int Map_Steel_Class_Old_New(int toOld, int steelIndex) {
    if (toOld) return 2;
    return steelIndex == 2 ? 4 : 3;
}

// ---- the sheet's rules without the sheet ----

namespace {

// Both tables are indexed by position and must stay in step. Positions 1, 2 and 5 share code 1,
// and 2 and 5 also share edition 0, so code and edition together still cannot identify a position;
// the dinFb102 flag separates those two.
constexpr int kNormCodes[kMaterialNormPositions] = {0, 1, 1, 3, 4, 1, 21};
constexpr int kNormEditions[kMaterialNormPositions] = {1, 1, 0, 0, 0, 0, 0};
constexpr int kGlassFibre = 5, kLatticeGirder = 6, kB500A = 3;
// Lies just above the last listed class 29, so range tests that end at 29 or below leave the free
// class out.
constexpr int kFreeConcrete = 30;

bool Valid_Position(int position) { return position >= 0 && position < kMaterialNormPositions; }
// Looks at the index alone, so the free class does not count here whatever its f_ck.
bool High_Strength(int classIndex) { return classIndex >= 14 && classIndex <= 19; }

// A null message or a size of 0 writes nothing, so a caller may ask for the replacement alone.
// Longer text is cut to fit with its terminator. The format may hold one %s at most, as there is a
// single argument.
void Format_Message(char *message, int size, const char *format, const char *suggestion) {
    if (message && size > 0) std::snprintf(message, static_cast<std::size_t>(size), format, suggestion);
}

// The text goes in as the argument, not as the format, so a percent sign in it would be copied
// literally.
void Copy_Message(char *message, int size, const char *text) { Format_Message(message, size, "%s", text); }

} // namespace

// The result outside the list is -1 because 0 is already the code of position 0.
int Get_Material_Norm_Code(int position) { return Valid_Position(position) ? kNormCodes[position] : -1; }

int Get_Material_Norm_Edition(int position) { return Valid_Position(position) ? kNormEditions[position] : 0; }

// Reverses Set_Material_Norm_Flags. Positions 1 and 5 leave all four standard flags at 0, so only
// the edition switch tells them apart: 0 gives 5, another value gives 1. If several flags were
// set, the first one tested would win.
int Find_Material_Norm_Position(const MaterialSet *set, int editionSwitch) {
    if (!set || set->newStandards == 0) return 0;
    if (set->dinFb102) return 2;
    if (set->onormB4700) return 3;
    if (set->en1992Part1) return 4;
    if (set->en1992Part2) return 6;
    return editionSwitch == 0 ? 5 : 1;
}

// Writes all five fields on every valid call, which clears the flag of the former position and
// leaves at most one set. An invalid position leaves the set as it was.
void Set_Material_Norm_Flags(MaterialSet *set, int position) {
    if (!set || !Valid_Position(position)) return;
    set->newStandards = position == 0 ? 0 : 1;
    set->dinFb102 = position == 2;
    set->onormB4700 = position == 3;
    set->en1992Part1 = position == 4;
    set->en1992Part2 = position == 6;
}

// Store_Material_Sheet_Values asks this before it keeps the lightweight flag, so a flag left from
// another norm or class is dropped there.
int Is_Lightweight_Allowed(int position, int classIndex) {
    const bool norm = position == 1 || position == 4 || position == 5;
    return norm && ((classIndex >= 5 && classIndex <= 17) || classIndex == kFreeConcrete) ? 1 : 0;
}

const char *Get_Material_Sheet_Concrete_Name(int classIndex, int lightweight) {
    if (classIndex == kFreeConcrete) return " frei";
    // Outside 5..17 the flag has no effect: class 18 gets its ordinary name even when lightweight
    // is set.
    if (lightweight && classIndex >= 5 && classIndex <= 17) return Get_Lightweight_Class_Name(classIndex);
    return Get_Concrete_Class_Name(classIndex);
}

const char *Get_Material_Sheet_Steel_Name(int steelIndex) {
    return steelIndex == kSteelFreeClass ? " frei" : Get_Steel_Class_Name(steelIndex, 0);
}

double Get_Material_Sheet_Alpha_Cc(int position, double kept) {
    if (position == 0 || position == 3) return 1.0;
    if (position == 4 || position == 6) return 0.0; // the annex gives it
    // Of the list's positions only 1, 2 and 5 get here. A kept 0.85 stays, 1.2 becomes 1.0, and
    // anything below 0.001, negative values included, becomes exactly 0.0.
    if (kept < 0.001) return 0.0;
    return kept > 1.0 ? 1.0 : kept;
}

// Counts past the capacity but writes only within it. A call with null classes therefore gives the
// size needed, for example 31 with normChoice 1 and position 1, and a call with a buffer gives the
// number written.
int Build_Material_Sheet_Concrete_List(int normChoice, int position, int *classes, int capacity) {
    int count = 0;
    const auto add = [&](int c) {
        if (classes && count < capacity) classes[count] = c;
        ++count;
    };
    const int last = normChoice == 0 ? 4 : 29;
    for (int c = 0; c <= last; ++c)
        add(c);
    if (normChoice != 0 && position != 0) add(kFreeConcrete);
    return classes ? std::min(count, capacity) : count;
}

// Counts as the concrete list does: 3 old steels, or under a newer position 10 entries with
// normChoice 1 and 14 with normChoice 2. Rows are not class indices: with normChoice 1, row 7
// holds class 11.
int Build_Material_Sheet_Steel_List(int normChoice, int position, int *classes, int capacity) {
    int count = 0;
    const auto add = [&](int c) {
        if (classes && count < capacity) classes[count] = c;
        ++count;
    };
    if (normChoice == 0) {
        for (int c = 0; c <= 2; ++c)
            add(c);
    } else {
        for (int c = 0; c <= kLatticeGirder; ++c)
            add(c);
        if (normChoice == 2)
            for (int c = 7; c <= 10; ++c)
                add(c); // B550A .. B600B
        add(11);
        add(12);
        if (position != 0) add(kSteelFreeClass);
    }
    return classes ? std::min(count, capacity) : count;
}

int Is_Material_Sheet_Entry_Dimmed(int position, int isSteel, int classIndex) {
    const bool old = isSteel ? classIndex >= 0 && classIndex <= 2 : classIndex >= 0 && classIndex <= 4;
    const bool austrian =
        isSteel ? classIndex == 11 || classIndex == 12 : classIndex >= 20 && classIndex <= 29;
    // Old grades are settled first, so the position 0 test below meets only newer classes, the
    // free one included. Class 20 is then dimmed under position 4 but not under 3, while class 9
    // is plain under both.
    if (old) return position != 0;
    if (position == 0) return 1; // every newer class
    return austrian && position != 3 ? 1 : 0;
}

void Get_Material_Sheet_Factors(int position, int situation, int classIndex, double freeFck,
                                double keptGammaC, double keptGammaS, const AnnexRecordEC2 *annex,
                                double *gammaC, double *gammaS) {
    // Starting from the kept factors lets every situation other than 0 and 1 pass them through
    // unchanged, except under position 0.
    double gc = keptGammaC, gs = keptGammaS;
    if (position == 0) {
        gc = gs = 1.0;
    } else if (situation == 0 || situation == 1) {
        const double fck = classIndex <= 4               ? 12.0
                           : classIndex == kFreeConcrete ? freeFck
                                                         : Get_Concrete_Fck(1, classIndex);
        // gc and gs go in holding the kept values, so a factor this call did not set would stay as
        // kept.
        Get_Partial_Factors_By_Kind(Get_Material_Norm_Code(position), fck, situation, &gc, &gs, annex);
    }
    if (gammaC) *gammaC = gc;
    if (gammaS) *gammaS = gs;
}

void Renew_Material_Sheet_Creep(MaterialSheetValues *v, double fcm, double fck) {
    if (!v || !v->creepBox) return;
    // The creep and shrinkage calls below take no norm argument, so the standard code has to be
    // set before them.
    Set_Creep_Standard_Code(Get_Material_Norm_Code(v->choice.position));
    // h0 is 2A/u: a section of 30 by 50 cm has 1500 and 160, giving 18.75, passed on below as
    // 187.5 mm. A given value is not overwritten, and one filled in here counts as given on later
    // calls. The perimeter test prevents a division by zero.
    if (v->notionalSize < 0.001 && v->perimeter > 0.001)
        v->notionalSize = 2.0 * v->sectionArea / v->perimeter;
    // h0 in cm to mm; the final values at 70 years.
    if (v->calcCreep)
        v->creepCoefficient =
            Compute_Creep_Coefficient(v->relativeHumidity, v->cementClass, 10.0 * v->notionalSize,
                                      std::min(v->loadingAge, kCreepAgeLimit), kCreepAgeLimit, fcm, nullptr) *
            v->creepRatio;
    // The sign is turned because the sheet holds a magnitude; Store_Material_Sheet_Values makes it
    // negative again whatever sign it has.
    if (v->calcShrink)
        v->shrinkageMagnitude =
            -Get_Shrinkage_Strain(v->relativeHumidity, v->cementClass, 10.0 * v->notionalSize, 0,
                                  kCreepAgeLimit, fcm, fck, nullptr);
}

// The index is written only when a rule applies, so a return of 0 leaves both classIndex and
// message untouched.
int Replace_Concrete_For_Norm(int position, int normChoice, int lightweight, int *classIndex, char *message,
                              int size) {
    if (!classIndex || !Valid_Position(position)) return 0;
    const int c = *classIndex;
    int replacement = -1;
    const char *format = nullptr;
    if (position == 0 && c >= 5) {
        // Every newer class is caught here, so class 9 becomes 2 and the free class 30 becomes 4.
        replacement = Map_Concrete_Class_Old_New(1, c);
        format = "Nur Betongüten nach DIN 1045 (7.88) zulässig!\nVorschlag: %s"_cp;
    } else if (position != 3 && c >= 20 && c <= 29) {
        // Shifts 20..29 to 5..14, for example 24 to 9. Position 0 was handled by the branch above.
        replacement = c - 15;
        format = "Betongüten nach ÖN B 4700 nicht zulässig!\nVorschlag: %s"_cp;
    } else if (position == 3 && c >= 0 && c <= 4) {
        // A plain shift by index, not the class mapper: 3 becomes 8 here, where
        // Map_Concrete_Class_Old_New gives 10.
        replacement = c + 5;
        format = "Betongüten nach DIN 1045 (7.88) nicht zulässig!\nVorschlag: %s"_cp;
    } else if (normChoice == 1 && position > 0 && c >= 0 && c <= 4) {
        *classIndex = 5;
        // This text has no suggestion, so the branch returns by itself instead of using the shared
        // ending. With normChoice 2 an old grade is left in place under these positions and is
        // merely dimmed.
        Copy_Message(message, size, "Betongüte nicht zulässig !"_cp);
        return 1;
    }
    // No rule applied. The test is for negative values because 0 is a valid replacement class.
    if (replacement < 0) return 0;
    *classIndex = replacement;
    Format_Message(message, size, format, Get_Material_Sheet_Concrete_Name(replacement, lightweight));
    return 1;
}

// Old steels 0..2 under a newer norm match no branch and stay, unlike old concrete grades under
// position 3.
int Replace_Steel_For_Norm(int position, int *steelIndex, char *message, int size) {
    if (!steelIndex || !Valid_Position(position)) return 0;
    const int s = *steelIndex;
    int replacement = -1;
    const char *format = nullptr;
    if (position == 0 && s > 2) {
        replacement = 2;
        format = "Nur Betonstahlsorten nach DIN 1045 (7.88) zulässig!\nVorschlag: %s"_cp;
    } else if (position != 0 && position != 3 && (s == 11 || s == 12)) {
        // Maps 11 to 3 and 12 to 4.
        replacement = s - 8;
        format = "Betonstahlgüte nach ÖN B 4700 nicht zulässig!\nVorschlag: %s"_cp;
    } else if (position == 3 && s == kLatticeGirder) {
        replacement = 11;
        format = "Betonstahlgüte nach ÖN B 4700 nicht zulässig!\nVorschlag: %s"_cp;
    }
    if (replacement < 0) return 0;
    *steelIndex = replacement;
    Format_Message(message, size, format, Get_Material_Sheet_Steel_Name(replacement));
    return 1;
}

// Situation 2 makes Get_Material_Sheet_Factors hand back the kept factors, so the 1.3 set here
// survives later calls under a newer norm. If the situation is already 2, the typed factor is left
// alone.
int Apply_Glass_Fibre_Steel_Rule(int steelIndex, int *situation, double *gammaS, char *message, int size) {
    if (!situation || !gammaS || steelIndex != kGlassFibre || (*situation != 0 && *situation != 1)) return 0;
    *situation = 2;
    *gammaS = 1.3; // the approval's material factor of the glass-fibre bars
    Copy_Message(
        message, size,
        "GFK-Bewehrung (Schöck ComBAR) erfordert einen normenunabhängigen Material-Sicherheitsbeiwert !"_cp);
    return 1;
}

int Check_Situation_For_Glass_Fibre(int upperSteel, int lowerSteel, int twoSteels, int *situation,
                                    char *message, int size) {
    if (!situation || *situation == 2) return 0;
    // The lower steel counts only while two steels are shown; otherwise its value may be a
    // leftover. Unlike Apply_Glass_Fibre_Steel_Rule, this leaves gamma_s to the caller.
    if (upperSteel != kGlassFibre && !(twoSteels && lowerSteel == kGlassFibre)) return 0;
    *situation = 2;
    Copy_Message(
        message, size,
        "GFK-Bewehrung (Schöck ComBAR) erfordert einen DIN-unabhängigen Material-Sicherheitsbeiwert !"_cp);
    return 1;
}

// Notes let the checks go on and a refusal ends them, so one call can send several messages.
// Position 6 with class 15 and steel 5, both parts editable, sends the high-strength note and then
// the glass-fibre refusal. A null choice is refused silently.
int Check_Material_Sheet_Choice(const MaterialSheetChoice *c, Material_Message_Sink sink, void *context) {
    if (!c) return 1;
    const auto say = [&](const char *text) {
        if (sink) sink(text, context);
    };
    // In list 5, or in list 20 where two steels are shown.
    const auto anySteel = [&](int index) {
        return c->upperSteel == index || (c->twoSteels && c->lowerSteel == index);
    };
    if (c->materialsEditable) {
        if (c->position == 6) {
            if (c->lightweight) {
                say("Achtung: Leichtbeton nach EC2-2 wird nicht unterstützt !\n"_cp);
                return 1;
            }
            if (High_Strength(c->concreteClass))
                say("Hinweis: Hochfester Beton nach EC2-2 ist nicht erlaubt !\nWird hier aber zugelassen.");
            if (anySteel(kB500A))
                say("Hinweis: Normalduktiler Stahl nach EC2-2 ist nicht erlaubt !\nWird hier aber "
                    "zugelassen.");
        } else if (c->position == 3) {
            if (c->lightweight) {
                say("Hinweis: Leichtbeton kann nach ÖN B 4700 nicht bemessen werden !\n"_cp);
                return 1;
            }
            // Refused here, whereas positions 6 and 2 only send a note for the same classes.
            if (High_Strength(c->concreteClass)) {
                say("Hinweis: Hochfester Beton kann nach ÖN B 4700 nicht bemessen werden !\n"_cp);
                return 1;
            }
        } else if (c->position == 2) {
            if (c->lightweight) {
                say("Achtung: Leichtbeton nach DIN Fachbericht 102 ist nicht erlaubt !\n");
                return 1;
            }
            if (High_Strength(c->concreteClass))
                say("Hinweis: Hochfester Beton nach DIN Fachbericht 102 ist nicht erlaubt !\nWird hier aber "
                    "zugelassen.");
            if (anySteel(kB500A))
                say("Hinweis: Normalduktiler Stahl nach DIN Fachbericht 102 ist nicht erlaubt !\nWird hier "
                    "aber "
                    "zugelassen.");
        }
    }
    // These checks have their own switch and apply even when the materials are not editable. The
    // glass-fibre ones hold under every position, including those that allow lightweight concrete.
    if (c->steelEditable) {
        if (anySteel(kGlassFibre) && c->lightweight) {
            say("Achtung: Leichtbeton mit GFK-Bewehrung (Schöck ComBAR) ist nicht erlaubt !"_cp);
            return 1;
        }
        if (anySteel(kGlassFibre) && High_Strength(c->concreteClass)) {
            say("Achtung: Hochfester Beton mit GFK-Bewehrung (Schöck ComBAR) ist nicht erlaubt !"_cp);
            return 1;
        }
        // A choice that went through Replace_Steel_For_Norm already holds 11 here instead of 6.
        if (c->position == 3 && anySteel(kLatticeGirder)) {
            say("Achtung: Betonstahlgüte ist nicht erlaubt !"_cp);
            return 1;
        }
    }
    const int newStandards = c->position > 0 ? 1 : 0;
    // Warns of a change in either direction without refusing it. setNewStandards must be exactly 0
    // or 1 for the comparison to work.
    if (c->setNewStandards != newStandards)
        say("! ACHTUNG !\nÄnderung der Vorschriften:\nDas Nachweisniveau unterscheidet sich ggf.\nÜberprüfen Sie "_cp
            "bitte unbedingt die Lasteingabe!\n"_cp);
    return 0;
}

int Store_Material_Sheet_Values(MaterialSet *set, const MaterialSheetValues *v) {
    // All refusals come before the first write, so they leave the set unchanged. Two steel entries
    // are required even when the sheet shows one steel.
    if (!set || !v || set->concreteCount < 1 || !set->concretes || set->steelCount < 2 || !set->steels)
        return 1;
    const MaterialSheetChoice &c = v->choice;
    if (!Valid_Position(c.position)) return 1;
    Set_Material_Norm_Flags(set, c.position);
    // Positions 1 and 5 store identical flags and differ only in this switch. The other positions
    // put back the value from entry, which may have changed while the sheet was open.
    if (c.position == 1) Set_Norm_Edition_Switch(1);
    if (c.position == 5) Set_Norm_Edition_Switch(0);
    if (c.position != 1 && c.position != 5) Set_Norm_Edition_Switch(v->normEditionAtEntry);

    ConcreteEntry &e = set->concretes[0];
    if (c.position == 0) {
        // Only the results and their flags are cleared; cement class, humidity and the section
        // values in the set stay as they were.
        e.creepCoefficient = e.shrinkageStrain = 0.0;
        e.calcCreep = e.calcShrink = 0;
    } else {
        e.cementClass = v->cementClass;
        e.relativeHumidity = v->relativeHumidity;
        e.sectionArea = v->sectionArea;
        e.perimeter = v->perimeter;
        e.notionalSize = v->notionalSize;
        e.loadingAge = v->loadingAge;
        e.creepRatio = v->creepRatio;
        // Position 3 still stores the inputs above but no creep or shrinkage result.
        const bool creep = c.position != 3 && v->creepBox;
        e.creepCoefficient = creep ? v->creepCoefficient : 0.0;
        e.shrinkageStrain = creep ? -std::fabs(v->shrinkageMagnitude) : 0.0;
        e.calcCreep = creep ? v->calcCreep : 0;
        e.calcShrink = creep ? v->calcShrink : 0;
    }
    // The shift by one keeps 0 free for no exposure class, so list values 0..10 are stored as
    // 1..11.
    set->exposureClass = v->exposureBox && c.position != 0 ? v->exposureIndex + 1 : 0;
    set->factorKind = v->situation;
    set->gammaC = v->gammaC;
    set->gammaS = v->gammaS;
    e.classIndex = c.concreteClass;
    e.lightweight = c.lightweight && Is_Lightweight_Allowed(c.position, c.concreteClass) ? 1 : 0;
    // 2200.0 is also the limit below which Get_Free_Material_Sheet_Title speaks of lightweight
    // concrete.
    e.density = e.lightweight ? v->density : 2200.0;
    // alpha_cc of the sheet; 0.85 for a concrete of no strength.
    const double fck = c.concreteClass == kFreeConcrete ? v->freeFck : Get_Concrete_Fck(1, c.concreteClass);
    const double alphaCc = Get_Material_Sheet_Alpha_Cc(c.position, v->alphaCc);
    // This field takes the factor itself, while the free-concrete call below passes the product
    // with f_ck.
    e.secondStrength = fck < 0.001 ? 0.85 : alphaCc;
    set->steels[1].classIndex = c.upperSteel;
    // Entry 1 is the upper steel and entry 0 the lower. With a single steel both entries get the
    // same class.
    set->steels[0].classIndex = c.twoSteels ? c.lowerSteel : c.upperSteel;
    if (c.concreteClass == kFreeConcrete)
        Set_Material_Law_Values(set, 0, 0, v->freeFck, alphaCc * v->freeFck, -v->freeEpsC2, -v->freeEpsCu2,
                                v->freeExponent, v->freeModulus, v->freeFctm);
    // Ordered like the set's steel entries, lower first, so index i fits both arrays.
    const double *freeOf[2] = {c.twoSteels ? v->freeLowerSteel : v->freeUpperSteel, v->freeUpperSteel};
    for (int i = 0; i < 2; ++i)
        if (set->steels[i].classIndex == kSteelFreeClass) {
            const double *f = freeOf[i];
            // Judged by the concrete call above, eps_su fills both strain slots, Es the exponent
            // and modulus slots, and fyk the last one.
            Set_Material_Law_Values(set, 1, i, f[0], f[1], f[2], f[2], f[3], f[3], f[0]);
        }
    // The order decides: a negative law at entry outranks the list and the norm, then position 0
    // forces 0, then position 3 turns law 1 into 2.
    if (v->lawAtEntry < 0)
        set->analysisLaw = v->lawAtEntry;
    else if (c.position == 0)
        set->analysisLaw = 0;
    else if (c.position == 3 && v->law == 1)
        set->analysisLaw = 2;
    else
        set->analysisLaw = v->law;
    // Tests the law chosen in the list, not the one just stored. Otherwise the ratio comes from
    // the held moduli, for example 200000 / 32000 = 6.25, or is 0.0 without a concrete modulus.
    if (v->law == 3)
        set->modularRatio = v->modularRatio;
    else
        set->modularRatio = v->heldConcreteModulus > 0.0 ? v->heldSteelModulus / v->heldConcreteModulus : 0.0;
    // Must stay last, after the norm flags, classes, factors and law have been written.
    return Derive_Material_Set(set, 1);
}

// ---- the free-material sheet ----

namespace {

// Start_Free_Material_Values reads these two options and an accepted concrete sheet writes them,
// so a refused sheet does not change them.
int computeModulusOption = 0;
int computeFctmOption = 0;
// Marks a stress block within the exponent itself; Start_Free_Material_Values recognises it by a
// value above 1000.
constexpr double kStressBlockExponent = 10000.0;

} // namespace

void Reset_Free_Material_Options() { computeModulusOption = computeFctmOption = 0; }

const char *Get_Free_Material_Sheet_Title(int isConcrete, double density) {
    // The reinforcement test comes first, so density does not matter for steel. Exactly 2200
    // counts as normal concrete.
    const char *kind = !isConcrete ? "BEWEHRUNG" : density < 2200.0 ? "LEICHTBETON" : "NORMALBETON";
    return Format_Short_Text("FREI DEFINIERT (%s)", kind);
}

const char *Get_Free_Material_Picture_Name(int normCode, int isConcrete) {
    if (isConcrete) return normCode == 0 ? "btn_mat1.bmp" : "btn_mat3.bmp";
    return normCode == 0 ? "btn_mat2.bmp" : "btn_mat4.bmp";
}

std::string Get_Free_Material_Picture_Path(int normCode, int isConcrete) {
    // The installation's pictures, never a file of the current directory.
    const char *data = KVOGetEnv("DATA");
    // An unset and an empty variable are treated alike; otherwise an empty one would give a path
    // starting at the root.
    if (!data || !*data) return {};
    return std::string(data) + "\\" + Get_Free_Material_Picture_Name(normCode, isConcrete);
}

FreeMaterialValues Start_Free_Material_Values(int normCode, int isConcrete, double strength, double second,
                                              double eps1, double eps2, double exponent, double modulus,
                                              double fctm) {
    FreeMaterialValues v{
        strength, second, eps1, eps2, exponent, modulus, fctm, 0, computeModulusOption, computeFctmOption};
    if (isConcrete && normCode != 0) {
        // Turns the stored strength into the ratio shown, for example 17 / 20 = 0.85, and
        // Accept_Free_Material_Values multiplies it back. A strength of 0 gives 0.0 instead of a
        // division by zero.
        v.second = std::fabs(strength) > 0.0 ? second / strength : 0.0;
        if (exponent > 1000.0) {
            v.stressBlock = 1;
            // The marker is replaced by a real exponent for display, while stressBlock remembers
            // to restore it on acceptance.
            v.exponent = Get_Concrete_Exponent(normCode, kFreeConcrete, strength);
        }
    }
    return v;
}

int Update_Free_Concrete_Values(int normCode, double density, FreeMaterialValues *v) {
    if (!v) return 0;
    if (v->exponent < 1.0) v->exponent = 1.0;
    // Computed anew on each pass so that the value follows the strength; with the flag at 0 a
    // typed modulus stays.
    if (v->computeModulus)
        v->modulus = Get_Concrete_Ecm(normCode, kFreeConcrete, v->strength, density, nullptr);
    if (v->computeFctm) v->fctm = Get_Concrete_Fctm(normCode, kFreeConcrete, v->strength, density, 0);
    return v->strength > 60.1 ? 1 : 0;
}

int Accept_Free_Material_Values(int normCode, int isConcrete, double density, FreeMaterialValues *v,
                                Material_Message_Sink sink, void *context) {
    if (!v) return 0;
    const auto say = [&](const char *text) {
        if (sink) sink(text, context);
    };
    if (!isConcrete) {
        v->eps1 = v->eps2; // both the eps_su value
        return 1;
    }
    // The product is kept in a local until all checks have passed. A refusal thus leaves the ratio
    // in v, and the next OK does not multiply it twice.
    double second = v->second;
    if (normCode != 0)
        second = v->second * v->strength; // alpha_cc f_ck
    else if (v->strength < v->second) {
        say("Betondruckfestigkeit < seinem Rechenwert !");
        return 0;
    }
    if (v->strength < 0.001) {
        say("Betondruckfestigkeit = 0 !");
        return 0;
    }
    // Equal strains are accepted.
    if (v->eps1 > v->eps2) {
        say("Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !");
        return 0;
    }
    if (v->exponent < 0.0) {
        say("Daten überprüfen !"_cp);
        return 0;
    }
    // All refusals lie above, so v is first changed here. This message and the one for fctm only
    // inform, and the missing value is filled in.
    if (v->modulus < 0.001) {
        say("E-Modul wird berechnet !");
        v->modulus = Get_Concrete_Ecm(normCode, kFreeConcrete, v->strength, density, nullptr);
    }
    if (v->fctm < 0.001) {
        say("fctm wird berechnet !");
        v->fctm = Get_Concrete_Fctm(normCode, kFreeConcrete, v->strength, density, 0);
    }
    // Replaces the exponent shown, so the next opening finds the stress block again.
    if (v->stressBlock) v->exponent = kStressBlockExponent;
    v->second = second;
    computeModulusOption = v->computeModulus;
    computeFctmOption = v->computeFctm;
    return 1;
}
