// A material set for the shear tests, filled by hand so that every value a
// hand calculation uses is visible: C30/37 (f_ck 30, f_ctm 2.9), B500B
// stirrups, gamma_c 1.5, gamma_s 1.15.
#pragma once

#include "material/stbmat.h"
#include "nad/nad_ec2.h"

namespace kvo::test {

enum class ShearFamily { EcStandard, GermanAnnex, Din1045_1 };

struct ShearTestSet {
    MaterialSet set{};
    explicit ShearTestSet(ShearFamily family = ShearFamily::EcStandard, double fck = 30.0,
                          double fctm = 2.9) {
        Init_Material_Set(&set);
        Alloc_Material_Set(&set, 1, 2);
        set.newStandards = 1;
        set.gammaC = 1.5;
        set.gammaS = 1.15;
        set.factorKind = 2;
        Set_EC2_Annex_Defaults(set.annex);
        ConcreteEntry &c = set.concretes[0];
        c.classIndex = 8; // C30/37
        c.fck = fck;
        c.fctm = fctm;
        c.eta1 = 1.0;
        c.fcd = 1.0 * fck / 1.5; // alpha_cc 1.0
        c.epsC2 = -2.0;          // parabola-rectangle law, per mille
        c.epsCu2 = -3.5;
        c.exponent = 2.0;
        for (int i = 0; i < 2; ++i) {
            set.steels[i].classIndex = kSteelB500B;
            set.steels[i].fyk = 500;
            set.steels[i].fyd = 500 / 1.15;
            set.steels[i].es = 200000;
            set.steels[i].ftd = 500 / 1.15; // no hardening
            set.steels[i].epsUk = 25;
            set.steels[i].epsLimit = 2.17;
        }
        if (family != ShearFamily::Din1045_1) set.en1992Part1 = 1;
        if (family == ShearFamily::GermanAnnex) {
            // The values of DIN EN 1992-1-1/NA for shear.
            AnnexRecordEC2 &a = *set.annex;
            a.naDeSwitch = 1;
            a.cRdC = 0.15;
            a.k1Shear = 0.12;
            a.nuShear = 0.675;
            a.nuShearMethod = 1;
            a.nu1 = 0.75;
            a.nu1Method = 1;
            a.cotThetaMax = 3.0;
            a.rhoWMin = 0.16;
            a.alphaCt = a.alphaCtBridge = 0.85; // NDP 3.1.6 (2)P
            c.fcd = 0.85 * fck / 1.5;           // alpha_cc 0.85
        }
    }
    ~ShearTestSet() { Free_Material_Set(&set); }
    ShearTestSet(const ShearTestSet &) = delete;
    ShearTestSet &operator=(const ShearTestSet &) = delete;
};

} // namespace kvo::test
