// The ultimate strain plane on the load ray of (N, M). General loads: a coarse
// walk through the strain domains records where the resultant crosses the
// load ray; Brent's zero finder refines the crossings. Pure moments and pure
// axial forces: a stepped search on one free strain per domain.
#include "section/failure_plane.h"

#include "foundation/geometry/rounding.h"
#include "foundation/geometry/sorting.h"
#include "section/brent.h"
#include "section/section_forces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

struct BracketSlot {
    double step;
    double lambda;
    double epsBottom;
    double epsTop;
    double angle;
};

// The sign of a plane's load angle alone decides whether the walk crossed the load ray; the angle and the
// load factor are taken, from the kept resultants, only where it may have.
enum class AngleSign { kNegative, kZero, kPositive, kNotANumber };

struct RecorderState {
    int firstCall;
    double previousN, previousM; // resultants of the previous plane
    AngleSign previousSign;
    double previousTop;
    double previousBottom;
};

// Geometry of the strain domains for one side (1 top compressed, 0 bottom).
struct DomainGeometry {
    double z1, zs, z3, zC, epsS;
};

// The section, its given bars and the load of one search.
struct SearchInput {
    const CrossSection *section;
    const double *areas;
    const double *depths;
    int count;
    double N;
    double M;
    int lawFlag;
};

struct AngleContext {
    double startTop;
    double startBottom;
    int side;
    DomainGeometry g;
    double epsC2;
    double epsCu;
    SearchInput in;
};

std::array<BracketSlot, 5> bracketTable;
int bracketCount = -1;
RecorderState recorder;

void Empty_Bracket_Table() {
    for (BracketSlot &slot : bracketTable)
        slot = BracketSlot{0.0, 0.0, 0.0, 0.0, 1e100};
}

int Extreme_Depth_Index(int n, const double *values, int largest) {
    return Find_Extreme_Index(n, values, largest);
}

double Angle_Y(double N, double M, double nR, double mR) { return N * mR - M * nR; }
double Angle_X(double N, double M, double nR, double mR) { return N * nR + M * mR; }

double Load_Angle(double N, double M, double nR, double mR) {
    return std::atan2(Angle_Y(N, M, nR, mR), Angle_X(N, M, nR, mR));
}

// The sign of atan2(y, x) without it where it is plain: a finite y off zero
// gives its sign unless x > 0 is so large that the quotient could underflow.
AngleSign Sign_Of_Angle(double y, double x) {
    if (std::isfinite(y) && std::isfinite(x) && y != 0.0 &&
        (x <= 0.0 || std::fabs(y) > 1e-200 * std::fabs(x)))
        return y < 0.0 ? AngleSign::kNegative : AngleSign::kPositive;
    const double angle = std::atan2(y, x);
    if (angle < 0.0) return AngleSign::kNegative;
    if (angle > 0.0) return AngleSign::kPositive;
    return angle == 0.0 ? AngleSign::kZero : AngleSign::kNotANumber;
}

double Load_Factor(double N, double M, double nR, double mR) { return (N * nR + M * mR) / (N * N + M * M); }

const SteelLaw *Tension_Law(const CrossSection *section, int side, int lawFlag) {
    if (lawFlag != 0) return &section->steel[2];
    return side == 1 ? &section->steel[1] : &section->steel[0];
}

const SteelLaw *Other_Law(const CrossSection *section, int side, int lawFlag) {
    if (lawFlag != 0) return &section->steel[2];
    return side == 1 ? &section->steel[0] : &section->steel[1];
}

DomainGeometry Side_Geometry(const CrossSection *section, const double *depths, int count, int side,
                             int lawFlag) {
    const double h = section->height;
    const double r = section->concrete.epsC2 / section->concrete.epsCu;
    DomainGeometry g;
    if (side == 1) {
        g.z1 = 0.0;
        g.z3 = h;
        g.zs = count > 0 ? depths[Extreme_Depth_Index(count, depths, 1)] : section->bottomLayerDepth;
        g.zC = h * (1.0 - r);
    } else {
        g.z1 = h;
        g.z3 = 0.0;
        g.zs = count > 0 ? depths[Extreme_Depth_Index(count, depths, 0)] : section->topLayerDepth;
        g.zC = h * r;
    }
    g.epsS = Tension_Law(section, side, lawFlag)->epsU;
    return g;
}

