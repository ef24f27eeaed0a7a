// The searches behind the module switches and the last search of mode 1,
// called directly on the working copy: the strain-path search for two
// layers and the strain-domain search for equal bar areas.
#include "section/bending_modes.h"
#include "section/design_state.h"
#include "section/section_forces.h"
#include "section/strain_path_search.h"

#include "bending_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvo::test;

// The working copy of a 30 x 50 cm rectangle (d1 = 5 cm) with its two
// design layers, as the design entry sets it up.
void Set_Working_Rectangle(int lawTop, int lawBottom) {
    Reset_Design_State();
    designSection = Rectangle_Section(0.3, 0.5, 0.05);
    designBarCount = 2;
    designBarLaw[0] = designSection.steel[lawTop];
    designBarLaw[1] = designSection.steel[lawBottom];
    designBarDepth[0] = 0.05;
    designBarDepth[1] = 0.45;
}

// Single reinforcement of M by hand (domain 3, edge -3.5 per mille):
// alpha_R xi (1 - k_a xi) = M/(b d^2 f_cd), As = alpha_R b xi d f_cd/sigma_s.
double Single_Reinforcement(double M) {
    const double alphaR = 17.0 / 21.0, ka = 99.0 / 238.0;
    const double mu = M / (0.3 * 0.45 * 0.45 * kFcd);
    const double xi = (alphaR - std::sqrt(alphaR * alphaR - 4.0 * alphaR * ka * mu)) / (2.0 * alphaR * ka);
    return alphaR * 0.3 * xi * 0.45 * kFcd / B500_Stress(0.0035 * (1.0 - xi) / xi);
}

} // namespace

// Pure bending, M = 200 kNm: mu = 0.194, xi = 0.274, eps_s = 9.28 per
// mille, As = 11.0 cm2 in the bottom layer and none on top. Tension 500 kN
// on the axis: both layers at 25 per mille (f_td), each 500/2/456522.
TEST(StrainPathSearch, BendingAndTensionByHand) {
    Set_Working_Rectangle(0, 1);
    BendingDesignResult r{};
    ASSERT_EQ(Design_Strain_Path_Search(&r, 0.0, 200.0, 1.0), 0);
    EXPECT_NEAR(r.areaBottom, Single_Reinforcement(200.0), 0.005 * Single_Reinforcement(200.0));
    EXPECT_NEAR(r.areaTop, 0.0, 0.05e-4);
    EXPECT_EQ(r.loadFactor, 1.0);

    ASSERT_EQ(Design_Strain_Path_Search(&r, 500.0, 0.0, 0.0), 0);
    EXPECT_EQ(r.loadFactor, 1.75);
    EXPECT_NEAR(r.areaTop, 1.75 * 500.0 / 2.0 / kFtd, 1e-12);
    EXPECT_NEAR(r.areaBottom, 1.75 * 500.0 / 2.0 / kFtd, 1e-12);

    // the objective at x = 0 is the total area of the start plane
    PathContext context{-0.0035, 0.005, &designSection, 1.0, 0.0, 200.0, 1};
    double Nc, Mc, A1, A2;
    Get_Layer_Area_Ratio(&designSection, 200.0, 0.0, -0.0035 + 0.0085 * 0.1, -0.0035 + 0.0085 * 0.9, &Nc, &Mc,
                         &A1, &A2);
    EXPECT_NEAR(Get_Path_Total_Area(0.0, &context), std::fabs(A1) + std::fabs(A2), 1e-15);
}

// The strain-domain search: no load is no design with the factor 1e100;
// centric tension at 25 per mille needs A = N gamma/(2 f_td) per bar; a
// compression with bending ends on a plane that balances the load (hand
// resultants).
TEST(SymmetricSearch, EdgeCasesAndEquilibrium) {
    Set_Working_Rectangle(2, 2);
    designSection.layerCount = 0;
    BendingDesignResult r{};
    EXPECT_EQ(Search_Symmetric_Design(2, &r, 0.0, 0.0, 1.0), 0);
    EXPECT_EQ(r.loadFactor, 1e100);
    EXPECT_EQ(r.areaTotal, 0.0);

    EXPECT_EQ(Search_Symmetric_Design(2, &r, 500.0, 0.0, 1.0), 0);
    EXPECT_NEAR(r.areaTop, 500.0 / 2.0 / kFtd, 1e-12);
    EXPECT_EQ(r.areaTotal, 2.0 * r.areaTop);
    BendingDesignResult two{};
    EXPECT_EQ(Search_Symmetric_Two_Layers(&two, 500.0, 0.0, 1.0), 0);
    EXPECT_NEAR(two.areaTop, 500.0 / 2.0 / kFtd, 1e-12);

    const int status = Search_Symmetric_Design(2, &r, -1000.0, 200.0, 1.0);
    ASSERT_LE(status, 0);
    double N, M;
    Hand_Resultants(0.3, 0.5, 0.05, r.areaTop, r.areaBottom, r.epsTop, r.epsBottom, &N, &M);
    EXPECT_NEAR(N, -1000.0 * r.loadFactor, 10.0);
    EXPECT_NEAR(M, 200.0 * r.loadFactor, 2.0);
}
