// Gross section properties and state-I stresses.
#include "section/section_properties.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SectionProperties, RectangleTAndRing) {
    struct Case {
        const char *name;
        int shape;
        double a, b, c, d, e, f;
        double area, iy, zs, iz;
    };
    // Rectangle 30 x 60: A = 1800, z_s = 30, I_y = 30*60^3/12 = 540000, I_z = 60*30^3/12 = 135000.
    // T h 60, b_w 30, h_f 15, b_f 90: flange 1350 at 7.5, web 1350 at 37.5 -> A 2700, z_s 22.5;
    //   I_y = 1350*15^2/12 + 1350*15^2 + 1350*45^2/12 + 1350*15^2 = 25312.5 + 303750 + 227812.5 + 303750.
    //   I_z = 1350*90^2/12 + 1350*30^2/12 = 911250 + 101250.
    // I h 60, b_w 20, flanges 10 x 60 top and bottom: symmetric, z_s 30, A = 600 + 800 + 600 = 2000;
    //   I_y = 2*(600*100/12 + 600*25^2) + 20*40^3/12 = 2*(5000 + 375000) + 106666.67.
    // Ring r 20, r_i 10: A = pi*(400 - 100), I = pi/4*(160000 - 10000), z_s = r.
    const Case cases[] = {
        {"rectangle", 0, 60, 30, 0, 0, 0, 0, 1800, 540000, 30, 135000},
        {"T", 1, 60, 30, 15, 90, 0, 0, 2700, 860625, 22.5, 1012500},
        {"I", 2, 60, 20, 10, 60, 10, 60, 2000, 866666.6666666666, 30, 2 * 180000 + 26666.666666666668},
        {"ring", 3, 20, 0, 10, 0, 0, 0, M_PI * 300, M_PI / 4 * 150000, 20, M_PI / 4 * 150000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        double area, iy, zs, iz, iyz = 7;
        EXPECT_EQ(Get_Section_Properties(k.shape, k.a, k.b, k.c, k.d, k.e, k.f, &area, &iy, &zs, &iz, &iyz),
                  1);
        EXPECT_NEAR(area, k.area, 1e-9 * k.area);
        EXPECT_NEAR(iy, k.iy, 1e-9 * k.iy);
        EXPECT_NEAR(zs, k.zs, 1e-12);
        EXPECT_NEAR(iz, k.iz, 1e-9 * k.iz);
        EXPECT_EQ(iyz, 0.0);
    }
}

