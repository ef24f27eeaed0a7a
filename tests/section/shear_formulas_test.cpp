// The truss-model formulas shared by the shear design, torsion and fatigue.
#include "section/shear_formulas.h"

#include "nad/nad_ec2.h"

#include <gtest/gtest.h>

namespace {

TEST(ShearFormulas, StrutEfficiencyTakesTheAnnexValueOrReducesItByTheConcrete) {
    // EN 1992-1-1, Eq. (6.6N) for C30/37: 0.6 (1 - 30/250) = 0.6 * 0.88 = 0.528.
    EXPECT_NEAR(Apply_Nu_Method(0.6, kEC2MethodFactor, 30.0), 0.528, 1e-12);
    // C90/105: 0.6 (1 - 0.36) = 0.384.
    EXPECT_NEAR(Apply_Nu_Method(0.6, kEC2MethodFactor, 90.0), 0.384, 1e-12);
    EXPECT_EQ(Apply_Nu_Method(0.75, kEC2MethodValue, 90.0), 0.75) << "the annex's value stands";
}

TEST(ShearFormulas, StrutFactorOfVerticalAndInclinedStirrups) {
    struct Case {
        double cotTheta, cotAlpha, cap, expected;
    } cases[] = {
        // Eq. (6.9): 1/(cot + tan); theta 45: 1/(1 + 1) = 0.5; cot 2.5: 1/(2.5 + 0.4) = 0.344828.
        {1.0, 0.0, 10.0, 0.5},
        {2.5, 0.0, 10.0, 1.0 / 2.9},
        // Eq. (6.14), alpha 45 (cot 1): (1 + 1)/(1 + 1) = 1.0; with cot theta 2.5: 3.5/7.25 = 0.482759.
        {1.0, 1.0, 10.0, 1.0},
        {2.5, 1.0, 10.0, 3.5 / 7.25},
        // the cap of the rules that limit the factor
        {1.0, 1.0, 0.7, 0.7},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Get_Strut_Factor(c.cotTheta, c.cotAlpha, c.cap), c.expected, 1e-12)
            << "cot theta " << c.cotTheta << ", cot alpha " << c.cotAlpha;
}

TEST(ShearFormulas, GermanConcreteShareOfTheStrut) {
    // C27 (cube root 3), f_cd 17, eta_1 1, z 400 mm, b_w 300 mm, no axial force:
    // 0.24 * 3 * 400 * 300 = 86400 N; sigma_cp +1.7 (tension positive, 0.1 f_cd): factor 1.12 -> 96768 N.
    EXPECT_NEAR(Get_German_VRdcc(27.0, 0.0, 17.0, 1.0, 400.0, 300.0), 86400.0, 1e-6);
    EXPECT_NEAR(Get_German_VRdcc(27.0, 1.7, 17.0, 1.0, 400.0, 300.0), 96768.0, 1e-6);
    // A compression of f_cd (factor 1 - 1.2 < 0) leaves nothing, never a negative share.
    EXPECT_EQ(Get_German_VRdcc(27.0, -17.0, 17.0, 1.0, 400.0, 300.0), 0.0);
}

} // namespace
