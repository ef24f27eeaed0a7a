// Stress-strain laws and the strip integration against closed forms.
#include "section/section_laws.h"

#include "bending_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CrossSection Default_Section() {
    CrossSection s{};
    Init_Section_Defaults(&s);
    return s;
}

void Concrete_Forces(const CrossSection &s, double top, double bottom, double *N, double *M) {
    Integrate_Concrete_Strips(&s.concrete, s.stripCount, s.stripTop, s.stripBottom, s.widthSlope, s.widthBase,
                              top, bottom, 0.0, s.height, N, M);
}

TEST(SectionLaws, ConcreteResultantsOfRectangle) {
    // Default section b = 1, h = 0.2, fc = 17500, parabola n = 2.
    // Uniform -3 per mille: whole section on the plateau: N = -17500*0.2 =
    // -3500 kN at mid-depth, M about depth 0 = -3500*0.1.
    // 0 at the top to -2 per mille at the bottom: parabola over the whole
    // depth, N = -(2/3)*fc*b*h, its resultant at 5/8 h from the top (the
    // centroid of the parabola measured from its vertex at the bottom is 3/8 h).
    // 0 to -3.5: compression zone h with plateau below 4/7 h:
    //   alpha_R = 1 - 2/(3*3.5) = 0.809524, k_a from the top = 1 - 0.416
    //   measured from the compressed edge at the bottom.
    CrossSection s = Default_Section();
    double alphaR, ka;
    kvo::test::Stress_Block(3.5, &alphaR, &ka);
    struct Case {
        double top, bottom, N, depth;
    };
    const Case cases[] = {
        {-0.003, -0.003, -3500.0, 0.1},
        {0.0, -0.002, -2.0 / 3.0 * 17500.0 * 0.2, 0.2 * 5.0 / 8.0},
        {0.0, -0.0035, -alphaR * 17500.0 * 0.2, 0.2 * (1.0 - ka)},
        {-0.0035, 0.0, -alphaR * 17500.0 * 0.2, 0.2 * ka},
    };
    for (const Case &c : cases) {
        double N, M;
        Concrete_Forces(s, c.top, c.bottom, &N, &M);
        EXPECT_NEAR(N, c.N, 1e-9 * std::fabs(c.N)) << c.top << " " << c.bottom;
        EXPECT_NEAR(M / N, c.depth, 1e-12) << c.top << " " << c.bottom;
    }
    // a linear trapezoid width b(z) = 1 + z over the plateau: N = -fc*(h + h^2/2)
    s.widthSlope[0] = 1.0;
    double N, M;
    Concrete_Forces(s, -0.003, -0.003, &N, &M);
    EXPECT_NEAR(N, -17500.0 * (0.2 + 0.02), 1e-9);
    EXPECT_NEAR(M, -17500.0 * (0.02 + 0.008 / 3.0), 1e-9);
}

TEST(SectionLaws, TensionIsIntegratedOnlyWithALimitStrain) {
    // fct 2000 up to 0.1 per mille, linear below: a tension triangle from 0 at
    // the top to 0.1 per mille at the bottom gives N = fct*b*h/2.
    CrossSection s = Default_Section();
    s.concrete.fct = 2000.0;
    s.concrete.epsFct = 0.0001;
    double N, M;
    Concrete_Forces(s, 0.0, 0.0001, &N, &M);
    EXPECT_EQ(N, 0.0); // limit 0: no tension, whatever fct holds
    s.concrete.epsTensionLimit = 0.00015;
    Concrete_Forces(s, 0.0, 0.0001, &N, &M);
    EXPECT_NEAR(N, 2000.0 * 0.2 / 2.0, 1e-9);
    EXPECT_NEAR(M / N, 0.2 * 2.0 / 3.0, 1e-12);
    // beyond the limit strain the stress is 0
    EXPECT_EQ(Get_Concrete_Stress(&s.concrete, 0.0002), 0.0);
    EXPECT_EQ(Get_Concrete_Stress(&s.concrete, 0.00012), 2000.0);
    // z2 <= 0 integrates nothing
    Integrate_Concrete_Strips(&s.concrete, 1, s.stripTop, s.stripBottom, s.widthSlope, s.widthBase, -0.003,
                              -0.003, 0.0, 0.0, &N, &M);
    EXPECT_EQ(N, 0.0);
    EXPECT_EQ(M, 0.0);
}

