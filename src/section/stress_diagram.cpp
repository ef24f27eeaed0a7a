// The stress-strain diagram of a law as an XY-plot block.
#include "section/stress_diagram.h"

#include "host/base/cp850.h"
#include "printlist/blocks.h"
#include "section/section_laws.h"

#include <algorithm>
#include <vector>

namespace {

// A plot with more segments than this has a wrong range; it is cut there.
const int kMaxSegments = 100000;

// The concrete law wins when both are given; with neither, the line is zero stress.
double Law_Stress(const ConcreteLaw *concrete, const SteelLaw *steel, double eps) {
    if (concrete != nullptr) return Get_Concrete_Stress(concrete, eps);
    if (steel != nullptr) return Get_Steel_Stress(steel, nullptr, eps);
    return 0.0;
}

// The segment count written here announces how many strain and stress pairs follow, so it must
// match the loops of the caller; -1 stands for a frame without a line.
void Write_Frame(std::FILE *out, double width, double height, const char *title, int segments, double epsFrom,
                 double epsTo) {
    Write_Oli_XY_Plot_Head(out, "0 1 0\n");
    std::fprintf(out, " Spannungsdehnungslinie %s\n", title != nullptr ? title : "");
    std::fprintf(out, "0 %.2f %.2f %.2f\n%d %lf %lf\n", 2.0, width, height, segments, epsFrom * 1000.0,
                 epsTo * 1000.0);
}

// Comes between the strains and the stresses of the block. The factor 0.001 brings the law's
// stresses to MN/m2, so -20000 is written as -20.0.
void Write_Legend(std::FILE *out, double lo, double hi) {
    std::fprintf(out, "%d %d\n", 64, 1);
    std::fputs("0 2 2\n ╠ in MN/m╬/2╬r\n ¥ in ë\n"_cp, out);
    std::fprintf(out, " min %s = %.1lf\n max %s = %.1lf\n", "╠"_cp, lo * 0.001, "╠"_cp, hi * 0.001);
    std::fprintf(out, "%d %d %lf %lf\n", 61, 1, lo * 0.001, hi * 0.001);
    std::fputs("0 0 0\n0\n", out);
}

} // namespace

void Print_Stress_Strain_Diagram(std::FILE *out, double width, double height, int, int,
                                 const ConcreteLaw *concrete, const SteelLaw *steel, const char *title,
                                 double epsFrom, double epsTo) {
    if (out == nullptr) return;
    double lo = -0.02, hi = 0.02;
    if (concrete != nullptr) {
        // The limits are shifted by the initial strain to the plain strains of the plot: epsCu =
        // -0.0035 with an initial strain of -0.0005 starts the law at -0.003.
        lo = concrete->epsCu - concrete->epsInitial;
        hi = concrete->epsTensionLimit - concrete->epsInitial;
    } else if (steel != nullptr) {
        lo = -steel->epsU;
        hi = steel->epsU;
    }
    const double start = std::max(lo, epsFrom), end = std::min(hi, epsTo);
    // A hundredth of the part of the law inside the plot range, so a short law in a wide plot
    // still gets about 100 segments. An overlap of 0.0035 gives steps of 0.000035. Written as a
    // negated comparison, the test below also catches a step that is not a number.
    double step = end - start > 0.5 ? 0.005 : (end - start) / 100.0;
    if (epsTo < epsFrom || !(step > 0.0)) {
        // nothing of the law lies in the range: the frame alone
        Write_Frame(out, width, height, title, -1, epsFrom, epsTo);
        Write_Legend(out, 0.0, 0.0);
        return;
    }
    std::vector<double> strain;
    // the last point may miss epsTo by rounding only
    const double slack = step * 1e-9;
    for (int j = 0; j <= kMaxSegments; ++j) {
        // Multiplying instead of adding up the step keeps rounding from accumulating. The points
        // cover the whole plot range, not just the law's part of it.
        const double e = epsFrom + j * step;
        if (e > epsTo + slack) break;
        strain.push_back(e);
    }
    std::vector<double> stress(strain.size(), 0.0);
    bool first = true;
    double sMin = 0.0, sMax = 0.0;
    for (size_t j = 0; j < strain.size(); ++j) {
        // Points more than one step outside the law keep zero stress and stay out of the minimum
        // and maximum. The margin of one step lets the line reach past the law's ends.
        if (strain[j] < start - step || strain[j] > end + step) continue;
        stress[j] = Law_Stress(concrete, steel, strain[j]);
        if (first) {
            sMin = sMax = stress[j];
            first = false;
        } else {
            sMin = std::min(sMin, stress[j]);
            sMax = std::max(sMax, stress[j]);
        }
    }
    const int segments = static_cast<int>(strain.size()) - 1;
    Write_Frame(out, width, height, title, segments, epsFrom, epsTo);
    // Each segment is written with its start and its end, so inner points appear twice. The
    // stresses after the legend follow the same order.
    for (int j = 0; j < segments; ++j) {
        std::fprintf(out, "-1 %lf", strain[j] * 1000.0);
        std::fprintf(out, " -1 %lf\n", strain[j + 1] * 1000.0);
    }
    Write_Legend(out, sMin, sMax);
    for (int j = 0; j < segments; ++j) {
        std::fprintf(out, "%lf", stress[j] * 0.001);
        std::fprintf(out, " %lf\n", stress[j + 1] * 0.001);
    }
}
