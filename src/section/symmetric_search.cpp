// Strain-domain search for equal bar areas: the ultimate strain plane is
// searched domain by domain with an adaptive step, the common area of the
// design bars following from the axial equilibrium of each plane.
#include "section/bending_modes.h"

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/transform.h"
#include "section/design_state.h"
#include "section/failure_plane.h"
#include "section/section_forces.h"

#include <cmath>

namespace {

// Upper bound on the steps within one start domain. From kHalfIterations on, the step caps shrink
// linearly: step 501 allows at most 4.99e-5 and step 999 only 1e-7, which forces an oscillating
// search to settle.
const int kDomainIterations = 1000;
const int kHalfIterations = 500;

// A gamma below 1e-5 in magnitude means that none was given. The factor then follows the steel
// strain, so the factored loads change with every plane that is tried.
double Factor_Of(double gamma, double steelStrain) {
    return std::fabs(gamma) >= 1e-5 ? gamma : Get_Strain_Dependent_Factor(steelStrain);
}

// Zero counts as positive, so a vanishing value still gives a usable direction.
int Sign_Of(double x) { return x < 0.0 ? -1 : 1; }

// Zero is opposite to nothing, so a residual that is exactly 0 does not register as a change of
// sign.
bool Opposite(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

// Outcome of one domain.
enum class DomainOutcome { Converged, Abandoned, ConcreteCheck, Stalled, Budget };

// State of one search on the global designSection. Orient must run before Start_Plane, because
// every edge, layer and pivot depth comes from it. The current plane is overwritten at each step,
// while the best candidate survives across domains and sides until Search_Symmetric_Design looks
// at it.
struct SymmetricSearch {
    int n;
    double N, M, gamma;
    double workingM; // the moment the search balances (0 for a pure axial force)
    SteelLaw laws[kSectionMaxBars];
    int pureAxialFlag = 0;

    // orientation: compressed edge c, tension edge t, tension layer zs, pivot P
    bool topCompressed = true;
    double zc = 0.0, zt = 0.0, zs = 0.0, zP = 0.0;
    double epsU = 0.0, epsY = 0.0;

    // the plane and what its evaluation gave
    double ec = 0.0, et = 0.0;
    double factor = 0.0, Nt = 0.0, Mt = 0.0;
    double rN = 0.0, A = 0.0, Mtot = 0.0, S = 0.0, Sabs = 0.0, Nc = 0.0, Mc = 0.0;

    // best candidate
    bool haveBest = false;
    // Belongs to the plane with the smallest force residual kept so far; bestTop and bestBottom
    // are stored in section order, so a later Orient does not disturb them.
    double bestResidual = 1e100, bestA = 0.0, bestFactor = 0.0, bestTop = 0.0, bestBottom = 0.0;

    // Switched off when a domain is run again after the plain section proved insufficient;
    // otherwise the same plane would end the repeated run at the same place.
    bool angleTestOn = true;

    // The pivot is the depth where a plane with epsCu at the compressed edge and 0 at the far edge
    // passes through epsC2. With h = 0.5, epsC2 = -0.002 and epsCu = -0.0035, r is 0.571 and zP
    // lies 0.214 from the compressed edge: at depth 0.214 for a compressed top, at 0.286 for a
    // compressed bottom.
    void Orient(bool top) {
        const CrossSection *s = &designSection;
        const double h = s->height, r = s->concrete.epsC2 / s->concrete.epsCu;
        topCompressed = top;
        if (top) {
            zc = 0.0, zt = h, zs = s->bottomLayerDepth, zP = h * (1.0 - r);
        } else {
            zc = h, zt = 0.0, zs = s->topLayerDepth, zP = h * r;
        }
    }

    // The search thinks in compressed and tension edges; Top and Bottom translate back to the
    // order that the force sums and the result expect.
    double Top() const { return topCompressed ? ec : et; }
    double Bottom() const { return topCompressed ? et : ec; }

    // Strain at depth z of the plane (a plane without height: +-1e100).
    double Strain_At(double z) const {
        if (zc == zt) return ec == et ? ec : (z >= 0.0 ? kInfinite : kNegativeInfinite);
        return ec + (et - ec) * (z - zc) / (zt - zc);
    }

    // The tension-edge strain of the plane through (zc, ec) and (zs, eps).
    double Pinned_Tension_Strain(double eps) const {
        if (zs == zc) return zt >= 0.0 ? kInfinite : kNegativeInfinite;
        // Extends the line through both points to the far edge. With zc = 0, zs = 0.45, zt = 0.5,
        // ec = -0.0035 and eps = 0.005 the edge strain is -0.0035 + 0.0085 * 0.5 / 0.45 = 0.00594.
        return ec + (eps - ec) * (zt - zc) / (zs - zc);
    }

    // The compressed-edge strain on the pivot line through (zP, epsC2).
    double Pivot_Compressed_Strain() const {
        const double ec2 = designSection.concrete.epsC2;
        if (zt == zP) return ec2;
        // With the pivot at 0.214 of 0.5, et = 0 gives ec = -0.0035, et = -0.001 gives -0.00275,
        // and et = epsC2 gives uniform -0.002. The line therefore joins the planes of domains 3
        // and 5 without a jump.
        return ec2 + (et - ec2) * (zc - zP) / (zt - zP);
    }

    // The factor has to come first, since it scales the loads that the area is solved for. A
    // result that is not finite makes the caller abandon the domain instead of stepping on from
    // it.
    bool Evaluate() {
        factor = Factor_Of(gamma, Strain_At(zs));
        Nt = factor * N;
        Mt = factor * workingM;
        double Sz;
        rN = Solve_Equal_Bar_Area_Design(laws, n, &S, Nt, Top(), Bottom(), &Sz, &Sabs, &Nc, &Mc, &Mtot, &A);
        return std::isfinite(rN) && std::isfinite(Mtot) && std::isfinite(A);
    }

    // The moment is compared relative to the factored target, within 0.25 percent. A target of 0
    // has no relative measure, so that case uses an absolute bound. The force residual is absolute
    // in both.
    bool Converged() const {
        if (workingM == 0.0) return std::fabs(Mtot) < 1e-5 && std::fabs(rN) <= 0.0025;
        return std::fabs(Mt - Mtot) <= 0.0025 * std::fabs(Mt) && std::fabs(rN) <= 0.0025;
    }

    // The domain number selects only the first plane here; Rederive_Domain decides afterwards
    // where the moving plane belongs.
    void Start_Plane(int domain) {
        const ConcreteLaw &c = designSection.concrete;
        switch (domain) {
        case 0:
            ec = et = epsU;
            break;
        case 1:
            ec = 0.0, et = Pinned_Tension_Strain(epsU);
            break;
        case 2:
            ec = c.epsCu / 2.0, et = Pinned_Tension_Strain(epsU);
            break;
        case 3:
            // The limit between partly and fully compressed sections: the far edge is just without
            // strain.
            ec = c.epsCu, et = 0.0;
            break;
        case 4:
            // The steel layer sits exactly at its yield strain while the concrete edge is at its
            // limit.
            ec = c.epsCu, et = Pinned_Tension_Strain(epsY);
            break;
        default:
            ec = et = c.epsC2;
            break;
        }
    }

    // Moves the free strain of the domain: the compressed edge in domains 1
    // and 2 (turning about the pinned steel strain), the tension edge else.
    void Move_Free_Strain(int domain, double delta) {
        if (domain <= 2) {
            ec += delta;
            et = Pinned_Tension_Strain(epsU);
        } else {
            // The compressed edge is left stale here; Rederive_Domain puts it back on epsCu or on
            // the pivot line before the plane is evaluated.
            et += delta;
        }
    }

    // The domain of the moved plane, with the plane put back on its pivot.
    int Rederive_Domain(int domain) {
        // Must run after each move and before Evaluate, because a move may leave the permitted
        // strain planes. It clips the free strain, restores the pinned one and returns the domain
        // whose rule the next move has to follow.
        const ConcreteLaw &c = designSection.concrete;
        // A compressed far edge means full compression: et may not pass epsC2, and ec then follows
        // from the pivot, never beyond epsCu.
        if (et < 0.0) {
            if (et < c.epsC2) et = c.epsC2;
            ec = Pivot_Compressed_Strain();
            if (ec < c.epsCu) ec = c.epsCu;
        }
        if (domain <= 2) {
            if (ec > epsU) {
                ec = epsU, et = Pinned_Tension_Strain(epsU);
                return 1;
            }
            // The concrete limit is reached while the steel is still at epsU. From here on the
            // compressed edge is held and the tension edge becomes the free strain.
            if (ec < c.epsCu) {
                ec = c.epsCu;
                et = Pinned_Tension_Strain(epsU);
                return 3;
            }
            return ec < 0.0 ? 2 : domain;
        }
        // The steel would exceed its limit strain, so the layer is pinned at epsU again and the
        // compressed edge becomes the free one.
        if (Strain_At(zs) > epsU) {
            et = Pinned_Tension_Strain(epsU);
            return 2;
        }
        if (et < 0.0) return 5;
        // Needed when the plane comes back from full compression, where ec had left epsCu along
        // the pivot line.
        ec = c.epsCu;
        return Strain_At(zs) < epsY ? 4 : 3;
    }

    // Takes strains in top and bottom order and interpolates the two layers from them. The area is
    // that of a single bar, entered for both layers, and the total is n times it.
    void Write(BendingDesignResult *r, double area, double loadFactor, double top, double bottom) const {
        const CrossSection *s = &designSection;
        const double h = s->height;
        auto at = [&](double z) {
            if (h == 0.0) return top == bottom ? top : (z >= 0.0 ? kInfinite : kNegativeInfinite);
            return top + (bottom - top) * z / h;
        };
        r->epsTop = top, r->epsBottom = bottom;
        r->epsTopLayer = at(s->topLayerDepth);
        r->epsBottomLayer = at(s->bottomLayerDepth);
        r->tensionDepth = 0.0;
        r->loadFactor = loadFactor;
        r->areaTop = r->areaBottom = area;
        r->areaTotal = n * area;
    }

    bool Load_Inside() const {
        const CrossSection *s = &designSection;
        // Distance of the load from the top edge. Without an axial force it is infinite, so pure
        // bending never counts as a load inside the section.
        const double e = N != 0.0 ? workingM / N + s->referenceDepth : kInfinite;
        return 0.0 < e && e < s->height;
    }

    // The 15 degree test: the concrete alone points along the load.
    bool Concrete_Carries_Direction() const {
        // Rejects tension, loads outside the section, and concrete forces that are opposite to or
        // smaller than the factored loads. The negated comparisons also reject values that are not
        // numbers.
        if (!(Nt < 1e-5) || !Load_Inside() || Opposite(Nt, Nc) || !(std::fabs(Nt) <= std::fabs(Nc)) ||
            Opposite(Mt, Mc) || !(std::fabs(Mt) <= std::fabs(Mc)))
            return false;
        // Signed angle from the vector (Nc, Mc) to (Nt, Mt), from their cross and dot products.
        // For Nt = -100, Mt = 10, Nc = -200 and Mc = 30 these are 1000 and 20300, about 2.8
        // degrees, so the plain section is worth checking.
        const double angle = std::atan2(Mt * Nc - Nt * Mc, Nt * Nc + Mt * Mc) * kDegreesPerRadian;
        return std::fabs(angle) < 15.0;
    }

    // Each pass makes one move: while the force is unbalanced the force residual steers, otherwise
    // the moment residual does. The plane is then put back on its pivot and evaluated. The result
    // is written only on leaving the loop normally; each other outcome leaves it to the caller.
    DomainOutcome Search_Domain(int startDomain, BendingDesignResult *r, int *status) {
        int domain = startDomain;
        Start_Plane(domain);
        // Numbers 0 and 3 name start planes only; the moves from them follow the rules of domains
        // 1 and 4.
        if (domain == 0) domain = 1;
        if (domain == 3) domain = 4;
        if (!Evaluate()) return DomainOutcome::Abandoned;
        // s1 caps the moment step and s2 is the force step; q damps the step derived from the
        // moment ratio, and sigma reverses the direction when a move made things worse.
        double s1 = 1e-4, s2 = 1e-4, q = 0.1, sigma = 1.0;
        double previousR = Mt - Mtot, previousRN = rN;
        bool havePrevious = false;
        for (int count = 0; !Converged(); ++count) {
            if (count >= kDomainIterations) return DomainOutcome::Abandoned;
            if (Design_Budget_Exhausted()) return DomainOutcome::Budget;
            if (count == kHalfIterations) s1 = s2 = 5e-5;
            if (count > kHalfIterations) {
                const double limit = (kDomainIterations - count) * 1e-7;
                s1 = std::fmin(s1, limit), s2 = std::fmin(s2, limit);
            }
            const double rNow = Mt - Mtot;
            // The moment step halves its cap and damping after the residual changed sign, or when
            // the previous plane was still out of force balance.
            if (std::fabs(rN) < 1e-5) {
                // moment step: the area balances the force
                if (havePrevious && (Opposite(rNow, previousR) || std::fabs(previousRN) >= 1e-5))
                    s1 /= 2.0, q /= 2.0;
                const double h = designSection.height;
                double delta, direction;
                if (std::fabs(Mtot) >= 1e-5) {
                    // The relative moment misfit times curvature and damping. Mt = 110, Mtot =
                    // 100, a strain difference of 0.008, h = 0.5 and q = 0.1 give g = 1.6e-4 and a
                    // step of 8e-5, within the range 1e-5 to 1e-4 that s1 = 1e-4 sets.
                    const double g = (Mt / Mtot - 1.0) * ((et - ec) / h) * q;
                    delta = std::fmax(std::fmin(std::fabs(h * g), s1), 0.1 * s1);
                    direction = g < 0.0 ? -1.0 : g > 0.0 ? 1.0 : 0.0;
                } else {
                    // The ratio Mt / Mtot is useless near a zero moment, so the full cap is taken
                    // in the direction of the residual.
                    delta = s1;
                    direction = Sign_Of(rNow);
                }
                if (workingM == 0.0) {
                    direction = Sign_Of(Mtot);
                    if (std::fabs(Mtot) < 1e-5) delta = 0.0;
                }
                // A residual that did not shrink means the last direction was wrong. sigma keeps
                // the reversal for later steps too, and the smaller cap damps swinging back and
                // forth.
                if (havePrevious && (workingM == 0.0 ? std::fabs(rNow) >= std::fabs(previousR)
                                                     : std::fabs(rNow) > std::fabs(previousR))) {
                    sigma = -sigma;
                    s1 *= 0.75;
                }
                double D = direction * sigma;
                // A positive D bends the plane more and a negative one flattens it: raising the
                // tension edge and lowering the compressed edge both add curvature. This is why
                // the two branches below use opposite signs.
                if (D == 0.0) D = et < 0.0 ? 1.0 : -1.0;
                // towards tension on the free strain of the domain
                if (domain <= 2)
                    Move_Free_Strain(domain, D < 0.0 ? delta : -delta);
                else
                    Move_Free_Strain(domain, D < 0.0 ? -delta : delta);
            } else {
                // force step: no area balances the force
                if (rN > 0.0) {
                    // Halves the step unless the previous residual was clearly positive too. On
                    // the first pass previousRN equals rN, so the step keeps its full size.
                    if (!(previousRN >= 1e-5)) s2 /= 2.0;
                    Move_Free_Strain(domain, s2);
                } else {
                    if (!(previousRN <= -1e-5)) s2 /= 2.0;
                    Move_Free_Strain(domain, -s2);
                }
            }
            // Stored before the new evaluation, so the next pass compares against the plane that
            // is being left now.
            previousR = rNow, previousRN = rN, havePrevious = true;
            domain = Rederive_Domain(domain);
            if (!Evaluate()) return DomainOutcome::Abandoned;
            const double relative =
                std::fabs(Mt) > 0.0 ? std::fabs(Mt - Mtot) / std::fabs(Mt) : std::fabs(Mtot);
            // Without a noticeable S the area has hardly any influence on the force balance, yet a
            // moment is still missing. The area is then taken from the moment: the missing part
            // divided by Sabs.
            if (std::fabs(A) < 1e-5 && relative >= 1e-5 && std::fabs(S) < 0.001 * laws[0].fy &&
                std::fabs(Sabs) >= 1e-5) {
                A = std::fabs(Mt - Mtot) / Sabs;
                // A force residual below 0.5 is accepted with this area and goes straight to
                // Write. A larger one is only remembered, if it is the smallest yet, and must pass
                // Candidate_Carries later.
                if (std::fabs(rN) < 0.5) break;
                if (std::fabs(rN) < bestResidual) {
                    haveBest = true;
                    bestResidual = std::fabs(rN), bestA = A, bestFactor = factor;
                    bestTop = Top(), bestBottom = Bottom();
                }
            }
            if (angleTestOn && Concrete_Carries_Direction()) return DomainOutcome::ConcreteCheck;
            const double rAfter = Mt - Mtot;
            // Late in domain 1 with two bars, a move that hardly changes the moment residual will
            // not converge; the caller then uses the two-layer design instead.
            if (domain == 1 && std::fabs(rAfter - rNow) < 1e-5 && count > kHalfIterations && n == 2)
                return DomainOutcome::Stalled;
        }
        Write(r, A, factor, Top(), Bottom());
        *status = pureAxialFlag;
        return DomainOutcome::Converged;
    }

    // The section without design bars carries the load: 0 done, 1 go on.
    int Concrete_Only_Check(BendingDesignResult *r, int *status) {
        const CrossSection *s = &designSection;
        double F, top, bottom;
        // Asks for the failure plane without bars. A positive code ends the whole search with that
        // code and a zeroed result.
        const int rc = Get_Failure_Strain_Plane(s, nullptr, nullptr, 0, N, M, 1, &F, &top, &bottom);
        if (rc > 0) {
            Write(r, 0.0, 0.0, 0.0, 0.0);
            *status = rc;
            return 0;
        }
        double required;
        if (s->height == 0.0 && top != bottom)
            required = std::fabs(gamma) >= 1e-5 ? gamma : (zs >= 0.0 ? 1.75 : 2.1);
        else {
            const double h = s->height;
            required = Factor_Of(gamma, h != 0.0 ? top + (bottom - top) * zs / h : top);
        }
        // The plain section suffices when its failure factor F reaches the required one; the
        // result then has no steel and reports F itself.
        if (required <= F) {
            Write(r, 0.0, F, top, bottom);
            *status = rc;
            return 0;
        }
        return 1;
    }
};

// Gives the three start domains in order of likelihood, judged by where the load acts. It may also
// set workingM to 0, so it must run before the first Search_Domain.
void Choose_Domain_Order(SymmetricSearch &search, int order[3]) {
    const CrossSection *s = &designSection;
    const double N = search.N, M = search.workingM, h = s->height;
    const double e = N != 0.0 ? M / N + s->referenceDepth : kInfinite;
    auto set = [&](int a, int b, int c) { order[0] = a, order[1] = b, order[2] = c; };
    // The load acts outside the section, or there is no axial force at all, so bending governs.
    if (e < s->stripTop[0] || e > s->stripBottom[s->stripCount - 1]) {
        set(3, 2, 4);
    } else if (N <= 0.0 && std::fabs(M) < 1e-5) {
        set(5, 4, 3);
        search.workingM = 0.0;
    } else if (N <= 0.0 && std::fabs(M / N) < 0.05) {
        set(3, 5, 4);
    } else if (N <= 0.0) {
        // uniform compression: does the area balance the force with a moment left?
        const double target = std::fabs(search.gamma) >= 1e-5 ? N * search.gamma : 2.1 * N;
        double S, Sz, Sabs, Nc, Mc, Mtot, A;
        const double ec2 = s->concrete.epsC2;
        const double rN = Solve_Equal_Bar_Area_Design(search.laws, search.n, &S, target, ec2, ec2, &Sz, &Sabs,
                                                      &Nc, &Mc, &Mtot, &A);
        if (rN == 0.0 && Mtot >= 1e-5)
            set(3, 5, 4);
        else
            set(4, 3, 5);
    } else if (std::fabs(M / (N * h)) <= 0.01) {
        set(0, 1, 2);
    } else {
        // Distance of a tension force from the nearer edge. With h = 0.5, e = 0.1 gives 0.2 and
        // starts in domain 2; e = 0.2 gives 0.4 and starts in domain 1.
        const double d = std::fmin(std::fabs(e), std::fabs(e - h));
        if (d / h <= 0.3)
            set(2, 1, 3);
        else
            set(1, 0, 2);
    }
}

// The best candidate missed the equilibrium tolerances: it stands only when
// its bars carry the load on their failure plane with the design's factor.
bool Candidate_Carries(const SymmetricSearch &search) {
    const CrossSection *s = &designSection;
    double areas[kSectionMaxBars];
    for (int i = 0; i < search.n; ++i)
        areas[i] = search.bestA;
    double F, top, bottom;
    if (Get_Failure_Strain_Plane(s, areas, designBarDepth, search.n, search.N, search.M, 1, &F, &top,
                                 &bottom) != 0)
        return false;
    const double h = s->height;
    const double atZs = h != 0.0 ? top + (bottom - top) * search.zs / h : top;
    // Allows 0.005 below the required factor, so 1.745 still passes for 1.75.
    return F >= Factor_Of(search.gamma, atZs) - 0.005;
}

} // namespace

// Settles pure axial loads directly where one plane suffices, otherwise tries the start domains
// for one or both compressed edges. The first converged domain wins; a remembered candidate counts
// only after all of them have failed.
int Search_Symmetric_Design(int n, BendingDesignResult *result, double N, double M, double gamma) {
    if (n < 1 || n > kSectionMaxBars) return kBendingStatusNotFound;
    const CrossSection *s = &designSection;
    if (s->stripCount < 1 || s->height <= 0.0) return kBendingStatusNotFound;
    SymmetricSearch search;
    search.n = n, search.N = N, search.M = M, search.gamma = gamma, search.workingM = M;
    for (int i = 0; i < n; ++i)
        search.laws[i] = s->steel[2];
    search.epsU = s->steel[2].epsU;
    // Without a modulus there is no yield strain, and the limit strain takes its place.
    search.epsY = s->steel[2].Es != 0.0 ? s->steel[2].fy / s->steel[2].Es : search.epsU;
    search.Orient(M >= 0.0);

    if (std::fabs(M) < 1e-5) {
        // pure axial force: one plane decides whether a search is needed
        const double g0 = std::fabs(gamma) >= 1e-5 ? gamma : 1.75;
        if (N == 0.0) {
            search.Write(result, 0.0, kInfinite, 0.0, 0.0);
            return 0;
        }
        search.workingM = 0.0;
        if (N > 0.0) {
            search.ec = search.et = search.epsU;
            search.factor = g0;
        } else {
            search.ec = search.et = s->concrete.epsC2;
            search.factor = std::fabs(gamma) >= 1e-5 ? gamma : 2.1;
        }
        search.Nt = search.factor * N;
        double Sz;
        search.rN =
            Solve_Equal_Bar_Area_Design(search.laws, n, &search.S, search.Nt, search.ec, search.et, &Sz,
                                        &search.Sabs, &search.Nc, &search.Mc, &search.Mtot, &search.A);
        search.pureAxialFlag = std::fabs(search.rN) >= 1e-5 ? 1 : 0;
        double factor = search.factor;
        // Both values are negative here, so this means at least as much compression as demanded.
        // With N = -1000, Nt = -2100 and Nc = -2500 no steel is needed and the reported factor is
        // 2.5.
        if (N < 0.0 && search.Nc <= search.Nt) {
            // the concrete carries at least the compression
            search.pureAxialFlag = 0;
            search.A = 0.0;
            factor = search.Nc / N;
        }
        // Without a leftover moment the uniform plane is the answer. Otherwise the search below
        // must tilt the plane until the moment vanishes.
        if (std::fabs(search.Mtot) < 1e-5) {
            search.Write(result, search.A, factor, search.Top(), search.Bottom());
            return search.pureAxialFlag;
        }
    }

    int order[3];
    Choose_Domain_Order(search, order);
    // With two or more strips the three domains are tried again with the other edge compressed.
    const int indexCount = s->stripCount >= 2 ? 6 : 3;
    const bool firstSide = search.topCompressed;
    for (int index = 0; index < indexCount; ++index) {
        search.Orient(index < 3 ? firstSide : !firstSide);
        bool restarted = false;
        search.angleTestOn = true;
        for (;;) {
            int status = 0;
            const DomainOutcome outcome = search.Search_Domain(order[index % 3], result, &status);
            if (outcome == DomainOutcome::Converged) return status;
            if (outcome == DomainOutcome::Budget) return kBendingStatusBudgetExhausted;
            if (outcome == DomainOutcome::Stalled) {
                BendingDesignResult twoLayers;
                const CrossSection copy = designSection;
                const int rc = Design_Section_Bending_Axial(&copy, N, M, gamma, 0, &twoLayers);
                if (rc != 0) return rc;
                // Both layers receive the larger area: 3 and 5 become 5 and 5, total 10. The
                // strains and the load factor stay those of the two-layer design.
                const double A = std::fmax(twoLayers.areaTop, twoLayers.areaBottom);
                *result = twoLayers;
                result->areaTop = result->areaBottom = A;
                result->areaTotal = 2.0 * A;
                return kBendingStatusSymmetricFallback;
            }
            if (outcome == DomainOutcome::ConcreteCheck) {
                if (search.Concrete_Only_Check(result, &status) == 0) return status;
                if (!restarted) {
                    restarted = true;
                    // The plain section was not enough, so the same domain is searched once more
                    // from its start plane without the angle test.
                    search.angleTestOn = false;
                    continue;
                }
            }
            break;
        }
    }
    if (search.haveBest && Candidate_Carries(search)) {
        search.Write(result, search.bestA, search.bestFactor, search.bestTop, search.bestBottom);
        // A status of its own tells the caller that the result was confirmed by its failure plane,
        // not by convergence.
        return -2;
    }
    return kBendingStatusNotFound;
}

int Search_Symmetric_Two_Layers(BendingDesignResult *result, double N, double M, double gamma) {
    // the two bars of designBarDepth give the same sums as the general search
    return Search_Symmetric_Design(2, result, N, M, gamma);
}
