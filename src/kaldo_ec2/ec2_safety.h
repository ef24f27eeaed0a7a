// Partial safety factors of a concrete position: gamma_c and gamma_s for the
// ultimate and serviceability limit states and for fatigue, filled from the
// active national annex by design situation or typed by the engineer (free
// situation). Owns the record, its defaults, copy, comparison, file block and
// print line; reads the annex, never changes it.
#pragma once

#include <cstdio>

struct SafetyFactorSet {
    int useAnnexFactors; // 1 = from the active annex; 0 = typed (free design situation)
    double gammaC;       // ultimate limit state
    double gammaS;
    double gammaCServ; // serviceability limit state
    double gammaSServ;
    double gammaCFat; // fatigue
    double gammaSFat;
    int normCode; // 4 EN 1992-1-1, 21 EN 1992-2; other codes have no annex factors
};

// Annex situation indices of the ultimate pair (order of the annex's EC2 record).
inline constexpr int kAnnexSituationPersistent = 0;
inline constexpr int kAnnexSituationFatigue = 1;
inline constexpr int kAnnexSituationEarthquake = 2;
inline constexpr int kAnnexSituationAccidental = 3;

// What a partial factor may be, typed or read from a file: the design divides by
// it, so no less than the smallest the field shows, and at most a thousand.
inline constexpr double kSafetyFactorMin = 0.01;
inline constexpr double kSafetyFactorMax = 1e3;

// Print flags.
inline constexpr int kSafetyPrintConcrete = 1;
inline constexpr int kSafetyPrintSteel = 2;
inline constexpr int kSafetyPrintUltimate = 4;
inline constexpr int kSafetyPrintServiceability = 8;
inline constexpr int kSafetyPrintFatigue = 16;
inline constexpr int kSafetyPrintOneLine = 32;

// Nothing for a null set, an index above 3 or useAnnexFactors 0.
void Set_Safety_Factors_from_Annex(SafetyFactorSet *set, int situationIndex);
// normCode 4, useAnnexFactors 1, all factors 0.
void Init_Safety_Factors(SafetyFactorSet *set);
void Copy_Safety_Factors(const SafetyFactorSet *source, SafetyFactorSet *target);
// 1 when equal (flags and codes exactly, factors within 0.01), else 0.
int Compare_Safety_Factors(const SafetyFactorSet *a, const SafetyFactorSet *b);
// 0 on success, 1 on failure.
int Write_Safety_Factors(std::FILE *file, const SafetyFactorSet *set);
int Read_Safety_Factors(std::FILE *file, SafetyFactorSet *set);
void Print_Safety_Factors(const SafetyFactorSet *set, std::FILE *printList, int flags);
// 1 when EXEC\6W-KALDO\kaldo.exe exists.
int Is_Concrete_Program_Available();