double Line_At(double z, double za, double ua, double zb, double ub) {
    if (za == zb) {
        if (ua == ub) return ua;
        return z < 0.0 ? -1e100 : 1e100;
    }
    return ua + (ub - ua) * (z - za) / (zb - za);
}

int Advance_Side(const CrossSection *section, const DomainGeometry &g, int side, double *top, double *bottom,
                 double step) {
    double *first = side == 1 ? top : bottom;
    double *second = side == 1 ? bottom : top;
    return Advance_Failure_Plane(first, second, g.z1, g.zs, g.z3, g.zC, g.epsS, section->concrete.epsC2,
                                 section->concrete.epsCu, step);
}

// Record_Failure_Bracket with the resultants nR, mR of the plane already known.
void Record_Bracket_Forces(double N, double M, double nR, double mR, double epsTop, double epsBottom,
                           double step) {
    const AngleSign previous = recorder.previousSign;
    const AngleSign angle = Sign_Of_Angle(Angle_Y(N, M, nR, mR), Angle_X(N, M, nR, mR));
    const bool previousNegative = previous == AngleSign::kNegative,
               previousZero = previous == AngleSign::kZero;
    const bool towardsNegative =
        (previousZero || previous == AngleSign::kPositive) && angle == AngleSign::kNegative;
    const bool fromNegative =
        previousNegative && (angle == AngleSign::kPositive || angle == AngleSign::kZero);
    if (!recorder.firstCall && (towardsNegative || fromNegative)) {
        const double lambda = Load_Factor(N, M, nR, mR);
        const double previousLambda = Load_Factor(N, M, recorder.previousN, recorder.previousM);
        const bool crossed = (towardsNegative && !(previousZero && previousLambda == 0.0)) ||
                             (previousNegative && angle == AngleSign::kPositive) ||
                             (previousNegative && angle == AngleSign::kZero && lambda != 0.0);
        // crossings of the opposite ray (negative factors) are ignored
        if (crossed && lambda >= 0.0 && previousLambda >= 0.0) {
            std::array<BracketSlot, 6> work;
            std::copy(bracketTable.begin(), bracketTable.end(), work.begin());
            work[5] = BracketSlot{step, previousLambda, recorder.previousBottom, recorder.previousTop,
                                  Load_Angle(N, M, recorder.previousN, recorder.previousM)};
            double magnitudes[6];
            int order[6];
            for (int i = 0; i < 6; ++i)
                magnitudes[i] = std::fabs(work[i].angle);
            Sort_Index_By_Value(magnitudes, order, 6);
            std::array<BracketSlot, 6> sorted;
            for (int i = 0; i < 6; ++i)
                sorted[i] = work[order[i]];
            work = sorted;
            std::copy(work.begin(), work.begin() + 5, bracketTable.begin());
            ++bracketCount;
        }
    }
    recorder.firstCall = 0;
    recorder.previousN = nR;
    recorder.previousM = mR;
    recorder.previousSign = angle;
    recorder.previousTop = epsTop;
    recorder.previousBottom = epsBottom;
}

} // namespace

double Record_Failure_Bracket(const CrossSection *section, const double *areas, const double *depths,
                              int count, double N, double M, int lawFlag, double epsTop, double epsBottom,
                              double step) {
    double nR, mR;
    Get_Section_Forces(section, areas, depths, count, epsTop, epsBottom, lawFlag, &nR, &mR);
    Record_Bracket_Forces(N, M, nR, mR, epsTop, epsBottom, step);
    return Load_Angle(N, M, nR, mR);
}

double Failure_Plane_Angle(double t, void *context) {
    const AngleContext *c = static_cast<const AngleContext *>(context);
    double top = c->startTop;
    double bottom = c->startBottom;
    const SearchInput &in = c->in;
    Advance_Side(in.section, c->g, c->side, &top, &bottom, t);
    double nR, mR;
    Get_Section_Forces(in.section, in.areas, in.depths, in.count, top, bottom, in.lawFlag, &nR, &mR);
    return Load_Angle(in.N, in.M, nR, mR);
}

