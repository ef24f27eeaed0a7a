// The fields of the EC2 annex record as tables of member pointers: the
// method ints with their range 1..2, every int choice the compare looks at,
// and every double from cMinDur to rInfBonded. Compare, check and the tests
// walk the record through these tables, never by pointer arithmetic; the
// static_asserts fail when a new field inside a run is missing from its table.
#pragma once

#include <cstddef>
#include <iterator>

#include "nad/nad_ec2.h"

namespace kvo::nad {

// The method ints: 1 (value) or 2 (factor of the standard's formula).
inline constexpr int AnnexRecordEC2::*kEC2MethodInts[] = {
    &AnnexRecordEC2::asMinBeamMethod,  &AnnexRecordEC2::asMinColumnMethod,
    &AnnexRecordEC2::asVMinWallMethod, &AnnexRecordEC2::k2Method,
    &AnnexRecordEC2::k4Method,         &AnnexRecordEC2::vMinMethod,
    &AnnexRecordEC2::nuShearMethod,    &AnnexRecordEC2::vLMinMethod,
    &AnnexRecordEC2::nuLMethod,        &AnnexRecordEC2::nu1Method,
    &AnnexRecordEC2::nu1LMethod,       &AnnexRecordEC2::rhoWMinMethod,
    &AnnexRecordEC2::lambdaLimMethod,  &AnnexRecordEC2::asMinColumnBridgeMethod,
    &AnnexRecordEC2::vMinBridgeMethod, &AnnexRecordEC2::nu1BridgeMethod,
};

// The run of ints from asMinBeamMethod to nu1BridgeMethod: the method ints and
// the three choices among them.
inline constexpr int AnnexRecordEC2::*kEC2ChoiceInts[] = {
    &AnnexRecordEC2::asMinBeamMethod,
    &AnnexRecordEC2::asMinColumnMethod,
    &AnnexRecordEC2::asVMinWallMethod,
    &AnnexRecordEC2::k2Method,
    &AnnexRecordEC2::k4Method,
    &AnnexRecordEC2::vMinMethod,
    &AnnexRecordEC2::nuShearMethod,
    &AnnexRecordEC2::vLMinMethod,
    &AnnexRecordEC2::nuLMethod,
    &AnnexRecordEC2::nu1Method,
    &AnnexRecordEC2::nu1LMethod,
    &AnnexRecordEC2::rhoWMinMethod,
    &AnnexRecordEC2::lambdaCMethod,
    &AnnexRecordEC2::fireSteelClass,
    &AnnexRecordEC2::hscClass,
    &AnnexRecordEC2::lambdaLimMethod,
    &AnnexRecordEC2::asMinColumnBridgeMethod,
    &AnnexRecordEC2::vMinBridgeMethod,
    &AnnexRecordEC2::nu1BridgeMethod,
};

// The single doubles of the run from cMinDur to rInfBonded.
inline constexpr double AnnexRecordEC2::*kEC2Doubles[] = {
    &AnnexRecordEC2::gammaCSls,
    &AnnexRecordEC2::gammaSSls,
    &AnnexRecordEC2::deltaCDev,
    &AnnexRecordEC2::deltaCDurSt,
    &AnnexRecordEC2::deltaCDurAdd,
    &AnnexRecordEC2::alphaCc,
    &AnnexRecordEC2::alphaCt,
    &AnnexRecordEC2::alphaCcPl,
    &AnnexRecordEC2::alphaCtPl,
    &AnnexRecordEC2::alphaLcc,
    &AnnexRecordEC2::alphaLct,
    &AnnexRecordEC2::gammaCE,
    &AnnexRecordEC2::asMinBeam,
    &AnnexRecordEC2::asMinColumn,
    &AnnexRecordEC2::asVMinWall,
    &AnnexRecordEC2::asMinBeamLowerBound,
    &AnnexRecordEC2::asMinColumnLowerBound,
    &AnnexRecordEC2::reservedFactor1,
    &AnnexRecordEC2::cRdC,
    &AnnexRecordEC2::vMin,
    &AnnexRecordEC2::k1Shear,
    &AnnexRecordEC2::nuShear,
    &AnnexRecordEC2::nuTorsion,
    &AnnexRecordEC2::cLRdC,
    &AnnexRecordEC2::vLMin,
    &AnnexRecordEC2::kL1,
    &AnnexRecordEC2::nuL,
    &AnnexRecordEC2::nuLTorsion,
    &AnnexRecordEC2::cotThetaMin,
    &AnnexRecordEC2::cotThetaMax,
    &AnnexRecordEC2::nu1,
    &AnnexRecordEC2::nu1L,
    &AnnexRecordEC2::alphaCw,
    &AnnexRecordEC2::kFlangeJoint,
    &AnnexRecordEC2::rhoWMin,
    &AnnexRecordEC2::cotThetaFlangeTension,
    &AnnexRecordEC2::cotThetaFlangeCompression,
    &AnnexRecordEC2::kP,
    &AnnexRecordEC2::k3Crack,
    &AnnexRecordEC2::k4Crack,
    &AnnexRecordEC2::k1Fatigue,
    &AnnexRecordEC2::gammaFFat,
    &AnnexRecordEC2::k1BarSpacing,
    &AnnexRecordEC2::beta1,
    &AnnexRecordEC2::beta2,
    &AnnexRecordEC2::theta0Denominator,
    &AnnexRecordEC2::gammaMFi,
    &AnnexRecordEC2::lambdaCFactor,
    &AnnexRecordEC2::kHscSection,
    &AnnexRecordEC2::kmHsc,
    &AnnexRecordEC2::lambdaLim,
    &AnnexRecordEC2::alphaCcBridge,
    &AnnexRecordEC2::alphaCtBridge,
    &AnnexRecordEC2::cRdCBridge,
    &AnnexRecordEC2::vMinBridge,
    &AnnexRecordEC2::k1ShearBridge,
    &AnnexRecordEC2::cotThetaMinBridge,
    &AnnexRecordEC2::cotThetaMaxBridge,
    &AnnexRecordEC2::alphaCwBridge,
    &AnnexRecordEC2::nu1Bridge,
    &AnnexRecordEC2::k1FatigueBridge,
    &AnnexRecordEC2::asMinColumnBridge,
    &AnnexRecordEC2::asMinColumnLowerBoundBridge,
    &AnnexRecordEC2::rSupImmediate,
    &AnnexRecordEC2::rSupBonded,
    &AnnexRecordEC2::rInfImmediate,
    &AnnexRecordEC2::rInfBonded,
};
// The arrays of doubles of that run, by length.
inline constexpr double (AnnexRecordEC2::*kEC2Doubles12[])[12] = {&AnnexRecordEC2::cMinDur,
                                                                  &AnnexRecordEC2::deltaCDurGamma};
inline constexpr double (AnnexRecordEC2::*kEC2Doubles6[])[6] = {&AnnexRecordEC2::redistributionK};
inline constexpr double (AnnexRecordEC2::*kEC2Doubles5[])[5] = {&AnnexRecordEC2::slendernessK,
                                                                &AnnexRecordEC2::stressLimitK};
inline constexpr double (AnnexRecordEC2::*kEC2Doubles4[])[4] = {
    &AnnexRecordEC2::gammaC,      &AnnexRecordEC2::gammaS,  &AnnexRecordEC2::jointC,
    &AnnexRecordEC2::jointMu,     &AnnexRecordEC2::jointNu, &AnnexRecordEC2::gammaCBridge,
    &AnnexRecordEC2::gammaSBridge};

inline constexpr std::size_t kEC2DoubleCount = std::size(kEC2Doubles) + 12 * std::size(kEC2Doubles12) +
                                               6 * std::size(kEC2Doubles6) + 5 * std::size(kEC2Doubles5) +
                                               4 * std::size(kEC2Doubles4);

// Every double of the run, of two records side by side: f(a-field, b-field).
template <class A, class B, class F> void For_Each_EC2_Double(A &a, B &b, F f) {
    for (auto m : kEC2Doubles)
        f(a.*m, b.*m);
    for (auto m : kEC2Doubles12)
        for (std::size_t i = 0; i < 12; ++i)
            f((a.*m)[i], (b.*m)[i]);
    for (auto m : kEC2Doubles6)
        for (std::size_t i = 0; i < 6; ++i)
            f((a.*m)[i], (b.*m)[i]);
    for (auto m : kEC2Doubles5)
        for (std::size_t i = 0; i < 5; ++i)
            f((a.*m)[i], (b.*m)[i]);
    for (auto m : kEC2Doubles4)
        for (std::size_t i = 0; i < 4; ++i)
            f((a.*m)[i], (b.*m)[i]);
}

} // namespace kvo::nad

// The tables cover their runs whole: a field added inside a run must join its table.
static_assert(offsetof(AnnexRecordEC2, rInfBonded) - offsetof(AnnexRecordEC2, cMinDur) ==
                  (kvo::nad::kEC2DoubleCount - 1) * sizeof(double),
              "every double from cMinDur to rInfBonded belongs to a table of nad_ec2_fields.h");
static_assert(offsetof(AnnexRecordEC2, nu1BridgeMethod) - offsetof(AnnexRecordEC2, asMinBeamMethod) ==
                  (std::size(kvo::nad::kEC2ChoiceInts) - 1) * sizeof(int),
              "every int from asMinBeamMethod to nu1BridgeMethod belongs to kEC2ChoiceInts");
