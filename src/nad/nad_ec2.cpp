// EC2 annex record: defaults, copy, compare and the check of method choices.
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_fields.h"

#include "foundation/version.h"
#include "host/base/cp850.h"
#include "nad/nad_scan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

void Set_Name(char *field, std::size_t size, const char *text) {
    std::memset(field, 0, size);
    std::strncpy(field, text, size - 1);
}

void Set_EC2_Annex_Names(AnnexRecordEC2 *r) {
    static const char *const exposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                             "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    static const char *const roughness[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    static const char *const situations[4] = {"ständig/veränderlich"_cp, "Ermüdung"_cp, "Erdbeben",
                                              "außergewöhnlich"_cp};
    for (int i = 0; i < 12; ++i)
        Set_Name(r->exposureClassNames[i], sizeof r->exposureClassNames[i], exposure[i]);
    for (int i = 0; i < 4; ++i)
        Set_Name(r->roughnessNames[i], sizeof r->roughnessNames[i], roughness[i]);
    for (int i = 0; i < 4; ++i)
        Set_Name(r->situationNames[i], sizeof r->situationNames[i], situations[i]);
}

} // namespace

void Set_EC2_Annex_Defaults(AnnexRecordEC2 *r) {
    if (r == nullptr) return;
    std::memset(r, 0, sizeof *r);
    r->naDeSwitch = 0;
    r->subVersion = kEC2SectionVersion;
    Set_EC2_Annex_Names(r);
    // EN 1992-1-1 Table 4.4N (structural class S4) [cm]
    kvo::nad::Set_Values(r->cMinDur, {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
    kvo::nad::Set_Values(r->deltaCDurGamma, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // EN 1992-1-1 2.4.2.4(1), Table 2.1N
    kvo::nad::Set_Values(r->gammaC, {1.5, 1.5, 1.5, 1.2});
    kvo::nad::Set_Values(r->gammaS, {1.15, 1.15, 1.15, 1.0});
    r->gammaCSls = 1.0;
    r->gammaSSls = 1.0;
    r->deltaCDev = 1.0;
    r->deltaCDurSt = 0;
    r->deltaCDurAdd = 0;
    r->alphaCc = 1.0;
    r->alphaCt = 1.0;
    r->alphaCcPl = 0.8;
    r->alphaCtPl = 0.8;
    r->alphaLcc = 0.85;
    r->alphaLct = 0.85;
    r->gammaCE = 1.2;
    r->asMinBeam = 0.26;
    r->asMinColumn = 0.1;
    r->asVMinWall = 0.002;
    r->asMinBeamLowerBound = 0.0013;
    r->asMinColumnLowerBound = 0.002;
    kvo::nad::Set_Values(r->redistributionK, {0.44, 1.25, 0.54, 1.25, 0.7, 0.8});
    r->reservedFactor1 = 0.7;
    r->cRdC = 0.18;
    r->vMin = 0.0525; // 0.035 * 1.5, stored per gamma_c
    r->k1Shear = 0.15;
    r->nuShear = 0.6;
    r->nuTorsion = 0.6;
    r->cLRdC = 0.15;
    r->vLMin = 0.042;
    r->kL1 = 0.15;
    r->nuL = 0.5;
    r->nuLTorsion = 0.5;
    r->cotThetaMin = 1.0;
    r->cotThetaMax = 2.5;
    r->nu1 = 0.6;
    r->nu1L = 0.5;
    r->alphaCw = 1.0;
    r->kFlangeJoint = 0.4;
    kvo::nad::Set_Values(r->jointC, {0.5, 0.4, 0.2, 0.05});
    kvo::nad::Set_Values(r->jointMu, {0.9, 0.7, 0.6, 0.5});
    kvo::nad::Set_Values(r->jointNu, {0.6, 0.6, 0.6, 0.6});
    r->rhoWMin = 0.08;
    r->cotThetaFlangeTension = 1.0;
    r->cotThetaFlangeCompression = 1.2;
    r->kP = 1.5;
    r->k3Crack = 3.4;
    r->k4Crack = 0.425;
    r->k1Fatigue = 0.85;
    r->gammaFFat = 1.0;
    kvo::nad::Set_Values(r->slendernessK, {1.0, 1.3, 1.5, 1.2, 0.4});
    r->k1BarSpacing = 1.0;
    r->beta1 = 0.15;
    r->beta2 = 0.25;
    r->theta0Denominator = 200;
    r->gammaMFi = 1.0;
    r->lambdaCFactor = 0.5;
    r->kHscSection = 1.1;
    r->kmHsc = 0.95;
    r->lambdaLim = 10.78;
    kvo::nad::Set_Values(r->gammaCBridge, {1.5, 1.5, 1.5, 1.2});
    kvo::nad::Set_Values(r->gammaSBridge, {1.15, 1.15, 1.15, 1.0});
    r->alphaCcBridge = 0.85;
    r->alphaCtBridge = 1.0;
    r->cRdCBridge = 0.18;
    r->vMinBridge = 0.0525;
    r->k1ShearBridge = 0.15;
    r->cotThetaMinBridge = 1.0;
    r->cotThetaMaxBridge = 2.5;
    r->alphaCwBridge = 1.0;
    r->nu1Bridge = 0.6;
    r->k1FatigueBridge = 0.85;
    // EN 1992-1-1, 7.2(2), 7.2(3), 7.2(5) (and EN 1992-2, 7.2(102)): k1 .. k5.
    kvo::nad::Set_Values(r->stressLimitK, {0.6, 0.45, 0.8, 1.0, 0.75});
    r->asMinColumnBridge = 0.1;
    r->asMinColumnLowerBoundBridge = 0.002;
    r->rSupImmediate = 1.05;
    r->rSupBonded = 1.10;
    r->rInfImmediate = 0.95;
    r->rInfBonded = 0.90;
    r->asMinBeamMethod = 2;
    r->asMinColumnMethod = 2;
    r->asVMinWallMethod = 2;
    r->k2Method = 2;
    r->k4Method = 2;
    r->vMinMethod = 2;
    r->nuShearMethod = 2;
    r->vLMinMethod = 2;
    r->nuLMethod = 2;
    r->nu1Method = 2;
    r->nu1LMethod = 2;
    r->rhoWMinMethod = 2;
    r->lambdaCMethod = 1;
    r->fireSteelClass = 0;
    r->hscClass = 1;
    r->lambdaLimMethod = 2;
    r->asMinColumnBridgeMethod = 2;
    r->vMinBridgeMethod = 2;
    r->nu1BridgeMethod = 2;
    r->reservedFactor2 = 0;
    r->reservedFactor3 = 0;
    r->reservedSwitch = 0;
}

// Values of the DIN 1045-1 family (DIN 1045-1, DIN-Fachbericht 102 and the
// like). Stress limits and prestress factors keep what the record held.
static void Set_EC2_Din_Values(AnnexRecordEC2 *r) {
    using kvo::nad::Set_Values;
    Set_Values(r->cMinDur, {0, 0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
    Set_Values(r->deltaCDurGamma, {0, 0, 0, 0, 0, 0, 1.0, 0.5, 0, 1.0, 0.5, 0});
    Set_Values(r->gammaC, {1.5, 1.5, 1.5, 1.3});
    Set_Values(r->gammaS, {1.15, 1.15, 1.15, 1.0});
    r->gammaCSls = 1.0, r->gammaSSls = 1.0;
    r->deltaCDev = 1.5, r->deltaCDurSt = 0, r->deltaCDurAdd = 0;
    r->alphaCc = 0.85, r->alphaCt = 1.0, r->alphaCcPl = 0.85, r->alphaCtPl = 1.0;
    r->alphaLcc = 0.75, r->alphaLct = 1.0, r->gammaCE = 1.5;
    r->asMinBeam = 1.0, r->asMinColumn = 0.15, r->asVMinWall = 0.0015;
    r->asMinBeamLowerBound = 0, r->asMinColumnLowerBound = 0;
    Set_Values(r->redistributionK, {0.64, 0.8, 0.72, 0.8, 0.7, 0.85});
    r->reservedFactor1 = 0.8;
    r->cRdC = 0.15, r->vMin = 0, r->k1Shear = 0.12, r->nuShear = 0.75, r->nuTorsion = 0.75;
    r->cLRdC = 0.15, r->vLMin = 0, r->kL1 = 0.12, r->nuL = 0.75, r->nuLTorsion = 0.75;
    r->cotThetaMin = 0.5773503, r->cotThetaMax = 3.0, r->nu1 = 0.75, r->nu1L = 0.75, r->alphaCw = 1.0;
    r->kFlangeJoint = 0;
    // DIN 1045-1 10.3.6: the edition of 2001 gives other joint values than that of 2008.
    const double c2008[4] = {0.5, 0.4, 0.2, 0}, c2001[4] = {2.4, 2.0, 1.4, 0};
    const double mu2008[4] = {0.9, 0.7, 0.6, 0.5}, mu2001[4] = {1.0, 0.7, 0.6, 0.5};
    const double nu2008[4] = {0.7, 0.5, 0.2, 0}, nu2001[4] = {0.75, 0.75, 0.75, 0.75};
    for (int i = 0; i < 4; ++i) {
        const bool edition2001 = Get_Norm_Edition_Switch() == 1;
        r->jointC[i] = edition2001 ? c2001[i] : c2008[i];
        r->jointMu[i] = edition2001 ? mu2001[i] : mu2008[i];
        r->jointNu[i] = edition2001 ? nu2001[i] : nu2008[i];
    }
    r->rhoWMin = 0.16, r->cotThetaFlangeTension = 1.0, r->cotThetaFlangeCompression = 1.2, r->kP = 1.0;
    r->k3Crack = 0, r->k4Crack = 5.0 / 18.0, r->k1Fatigue = 1.0, r->gammaFFat = 1.0;
    Set_Values(r->slendernessK, {1.0, 0.8, 0.6, 0.7, 2.4});
    r->k1BarSpacing = 1.0, r->beta1 = 0.25, r->beta2 = 0.25, r->theta0Denominator = 200;
    r->gammaMFi = 1.0, r->lambdaCFactor = 0, r->kHscSection = 1.0, r->kmHsc = 1.0, r->lambdaLim = 16.0;
    Set_Values(r->gammaCBridge, {1.5, 1.5, 1.5, 1.3});
    Set_Values(r->gammaSBridge, {1.15, 1.15, 1.15, 1.0});
    r->alphaCcBridge = 0.85, r->alphaCtBridge = 1.0, r->cRdCBridge = 0.15, r->vMinBridge = 0;
    r->k1ShearBridge = 0.12, r->cotThetaMinBridge = 0.5773503, r->cotThetaMaxBridge = 3.0;
    r->alphaCwBridge = 1.0, r->nu1Bridge = 0.75, r->k1FatigueBridge = 1.0;
    r->asMinColumnBridge = 0.15, r->asMinColumnLowerBoundBridge = 0;
    r->asMinBeamMethod = 2, r->asMinColumnMethod = 2, r->asVMinWallMethod = 2, r->k2Method = 1,
    r->k4Method = 1;
    r->vMinMethod = 2, r->nuShearMethod = 2, r->vLMinMethod = 2, r->nuLMethod = 2, r->nu1Method = 2;
    r->nu1LMethod = 2, r->rhoWMinMethod = 2, r->lambdaCMethod = 1, r->fireSteelClass = 0, r->hscClass = 1;
    r->lambdaLimMethod = 2, r->asMinColumnBridgeMethod = 2, r->vMinBridgeMethod = 2, r->nu1BridgeMethod = 2;
}

void Set_EC2_Annex_Defaults_By_Norm(int normCode, AnnexRecordEC2 *r) {
    if (r == nullptr) return;
    if (normCode == 4 || normCode == 21) {
        Set_EC2_Annex_Defaults(r);
        return;
    }
    r->naDeSwitch = 0;
    r->subVersion = kEC2SectionVersion;
    r->reservedFactor2 = 0, r->reservedFactor3 = 0, r->reservedSwitch = 0;
    Set_EC2_Annex_Names(r);
    Set_EC2_Din_Values(r);
}

void Copy_EC2_Annex_Record(AnnexRecordEC2 *dest, const AnnexRecordEC2 *source) {
    const int kept = dest->subVersion;
    std::memcpy(dest, source, sizeof *dest);
    dest->subVersion = kept;
}

void Copy_EC2_Annex(AnnexRecordEC2 *dest, const AnnexRecordEC2 *source) {
    if (dest != nullptr && source != nullptr && dest != source) Copy_EC2_Annex_Record(dest, source);
}

void Set_EC2_Annex_Switch(AnnexRecordEC2 *record, int value) { record->naDeSwitch = value; }

namespace {

// The record's defaults, which a method int out of range goes back to.
const AnnexRecordEC2 &EC2_Defaults() {
    static const AnnexRecordEC2 defaults = [] {
        AnnexRecordEC2 r;
        Set_EC2_Annex_Defaults(&r);
        return r;
    }();
    return defaults;
}

} // namespace

int Compare_EC2_Annex(const AnnexRecordEC2 *a, const AnnexRecordEC2 *b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->subVersion <= 0 || b->subVersion <= 0) return 0;
    if (a->naDeSwitch != b->naDeSwitch) return 1;
    for (auto m : kvo::nad::kEC2ChoiceInts)
        if (a->*m != b->*m) return 1;
    if (a->reservedSwitch != b->reservedSwitch) return 1;
    bool differ = false;
    kvo::nad::For_Each_EC2_Double(*a, *b,
                                  [&](double x, double y) { differ = differ || kvo::nad::Differ(x, y); });
    return differ ? 1 : 0;
}

int Check_EC2_Annex_Methods(AnnexRecordEC2 *r, int repair) {
    if (r == nullptr) return 0;
    r->gammaMFi = 1.0;
    if (r->naDeSwitch != 0) {
        r->kHscSection = 1.0;
        r->kmHsc = 1.0;
    }
    int count = 0;
    for (auto m : kvo::nad::kEC2MethodInts) {
        if (r->*m != kEC2MethodValue && r->*m != kEC2MethodFactor) {
            ++count;
            if (repair) r->*m = EC2_Defaults().*m;
        }
    }
    if (r->fireSteelClass != 0 && r->fireSteelClass != 1) {
        ++count;
        if (repair) r->fireSteelClass = 0;
    }
    if (r->hscClass < 1 || r->hscClass > 3) {
        ++count;
        if (repair) r->hscClass = 1;
    }
    if (r->reservedSwitch < 0 || r->reservedSwitch > 2) {
        ++count;
        if (repair) r->reservedSwitch = 1;
    }
    return count;
}