namespace {

// Finds the start plane of a walk without given bars: the plane through the
// steel limit at the layer whose resultant is finite and whose angle has
// settled. false when 1002 trials do not find one.
bool Find_Start_Plane(const SearchInput &in, const DomainGeometry &g, int side, double step, double *top,
                      double *bottom) {
    double delta = std::fmax(std::fabs(0.01 * step), 1e-7);
    if (step < 0.0) delta = -delta;
    double e = delta;
    double previous = 1e100;
    bool firstTrial = true;
    for (int trial = 0; trial < 1002; ++trial) {
        const double other = Line_At(g.z3, g.z1, e, g.zs, g.epsS);
        *top = side == 1 ? e : other;
        *bottom = side == 1 ? other : e;
        const double angle = Record_Failure_Bracket(in.section, in.areas, in.depths, in.count, in.N, in.M,
                                                    in.lawFlag, *top, *bottom, delta);
        if (std::fabs(angle) > 5e99) {
            e += delta;
            continue;
        }
        if (firstTrial) {
            firstTrial = false;
            continue;
        }
        const double lo = std::fmin(0.95 * previous, 1.05 * previous);
        const double hi = std::fmax(0.95 * previous, 1.05 * previous);
        if ((lo < angle && angle < hi) || angle == previous) return true;
        delta /= 2.0;
        e -= delta;
        previous = angle;
    }
    return false;
}

// A walk visits the same planes whatever the bars' areas, and a search repeated with other areas (the
// fatigue check raises them step by step) repeats its walks: the share of concrete and own layers and the
// bars' stresses at each plane are kept per walk and reused while the section, the bars' depths and their
// laws are bit for bit the same; only the areas' part is computed again, by the same operations. The step
// from one plane to the next reads only what the memo is kept for, so the planes and the steps' outcomes are
// kept too.
struct WalkMemo {
    struct Plane {
        double top, bottom;
        int advance;                  // what Advance_Side returned on the step to this plane
        double nUnbarred, m0Unbarred; // the unbarred share summed as Add_Bar_Forces sums it
    };
    CrossSection section{};
    bool used = false;
    int side = 0;
    double step = 0.0;
    int lawFlag = 0;
    int count = 0;
    double depths[kSectionMaxBars]{};
    std::vector<Plane> planes;
    std::vector<double> stresses; // count per plane
};

constexpr int kWalkMemos = 16; // a search walks both sides at some ten steps
std::array<WalkMemo, kWalkMemos> walkMemos;
int nextWalkMemo = 0;

bool Same_Bits(const double *a, const double *b, int n) {
    return n <= 0 || std::memcmp(a, b, static_cast<std::size_t>(n) * sizeof(double)) == 0;
}

bool Same_Steel_Law(const SteelLaw &s, const SteelLaw &t) {
    const double sv[] = {s.fy, s.k, s.epsU, s.epsXiLimit, s.Es, s.fyC, s.kC, s.epsUC, s.EsC};
    const double tv[] = {t.fy, t.k, t.epsU, t.epsXiLimit, t.Es, t.fyC, t.kC, t.epsUC, t.EsC};
    return s.netSection == t.netSection && s.reserved == t.reserved && Same_Bits(sv, tv, 9);
}

// Whether two sections give the same forces at a plane for the same bars: the fields the strip integration,
// the own layers and the bars' laws read.
bool Same_Section_Laws(const CrossSection &a, const CrossSection &b) {
    const ConcreteLaw &c = a.concrete, &d = b.concrete;
    const double cv[] = {c.fc,  c.epsCu,           c.epsC2,  c.exponent,
                         c.fct, c.epsTensionLimit, c.epsFct, c.epsInitial};
    const double dv[] = {d.fc,  d.epsCu,           d.epsC2,  d.exponent,
                         d.fct, d.epsTensionLimit, d.epsFct, d.epsInitial};
    if (a.stripCount != b.stripCount || a.layerCount != b.layerCount || c.kind != d.kind) return false;
    for (int i = 0; i < 4; ++i)
        if (!Same_Steel_Law(a.steel[i], b.steel[i])) return false;
    const int strips = std::clamp(a.stripCount, 0, kSectionMaxStrips);
    const int layers = std::clamp(a.layerCount, 0, kSectionMaxLayers);
    return Same_Bits(&a.height, &b.height, 1) && Same_Bits(cv, dv, 8) &&
           Same_Bits(a.stripTop, b.stripTop, strips) && Same_Bits(a.stripBottom, b.stripBottom, strips) &&
           Same_Bits(a.widthSlope, b.widthSlope, strips) && Same_Bits(a.widthBase, b.widthBase, strips) &&
           Same_Bits(a.layerArea, b.layerArea, layers) && Same_Bits(a.layerDepth, b.layerDepth, layers);
}

WalkMemo &Walk_Memo_For(const SearchInput &in, int side, double step) {
    for (WalkMemo &m : walkMemos)
        if (m.used && m.side == side && m.lawFlag == in.lawFlag && m.count == in.count &&
            Same_Bits(&m.step, &step, 1) && Same_Bits(m.depths, in.depths, in.count) &&
            Same_Section_Laws(m.section, *in.section))
            return m;
    WalkMemo &m = walkMemos[static_cast<std::size_t>(nextWalkMemo)];
    nextWalkMemo = (nextWalkMemo + 1) % kWalkMemos;
    m.section = *in.section;
    m.used = true;
    m.side = side;
    m.step = step;
    m.lawFlag = in.lawFlag;
    m.count = in.count;
    std::copy(in.depths, in.depths + in.count, m.depths);
    m.planes.clear();
    m.stresses.clear();
    return m;
}

// The plane that follows the index-th of a walk, from the memo or by the step, which the memo then keeps
// with the plane's share of concrete and own layers and its bars' stresses.
int Next_Walk_Plane(const SearchInput &in, const DomainGeometry &g, WalkMemo &memo, std::size_t index,
                    int side, double step, double *top, double *bottom) {
    if (index < memo.planes.size()) {
        const WalkMemo::Plane &kept = memo.planes[index];
        *top = kept.top;
        *bottom = kept.bottom;
        Count_Section_Evaluation();
        return kept.advance;
    }
    const int advance = index == 0 ? 0 : Advance_Side(in.section, g, side, top, bottom, step);
    const std::size_t n = static_cast<std::size_t>(in.count);
    const UnbarredForces u = Get_Unbarred_Forces(in.section, *top, *bottom);
    memo.planes.push_back(WalkMemo::Plane{*top, *bottom, advance, u.nOwn + u.nc, u.m0Own + u.mc0});
    memo.stresses.resize(memo.planes.size() * n);
    Get_Bar_Stresses(in.section, in.depths, in.count, *top, *bottom, in.lawFlag, &memo.stresses[index * n]);
    return advance;
}

// Record_Failure_Bracket for the index-th plane of a walk, with what the memo kept of it.
void Record_Walk_Plane(const SearchInput &in, const WalkMemo &memo, std::size_t index, double step) {
    const std::size_t n = static_cast<std::size_t>(in.count);
    const WalkMemo::Plane &plane = memo.planes[index];
    double nR, mR;
    Add_Bar_Forces_To(plane.nUnbarred, plane.m0Unbarred, in.section->referenceDepth, in.areas, in.depths,
                      &memo.stresses[index * n], in.count, &nR, &mR);
    Record_Bracket_Forces(in.N, in.M, nR, mR, plane.top, plane.bottom, step);
}

// One walk of side s from uniform tension to uniform compression; false when
// no start plane was found (search without given bars).
bool Walk_Side(const SearchInput &in, int side, double step) {
    const DomainGeometry g = Side_Geometry(in.section, in.depths, in.count, side, in.lawFlag);
    bracketCount = 0;
    recorder.firstCall = 1;
    double top = g.epsS;
    double bottom = g.epsS;
    if (in.count > 0) {
        // The walk starts at the same plane every time: its planes are the memo's.
        WalkMemo &memo = Walk_Memo_For(in, side, step);
        for (std::size_t index = 0;; ++index) {
            const int r = Next_Walk_Plane(in, g, memo, index, side, step, &top, &bottom);
            Record_Walk_Plane(in, memo, index, step);
            if (index > 0 && (r == -2 || r == 1)) break;
        }
        return true;
    }
    if (!Find_Start_Plane(in, g, side, step, &top, &bottom)) return false;
    for (;;) {
        const int r = Advance_Side(in.section, g, side, &top, &bottom, step);
        Record_Failure_Bracket(in.section, in.areas, in.depths, in.count, in.N, in.M, in.lawFlag, top, bottom,
                               step);
        if (r == -2 || r == 1) break;
    }
    return true;
}

void Refine_Brackets(const SearchInput &in, double tolA) {
    const int slots = std::min(bracketCount, 5);
    for (int i = 0; i < slots; ++i) {
        BracketSlot &slot = bracketTable[i];
        if (!(slot.angle < 1e100) || std::fabs(slot.angle) <= tolA) continue;
        const int side = slot.epsBottom <= slot.epsTop ? 0 : 1;
        AngleContext context;
        context.startTop = slot.epsTop;
        context.startBottom = slot.epsBottom;
        context.side = side;
        context.g = Side_Geometry(in.section, in.depths, in.count, side, in.lawFlag);
        context.epsC2 = in.section->concrete.epsC2;
        context.epsCu = in.section->concrete.epsCu;
        context.in = in;
        int status = 0;
        const double t =
            Find_Root_In_Interval(0.0, slot.step, Failure_Plane_Angle, 1000, 1e-15, tolA, &context, &status);
        if (status <= 0) {
            slot.angle = 1e100;
            continue;
        }
        double top = slot.epsTop;
        double bottom = slot.epsBottom;
        Advance_Side(in.section, context.g, side, &top, &bottom, t);
        double nR, mR;
        Get_Section_Forces(in.section, in.areas, in.depths, in.count, top, bottom, in.lawFlag, &nR, &mR);
        slot.epsTop = top;
        slot.epsBottom = bottom;
        slot.angle = Load_Angle(in.N, in.M, nR, mR);
        slot.lambda = Load_Factor(in.N, in.M, nR, mR);
        if (std::fabs(slot.lambda) < 1e-5) slot.angle = 1e100;
    }
}

int General_Search(const SearchInput &in, bool reinforced, double tolA, double tolB, double *factor,
                   double *epsTop, double *epsBottom) {
    const CrossSection *section = in.section;
    Empty_Bracket_Table();
    bracketCount = -1;
    int side = in.M >= 0.0 ? 1 : 0;
    bool flipped = false;
    const double epsMin =
        in.lawFlag == 0 ? std::fmin(section->steel[0].epsU, section->steel[1].epsU) : section->steel[2].epsU;
    double step = (section->concrete.epsCu - epsMin) / 2.0;
    for (;;) {
        if (!Walk_Side(in, side, step)) return 1;
        if (bracketCount > 0) {
            Refine_Brackets(in, tolA);
            const BracketSlot *best = nullptr;
            const int slots = std::min(bracketCount, 5);
            for (int i = 0; i < slots; ++i) {
                const BracketSlot &slot = bracketTable[i];
                if (!(std::fabs(slot.angle) < tolA && slot.lambda < 1e100)) continue;
                if (best == nullptr || slot.lambda < best->lambda) best = &slot;
            }
            if (best != nullptr) {
                *epsTop = best->epsTop;
                *epsBottom = best->epsBottom;
                *factor = best->lambda;
                return 0;
            }
            bracketCount = 0;
        }
        side = 1 - side;
        if (!flipped && reinforced) {
            flipped = true;
            continue;
        }
        step *= 0.1;
        if (std::fabs(step) < tolB) return 2;
        flipped = false;
    }
}

// ---- pure moment or pure axial force ----

// The strain-domain path of one side as three pieces with one free strain
// each: A (domains 1 and 2) the compressed-edge strain with the tension layer
// at its limit; B (domains 3 and 4) the tension-layer strain with the edge at
// epsCu; C (domain 5) the opposite-edge strain, rotating about the pivot.
struct DomainPath {
    DomainGeometry g;
    double zOther; // depth of the second reinforcement layer
    double epsCu;
    double epsC2;
    double epsYield; // yield strain of the tension law
    double feMax;    // upper end of piece A
    double fs0;      // tension-layer strain of piece B where the opposite edge reaches 0
};

struct DomainPoint {
    int piece; // 0 A, 1 B, 2 C
    double value;
};

DomainPath Make_Path(const SearchInput &in, int side) {
    const CrossSection *section = in.section;
    DomainPath p;
    p.g = Side_Geometry(section, in.depths, in.count, side, in.lawFlag);
    if (in.count > 0)
        p.zOther = in.depths[Extreme_Depth_Index(in.count, in.depths, side == 1 ? 0 : 1)];
    else
        p.zOther = side == 1 ? section->topLayerDepth : section->bottomLayerDepth;
    p.epsCu = section->concrete.epsCu;
    p.epsC2 = section->concrete.epsC2;
    const SteelLaw *law = Tension_Law(section, side, in.lawFlag);
    p.epsYield = law->fy / law->Es;
    p.feMax = p.g.epsS;
    p.fs0 = Line_At(p.g.zs, p.g.z1, p.epsCu, p.g.z3, 0.0);
    return p;
}

int Domain_Number(const DomainPath &p, const DomainPoint &x) {
    if (x.piece == 0) return x.value > 0.0 ? 1 : 2;
    if (x.piece == 1) return x.value >= p.epsYield ? 3 : 4;
    return 5;
}

// Moves the free strain by delta (positive towards tension), passing into the
// neighbouring piece at a piece's end.
void Move_On_Path(const DomainPath &p, DomainPoint *x, double delta) {
    x->value += delta;
    for (int guard = 0; guard < 4; ++guard) {
        if (x->piece == 0) {
            if (x->value > p.feMax) x->value = p.feMax;
            if (x->value >= p.epsCu) return;
            const double rest = x->value - p.epsCu;
            *x = DomainPoint{1, p.g.epsS + rest};
        } else if (x->piece == 1) {
            if (x->value > p.g.epsS) {
                *x = DomainPoint{0, p.epsCu + (x->value - p.g.epsS)};
            } else if (x->value < p.fs0) {
                *x = DomainPoint{2, x->value - p.fs0};
            } else {
                return;
            }
        } else {
            if (x->value < p.epsC2) x->value = p.epsC2;
            if (x->value <= 0.0) return;
            *x = DomainPoint{1, p.fs0 + x->value};
        }
    }
}

void Path_Plane(const DomainPath &p, int side, const DomainPoint &x, double *top, double *bottom) {
    double first, second; // compressed edge, opposite edge
    if (x.piece == 0) {
        first = x.value;
        second = Line_At(p.g.z3, p.g.z1, x.value, p.g.zs, p.g.epsS);
    } else if (x.piece == 1) {
        first = p.epsCu;
        second = Line_At(p.g.z3, p.g.z1, p.epsCu, p.g.zs, x.value);
    } else {
        second = x.value;
        first = Line_At(p.g.z1, p.g.z3, x.value, p.g.zC, p.epsC2);
    }
    *top = side == 1 ? first : second;
    *bottom = side == 1 ? second : first;
}

DomainPoint Start_Point(const SearchInput &in, const DomainPath &p, int side, int stage) {
    const CrossSection *section = in.section;
    const double N = in.N;
    const double M = in.M;
    const double e = N == 0.0 ? 1e100 : M / N + section->referenceDepth;
    const double zLo = section->stripTop[0];
    const double zHi = section->stripBottom[section->stripCount - 1];
    const double ratio = N == 0.0 ? 1e100 : std::fabs(M / N);
    if (e < zLo || e > zHi || (N > 0.0 && std::fabs(M) < 1e-5 && stage == 2))
        return DomainPoint{0, p.epsCu / 2.0};
    if (N <= 0.0 && M == 0.0) return DomainPoint{2, p.epsC2};
    if (N <= 0.0 && ratio >= 0.001) {
        if (stage == 2 || ratio >= 1.0) return DomainPoint{1, p.epsYield};
        return DomainPoint{2, 0.0};
    }
    if (N <= 0.0) return stage <= 1 ? DomainPoint{2, p.epsC2} : DomainPoint{2, 0.0};
    // domain 1: both layers at their limit strains
    const SteelLaw *other = Other_Law(section, side, in.lawFlag);
    double fe = Line_At(p.g.z1, p.g.zs, p.g.epsS, p.zOther, other->epsU);
    if (std::fabs(fe) > 1e99) fe = p.g.epsS;
    return DomainPoint{0, fe};
}

bool Pure_Search_Stage(const SearchInput &in, int side, int stage, int budget, double initialStep,
                       double *factor, double *epsTop, double *epsBottom) {
    DomainPath path = Make_Path(in, side);
    DomainPoint x = Start_Point(in, path, side, stage);
    if (x.piece == 0 && x.value > path.feMax) path.feMax = x.value;
    const bool pureMoment = std::fabs(in.N) < 1e-5;
    double step = initialStep;
    double previousLambda = 0.0, previousChange = 0.0, previousAbsM = 0.0, previousMR = 0.0;
    int previousDomain = -1;
    bool havePrevious = false;
    bool remembered = false;
    DomainPoint rememberedPoint{};
    for (int iter = 0; iter < budget; ++iter) {
        if (!pureMoment && iter == budget / 2 && remembered) {
            x = rememberedPoint;
            step = -initialStep;
            havePrevious = false;
            remembered = false;
        }
        double top, bottom, nR, mR;
        Path_Plane(path, side, x, &top, &bottom);
        Get_Section_Forces(in.section, in.areas, in.depths, in.count, top, bottom, in.lawFlag, &nR, &mR);
        const int domain = Domain_Number(path, x);
        if (pureMoment) {
            const double lambda = mR / in.M;
            const double change = havePrevious ? lambda - previousLambda : 0.0;
            if (std::fabs(nR) < 1e-5) {
                if (lambda < -0.0001) return false; // balanced on the opposite ray
                if (havePrevious && std::fabs(change) <= 0.0001) {
                    if (std::fabs(lambda) < 1e-5) return false;
                    *factor = Round_to_Decimals(lambda, 5);
                    *epsTop = Round_to_Decimals(top, 10);
                    *epsBottom = Round_to_Decimals(bottom, 10);
                    return true;
                }
            }
            if (havePrevious && change * previousChange < 0.0) step *= 0.5;
            previousChange = change;
            previousLambda = lambda;
            havePrevious = true;
            if (std::fabs(nR) >= 1e-5) Move_On_Path(path, &x, nR <= 0.0 ? step : -step);
        } else {
            const double lambda = nR / in.N;
            if (std::fabs(mR) < 1e-5 && lambda >= -0.0001) {
                if (std::fabs(lambda) < 1e-5) return false;
                *factor = Round_to_Decimals(lambda, 5);
                *epsTop = Round_to_Decimals(top, 10);
                *epsBottom = Round_to_Decimals(bottom, 10);
                return true;
            }
            if (havePrevious) {
                if (mR * previousMR < 0.0) {
                    step *= -0.5;
                } else if (domain == previousDomain && std::fabs(mR) >= previousAbsM) {
                    if (iter < budget / 2) {
                        if (!remembered) remembered = true, rememberedPoint = x;
                    } else {
                        step = -step;
                    }
                }
            }
            previousMR = mR;
            previousAbsM = std::fabs(mR);
            previousDomain = domain;
            havePrevious = true;
            Move_On_Path(path, &x, step);
        }
    }
    return false;
}

int Pure_Search(const SearchInput &in, double *factor, double *epsTop, double *epsBottom) {
    int side = in.M >= 0.0 ? 1 : 0;
    int budget = 2000;
    double step = 1e-4;
    for (int stage = 0; stage < 4; ++stage) {
        if (Pure_Search_Stage(in, side, stage, budget, step, factor, epsTop, epsBottom)) return 0;
        side = 1 - side;
        if (stage == 0) budget *= 10, step *= 0.1;
    }
    *factor = *epsTop = *epsBottom = 0.0;
    return 1;
}

} // namespace

