// EC2 section of the annex file: writer of the current layout and the reader
// of every layout version with its upgrade steps.
#include "nad/nad_ec2_file.h"

#include "nad/nad_scan.h"

#include <cstdlib>
#include <initializer_list>

using kvo::nad::SectionScanner;
using kvo::nad::Set_Values;

namespace {

// One row of blanks-led values; returns false when a write fails.
bool Put_Ints(std::FILE *f, std::initializer_list<int> values) {
    for (int v : values)
        if (std::fprintf(f, " %d", v) < 0) return false;
    return true;
}
bool Put_Doubles(std::FILE *f, std::initializer_list<double> values) {
    for (double v : values)
        if (std::fprintf(f, " %lf", v) < 0) return false;
    return true;
}
template <std::size_t N> bool Put_Array(std::FILE *f, const double (&values)[N]) {
    for (double v : values)
        if (std::fprintf(f, " %lf", v) < 0) return false;
    return true;
}
bool End_Row(std::FILE *f) { return std::fputs("\n", f) >= 0; }

} // namespace

int Write_EC2_Annex_Section(std::FILE *f, const AnnexRecordEC2 *r) {
    if (f == nullptr || r == nullptr) return 1;
    bool ok = true;
    ok = ok && Put_Ints(f, {r->k2Method, r->k4Method, r->asMinBeamMethod, r->vMinMethod, r->nuShearMethod,
                            r->vLMinMethod, r->nuLMethod, r->nu1Method, r->rhoWMinMethod});
    ok = ok && Put_Doubles(f, {r->deltaCDev, r->deltaCDurSt, r->deltaCDurAdd, r->gammaFFat, r->alphaCt}) &&
         End_Row(f);
    ok = ok &&
         Put_Doubles(f, {r->asMinBeam, r->rhoWMin, r->cotThetaFlangeTension, r->cotThetaFlangeCompression,
                         r->redistributionK[0], r->redistributionK[1], r->redistributionK[2],
                         r->redistributionK[3]}) &&
         End_Row(f);
    ok = ok &&
         Put_Doubles(f, {r->redistributionK[4], r->redistributionK[5], r->nuTorsion, r->cRdC, r->vMin,
                         r->k1Shear, r->nuShear, r->cLRdC, r->vLMin, r->kL1}) &&
         End_Row(f);
    ok = ok &&
         Put_Doubles(f, {r->nuL, r->cotThetaMin, r->cotThetaMax, r->reservedFactor3, r->nu1, r->alphaCw,
                         r->kFlangeJoint, r->k1Fatigue, r->k3Crack, r->k4Crack}) &&
         End_Row(f);
    ok = ok &&
         Put_Doubles(f, {r->jointC[0], r->jointMu[0], r->jointC[1], r->jointMu[1], r->jointC[2],
                         r->jointMu[2], r->jointC[3], r->jointMu[3]}) &&
         End_Row(f);
    ok = ok && Put_Array(f, r->cMinDur) && End_Row(f);
    ok = ok && Put_Array(f, r->deltaCDurGamma) && End_Row(f);
    ok = ok && Put_Ints(f, {kEC2SectionVersion}) && End_Row(f); // 8
    ok = ok && Put_Ints(f, {r->nu1LMethod}) && Put_Doubles(f, {r->nu1L, r->reservedFactor2}) &&
         End_Row(f); // 9
    ok = ok && Put_Ints(f, {r->asMinColumnMethod}) && Put_Doubles(f, {r->asMinColumn}) &&
         Put_Ints(f, {r->asVMinWallMethod}) && Put_Doubles(f, {r->asVMinWall}) && End_Row(f); // 10
    ok = ok && Put_Ints(f, {r->lambdaCMethod}) && Put_Doubles(f, {r->lambdaCFactor}) &&
         Put_Ints(f, {r->fireSteelClass}) && End_Row(f); // 11
    ok = ok && Put_Array(f, r->slendernessK) && End_Row(f);
    ok = ok && Put_Doubles(f, {r->alphaCc, r->alphaCcPl, r->alphaCtPl}) && End_Row(f);
    ok = ok && Put_Doubles(f, {r->kP}) && End_Row(f);
    ok = ok &&
         Put_Doubles(f, {r->beta1, r->nuLTorsion, r->k1BarSpacing, r->beta2, r->gammaCSls, r->gammaSSls,
                         r->asMinColumnLowerBound, r->asMinBeamLowerBound}) &&
         End_Row(f); // 15
    ok = ok &&
         Put_Doubles(f, {r->gammaC[0], r->gammaS[0], r->gammaC[1], r->gammaS[1], r->gammaC[2], r->gammaS[2],
                         r->gammaC[3], r->gammaS[3]}) &&
         End_Row(f);
    ok = ok && Put_Ints(f, {r->reservedSwitch, r->naDeSwitch}) && End_Row(f);
    ok = ok && Put_Array(f, r->jointNu) && End_Row(f);
    ok = ok && Put_Doubles(f, {r->alphaLcc, r->alphaLct}) && End_Row(f);
    ok = ok && Put_Ints(f, {r->hscClass}) && Put_Doubles(f, {r->kHscSection}) && End_Row(f); // 20
    ok = ok && Put_Doubles(f, {r->gammaCE}) && End_Row(f);
    ok = ok && Put_Doubles(f, {r->kmHsc}) && End_Row(f);
    ok = ok && Put_Ints(f, {r->lambdaLimMethod}) && Put_Doubles(f, {r->lambdaLim}) && End_Row(f);
    ok = ok && Put_Doubles(f, {r->reservedFactor1}) && End_Row(f);
    ok = ok &&
         Put_Doubles(f, {r->alphaCcBridge, r->alphaCtBridge, r->cRdCBridge, r->vMinBridge, r->k1ShearBridge,
                         r->cotThetaMinBridge, r->cotThetaMaxBridge, r->alphaCwBridge, r->nu1Bridge,
                         r->k1FatigueBridge, r->asMinColumnBridge, r->asMinColumnLowerBoundBridge}) &&
         End_Row(f); // 25
    ok = ok && Put_Ints(f, {r->asMinColumnBridgeMethod, r->vMinBridgeMethod, r->nu1BridgeMethod}) &&
         End_Row(f);
    ok = ok && std::fprintf(f, " %lf  %lf  %lf  %lf %lf\n", r->stressLimitK[0], r->stressLimitK[1],
                            r->stressLimitK[2], r->stressLimitK[3], r->stressLimitK[4]) >= 0;
    ok = ok &&
         Put_Doubles(f, {r->gammaCBridge[0], r->gammaSBridge[0], r->gammaCBridge[1], r->gammaSBridge[1],
                         r->gammaCBridge[2], r->gammaSBridge[2], r->gammaCBridge[3], r->gammaSBridge[3]}) &&
         End_Row(f);
    ok = ok && Put_Doubles(f, {r->rSupImmediate, r->rInfImmediate, r->rSupBonded, r->rInfBonded}) &&
         End_Row(f);
    ok = ok && Put_Doubles(f, {r->theta0Denominator, r->gammaMFi}) && End_Row(f); // 30
    return ok ? 0 : 1;
}