TEST(SectionLaws, ConcreteStressPoints) {
    // EN 1992-1-1, Eq. (3.17) with n = 2: sigma = -fc*(1 - (1 - e/ec2)^2).
    const CrossSection s = Default_Section();
    EXPECT_NEAR(Get_Concrete_Stress(&s.concrete, -0.001), -17500.0 * 0.75, 1e-9);
    EXPECT_EQ(Get_Concrete_Stress(&s.concrete, -0.0045), -17500.0); // no cut at eps_cu
    EXPECT_EQ(Get_Concrete_Stress(&s.concrete, 0.0), 0.0);
    // nonlinear law, Eq. (3.14), k = 2.0 gives the parabola of n = 2
    ConcreteLaw law = s.concrete;
    law.kind = 1;
    EXPECT_NEAR(Get_Concrete_Stress(&law, -0.001), -17500.0 * 0.75, 1e-9);
    EXPECT_NEAR(Concrete_Law_Nonlinear(-10.0, 2.5, 0.5), -10.0 * 0.5 * 2.0 / 1.25, 1e-12);
    // an initial strain shifts the law
    law = s.concrete;
    law.epsInitial = -0.001;
    EXPECT_NEAR(Get_Concrete_Stress(&law, 0.0), -17500.0 * 0.75, 1e-9);
}

TEST(SectionLaws, SteelStressBranches) {
    const SteelLaw b500 = kvo::test::B500_Law();
    SteelLaw flat = b500;
    flat.k = flat.kC = 1.0;
    struct Case {
        const SteelLaw *law;
        double eps, stress;
    };
    const Case cases[] = {
        {&b500, 0.001, 200000.0},
        {&b500, -0.001, -200000.0},
        {&b500, 0.025, kvo::test::kFtd},
        {&b500, -0.025, -kvo::test::kFtd},
        {&b500, 0.01, kvo::test::B500_Stress(0.01)},
        {&b500, 0.04, kvo::test::B500_Stress(0.04)}, // the rising line goes on beyond eps_ud
        {&flat, 0.01, kvo::test::kFyd},
        {&flat, -0.03, -kvo::test::kFyd},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Get_Steel_Stress(c.law, nullptr, c.eps), c.stress, 1e-6) << c.eps;

    // 0.002174 with E 2e8 exceeds f_yd = 434782.6 by about 17 kN/m2: yielded
    SteelLaw law = flat;
    law.Es = 2e8;
    EXPECT_EQ(Get_Steel_Stress(&law, nullptr, 0.002174), kvo::test::kFyd);
    // an excess below 0.005 kN/m2 still counts as elastic
    const double justAbove = (kvo::test::kFyd + 0.004) / 2e8;
    EXPECT_NEAR(Get_Steel_Stress(&law, nullptr, justAbove), kvo::test::kFyd + 0.004, 1e-9);
}

TEST(SectionLaws, NetSectionDeductsTheConcrete) {
    const CrossSection s = Default_Section();
    SteelLaw law = kvo::test::B500_Law();
    law.netSection = 1;
    // at -3 per mille the concrete carries -17500: the bar adds -f(eps) + 17500
    const double gross = Get_Steel_Stress(&law, nullptr, -0.003);
    const double net = Get_Steel_Stress(&law, &s.concrete, -0.003);
    EXPECT_NEAR(net, gross + 17500.0, 1e-9);
    EXPECT_LT(std::fabs(net), std::fabs(gross));
}

} // namespace