int Get_Failure_Strain_Plane(const CrossSection *section, const double *areas, const double *depths,
                             int count, double N, double M, int lawFlag, double *factor, double *epsTop,
                             double *epsBottom) {
    if (std::fabs(N) < 1e-5 && std::fabs(M) < 1e-5) {
        *factor = 1e100;
        *epsTop = *epsBottom = 0.0;
        return 0;
    }
    if (count > kSectionMaxBars || section->stripCount < 1 || section->stripCount > kSectionMaxStrips ||
        section->layerCount < 0 || section->layerCount > kSectionMaxLayers) {
        *factor = *epsTop = *epsBottom = 0.0;
        return 1;
    }
    double sumA = 0.0;
    for (int i = 0; i < count; ++i)
        sumA += areas[i];
    sumA = std::fabs(sumA);
    const bool reinforced = Round_to_Decimals(sumA, 7) != 0.0;
    const double tolA = reinforced ? 0.0001 : 0.0004;
    const double tolB = reinforced ? 1e-6 : 1e-7;
    const SearchInput in{section, areas, depths, count < 0 ? 0 : count, N, M, lawFlag};
    int result;
    if (std::fabs(N) >= 1e-5 && std::fabs(M) >= 1e-5)
        result = General_Search(in, reinforced, tolA, tolB, factor, epsTop, epsBottom);
    else
        result = Pure_Search(in, factor, epsTop, epsBottom);
    if (result != 0) *factor = *epsTop = *epsBottom = 0.0;
    return result;
}

void Forget_Failure_Plane_Walks() {
    for (WalkMemo &m : walkMemos) {
        m.used = false;
        m.planes.clear();
        m.stresses.clear();
    }
    nextWalkMemo = 0;
}