namespace {

bool Read_Rows_1_To_7(SectionScanner &in, AnnexRecordEC2 *r, char *token, int tokenSize) {
    in.Int(r->k2Method), in.Int(r->k4Method), in.Int(r->asMinBeamMethod), in.Int(r->vMinMethod);
    in.Int(r->nuShearMethod), in.Int(r->vLMinMethod), in.Int(r->nuLMethod), in.Int(r->nu1Method);
    in.Int(r->rhoWMinMethod);
    in.Double(r->deltaCDev), in.Double(r->deltaCDurSt), in.Double(r->deltaCDurAdd), in.Double(r->gammaFFat);
    in.Double(r->alphaCt);
    in.Double(r->asMinBeam), in.Double(r->rhoWMin), in.Double(r->cotThetaFlangeTension);
    in.Double(r->cotThetaFlangeCompression);
    for (int i = 0; i < 6; ++i)
        in.Double(r->redistributionK[i]);
    in.Double(r->nuTorsion), in.Double(r->cRdC), in.Double(r->vMin), in.Double(r->k1Shear),
        in.Double(r->nuShear);
    in.Double(r->cLRdC), in.Double(r->vLMin), in.Double(r->kL1);
    in.Double(r->nuL), in.Double(r->cotThetaMin), in.Double(r->cotThetaMax);
    in.Token(token, tokenSize); // reservedFactor3, a word in version 12 files
    in.Double(r->nu1), in.Double(r->alphaCw), in.Double(r->kFlangeJoint), in.Double(r->k1Fatigue);
    in.Double(r->k3Crack), in.Double(r->k4Crack);
    for (int i = 0; i < 4; ++i)
        in.Double(r->jointC[i]), in.Double(r->jointMu[i]);
    in.Doubles(r->cMinDur);
    in.Doubles(r->deltaCDurGamma);
    return in.ok();
}

// Rows 9 to 30 as far as the version holds them.
void Read_Versioned_Rows(SectionScanner &in, AnnexRecordEC2 *r, int v) {
    char dropped[512];
    const bool v12 = v == 12;
    if (v >= 1) {
        in.Int(r->nu1LMethod), in.Double(r->nu1L);
        if (v12)
            in.Token(dropped, sizeof dropped);
        else
            in.Double(r->reservedFactor2);
    }
    if (v >= 2)
        in.Int(r->asMinColumnMethod), in.Double(r->asMinColumn), in.Int(r->asVMinWallMethod),
            in.Double(r->asVMinWall);
    if (v >= 3) in.Int(r->lambdaCMethod), in.Double(r->lambdaCFactor), in.Int(r->fireSteelClass);
    if (v == 19) in.Double(r->gammaMFi);
    if (v >= 4) in.Doubles(r->slendernessK);
    if (v >= 5) in.Double(r->alphaCc), in.Double(r->alphaCcPl), in.Double(r->alphaCtPl);
    if (v >= 6) in.Double(r->kP);
    if (v >= 7) {
        in.Double(r->beta1), in.Double(r->nuLTorsion), in.Double(r->k1BarSpacing), in.Double(r->beta2);
        if (v12)
            in.Token(dropped, sizeof dropped), in.Token(dropped, sizeof dropped);
        else
            in.Double(r->gammaCSls), in.Double(r->gammaSSls);
        in.Double(r->asMinColumnLowerBound), in.Double(r->asMinBeamLowerBound);
        for (int i = 0; i < 4; ++i)
            in.Double(r->gammaC[i]), in.Double(r->gammaS[i]);
        in.Int(r->reservedSwitch), in.Int(r->naDeSwitch);
        in.Doubles(r->jointNu);
        in.Double(r->alphaLcc), in.Double(r->alphaLct);
    }
    if (v >= 8) in.Int(r->hscClass), in.Double(r->kHscSection);
    if (v >= 9) in.Double(r->gammaCE);
    if (v >= 10) in.Double(r->kmHsc);
    if (v >= 11) in.Int(r->lambdaLimMethod), in.Double(r->lambdaLim);
    if (v >= 12) in.Double(r->reservedFactor1);
    if (v >= 15) {
        in.Double(r->alphaCcBridge), in.Double(r->alphaCtBridge), in.Double(r->cRdCBridge),
            in.Double(r->vMinBridge);
        in.Double(r->k1ShearBridge), in.Double(r->cotThetaMinBridge), in.Double(r->cotThetaMaxBridge);
        in.Double(r->alphaCwBridge), in.Double(r->nu1Bridge), in.Double(r->k1FatigueBridge);
        in.Double(r->asMinColumnBridge), in.Double(r->asMinColumnLowerBoundBridge);
        in.Int(r->asMinColumnBridgeMethod), in.Int(r->vMinBridgeMethod), in.Int(r->nu1BridgeMethod);
    }
    if (v >= 16) in.Doubles(r->stressLimitK);
    if (v >= 17) {
        for (int i = 0; i < 4; ++i)
            in.Double(r->gammaCBridge[i]), in.Double(r->gammaSBridge[i]);
        in.Double(r->rSupImmediate), in.Double(r->rInfImmediate), in.Double(r->rSupBonded),
            in.Double(r->rInfBonded);
    }
    if (v >= 18) in.Double(r->theta0Denominator);
    if (v >= 20) in.Double(r->gammaMFi);
}

// Fills what an older section lacks with the values of its time.
void Upgrade_Older_Version(AnnexRecordEC2 *r, int v) {
    if (v < 7) {
        r->vMin = r->vMin * 1.5; // older files stored the EN coefficient itself, not per gamma_c
        r->nuTorsion = r->nuShear;
        r->nuLTorsion = r->nuL;
    }
    if (v < 14) r->gammaCSls = r->gammaSSls = 1.0;
    if (v < 17 && r->naDeSwitch == 0) {
        Set_Values(r->gammaCBridge, {1.5, 1.5, 1.5, 1.2});
        Set_Values(r->gammaSBridge, {1.15, 1.15, 1.15, 1.0});
        r->rSupImmediate = r->rSupBonded = r->rInfImmediate = 1.0;
    }
    if (v < 17 && r->naDeSwitch != 0) {
        if (v < 15) {
            r->alphaCcBridge = 0.85, r->alphaCtBridge = 1.0, r->cRdCBridge = 0.15, r->vMinBridge = 0.0525;
            r->k1ShearBridge = 0.12, r->cotThetaMinBridge = 1.0, r->cotThetaMaxBridge = 1.75;
            r->alphaCwBridge = 1.0, r->nu1Bridge = 0.75, r->k1FatigueBridge = 1.0,
            r->asMinColumnBridge = 0.15;
            r->asMinColumnLowerBoundBridge = 0.003;
            r->asMinColumnBridgeMethod = 2, r->vMinBridgeMethod = 2, r->nu1BridgeMethod = 1;
        }
        if (v < 16) Set_Values(r->stressLimitK, {0.6, 0.45, 0.8, 1.0, 0.65});
        Set_Values(r->gammaCBridge, {1.5, 1.5, 1.5, 1.3});
        Set_Values(r->gammaSBridge, {1.15, 1.15, 1.15, 1.0});
        r->rSupImmediate = 1.05, r->rInfImmediate = 0.95, r->rSupBonded = 1.1, r->rInfBonded = 0.9;
    }
}

bool Token_To_Double(const char *token, double *value) {
    char *end = nullptr;
    const double v = std::strtod(token, &end);
    if (end == token) return false;
    *value = v;
    return true;
}

} // namespace

int Read_EC2_Annex_Section(std::FILE *file, AnnexRecordEC2 *r) {
    if (file == nullptr || r == nullptr) return 2;
    Set_EC2_Annex_Defaults(r);
    SectionScanner in(file);
    char token[512];
    int version = 0;
    if (!Read_Rows_1_To_7(in, r, token, sizeof token) || !in.Int(version)) {
        Check_EC2_Annex_Methods(r, 1); // what was read must not leave an invalid choice
        return 1;
    }
    if (version != 12 && !Token_To_Double(token, &r->reservedFactor3)) {
        Check_EC2_Annex_Methods(r, 1);
        return 1;
    }
    const int v = version > kEC2SectionVersion ? kEC2SectionVersion : version;
    Read_Versioned_Rows(in, r, v);
    // A section that broke off after its version row is brought up to date
    // all the same, so that what it lacks takes the values of its time.
    Upgrade_Older_Version(r, v);
    r->subVersion = version;
    Check_EC2_Annex_Methods(r, 1);
    return in.ok() ? 0 : 1;
}