TEST(SectionProperties, NoSectionAndEmptySections) {
    double area = 1, iy = 1, zs = 1, iz = 1, iyz = 1;
    EXPECT_EQ(Get_Section_Properties(4, 60, 30, 0, 0, 0, 0, &area, &iy, &zs, &iz, &iyz), 0);
    EXPECT_EQ(area + iy + zs + iz + iyz, 0.0);
    // A T whose flange and web have no positive area.
    EXPECT_EQ(Get_Section_Properties(1, 10, -30, 10, 0, 0, 0, &area, &iy, &zs, &iz, &iyz), 1);
    EXPECT_EQ(area + iy + zs + iz + iyz, 0.0);
    // An unknown code: 1 with zeros.
    EXPECT_EQ(Get_Section_Properties(9, 60, 30, 0, 0, 0, 0, &area, &iy, &zs, &iz, &iyz), 1);
    EXPECT_EQ(area, 0.0);

    double s = 5;
    EXPECT_EQ(Get_Fibre_Stress(4, 60, 30, 0, 0, 0, 0, 100, 10, 0, 0, 0, &s), 0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(Get_Fibre_Stress(9, 60, 30, 0, 0, 0, 0, 100, 10, 0, 0, 0, &s), 0) << "treated as no section";
    double t, c, v, sum;
    EXPECT_EQ(Get_State_I_Stresses(4, 60, 30, 0, 0, 0, 0, 100, 10, 10, &t, &c, &v, &sum), 0);
    EXPECT_EQ(Get_Principal_Stress_Extremes(4, 60, 30, 0, 0, 0, 0, 0, 0, 100, 10, 10, &t, &sum, &v, &c), 1);
    EXPECT_EQ(Get_Principal_Stress_Extremes(0, 60, 30, 0, 0, 0, 0, 0, 0, 100, 10, 10, &t, &sum, &v, &c), 0);
}

TEST(SectionProperties, FibreStress) {
    // Rectangle 30 x 60 under N = 180 kN and M_y = 54 kNm: 10*180/1800 = 1.0 N/mm2;
    // at the bottom edge 1000*54*30/540000 = 3.0 N/mm2 more, at the top 3.0 less.
    double s;
    ASSERT_EQ(Get_Fibre_Stress(0, 60, 30, 0, 0, 0, 0, 180, 54, 0, 0, 60, &s), 1);
    EXPECT_NEAR(s, 4.0, 1e-12);
    Get_Fibre_Stress(0, 60, 30, 0, 0, 0, 0, 180, 54, 0, 0, 0, &s);
    EXPECT_NEAR(s, -2.0, 1e-12);
    // M_z = 13.5 kNm at the lateral ordinate 15: 1000*13.5*15/135000 = 1.5, subtracted.
    Get_Fibre_Stress(0, 60, 30, 0, 0, 0, 0, 180, 0, 13.5, 15, 30, &s);
    EXPECT_NEAR(s, 1.0 - 1.5, 1e-12);
}

TEST(StateIStresses, ShearAloneAndCompressionAlone) {
    double t, c, v, sum;
    // V = 180 kN on 30 x 60: tau_max = 1.5 V/A = 1.5*180/1800*10 = 1.5 N/mm2 at the middle fibre;
    // there sigma = 0, so sigma1 = -sigma2 = tau.
    ASSERT_EQ(Get_State_I_Stresses(0, 60, 30, 0, 0, 0, 0, 0, 0, 180, &t, &c, &v, &sum), 1);
    EXPECT_NEAR(v, 1.5, 1e-12);
    EXPECT_NEAR(t, 1.5, 1e-12);
    EXPECT_NEAR(c, -1.5, 1e-12);
    EXPECT_NEAR(sum, 3.0, 1e-12);
    // N = -360 kN alone: sigma = 10*(-360)/1800 = -2 N/mm2 everywhere, no tension.
    Get_State_I_Stresses(0, 60, 30, 0, 0, 0, 0, -360, 0, 0, &t, &c, &v, &sum);
    EXPECT_EQ(t, 0.0);
    EXPECT_NEAR(c, -2.0, 1e-12);
    EXPECT_EQ(v, 0.0);
    // Principal extremes take |V|: a negative shear force gives the same shear stress.
    Get_Principal_Stress_Extremes(0, 60, 30, 0, 0, 9, 9, 9, 9, 0, 0, -180, &t, &sum, &v, &c);
    EXPECT_NEAR(v, 1.5, 1e-12);
}

TEST(StateIStresses, TSectionShearStressUnderTheFlange) {
    // T of the properties test (z_s 22.5, I_y 860625). The fibre at depth 18 lies in the web:
    // S = 90*15*(22.5 - 7.5) + 30*3*((22.5 - 15) - 1.5) = 20250 + 540 = 20790;
    // tau = V S/(I b_w)*10 with V = 100: 100*20790/(860625*30)*10 = 0.80523 N/mm2. The centroid fibre
    // (depth 22.5 is not one of the eleven) is not walked; the largest walked value is at depth 24:
    // S = 20250 + 30*9*(7.5 - 4.5) = 21060 -> 0.81569 N/mm2.
    double t, c, v, sum;
    Get_State_I_Stresses(1, 60, 30, 15, 90, 0, 0, 0, 0, 100, &t, &c, &v, &sum);
    EXPECT_NEAR(v, 100.0 * 21060.0 / (860625.0 * 30.0) * 10.0, 1e-12);
}

} // namespace
