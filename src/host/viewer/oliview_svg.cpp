// Graphic blocks as SVG in page centimetres. The window line maps the
// block's coordinates onto its rectangle: x1 at the left edge, x2 at the
// right, y1 at the bottom and y2 at the top, so a window with y1 > y2 runs
// downward as the corbel drawing does. Text angles are as seen on the page,
// counter-clockwise.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/viewer/oli_graphic_records.h"
#include "host/viewer/oliview.h"
#include "host/viewer/oliview_internal.h"

using kvo::host::oliview::Num;

namespace {

// Clamps each part to 0 to 255, so Rgb(300, -5, 16) gives "#ff0010". The result has seven
// characters whatever the input, which Fill relies on when it cuts off the "#" to build a pattern
// id.
std::string Rgb(int r, int g, int b) {
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", clamp(r), clamp(g), clamp(b));
    return buffer;
}

// The symbols of the host's font directory that print lists name, drawn from
// definitions of our own with their top left corner at (x, y) (page cm, y
// down): the section forces at a corbel and the remarks' logo. Empty for a
// symbol without a definition.
std::string Font_Symbol_Svg(const std::string &upperName, double x, double y) {
    // The three helpers take positions measured from the symbol's own corner and add x and y, so
    // the drawings below can be written as if the corner were at 0, 0.
    auto P = [&](double px, double py) { return Num(x + px) + "," + Num(y + py); };
    auto line = [&](double x0, double y0, double x1, double y1, const char *colour, double width) {
        return "<line x1=\"" + Num(x + x0) + "\" y1=\"" + Num(y + y0) + "\" x2=\"" + Num(x + x1) +
               "\" y2=\"" + Num(y + y1) + "\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
               "\"/>";
    };
    auto text = [&](double tx, double ty, const char *main, const char *index, const char *colour) {
        return "<text x=\"" + Num(x + tx) + "\" y=\"" + Num(y + ty) + "\" font-size=\"0.3\" fill=\"" +
               colour + "\" font-family=\"DejaVu Sans, sans-serif\">" + main +
               "<tspan font-size=\"0.2\" dy=\"0.08\">" + index + "</tspan></text>";
    };
    if (upperName == "SCHNITTGROESSEN.OCM") { // 3.0 x 2.5 cm: A_Ed and H_Ed at the bearing plate
        std::string out = "<g>";
        out += "<rect x=\"" + Num(x + 0.2) + "\" y=\"" + Num(y + 0.1) +
               "\" width=\"0.6\" height=\"2.3\" fill=\"#e0e0e0\" stroke=\"#000000\" stroke-width=\"0.02\"/>";
        out += "<polygon points=\"" + P(0.8, 1.0) + " " + P(2.3, 1.0) + " " + P(2.3, 1.4) + " " +
               P(0.8, 2.0) + "\" fill=\"#e0e0e0\" stroke=\"#000000\" stroke-width=\"0.02\"/>";
        out += "<rect x=\"" + Num(x + 1.75) + "\" y=\"" + Num(y + 0.92) +
               "\" width=\"0.4\" height=\"0.08\" fill=\"#000000\"/>";
        out += line(1.95, 0.15, 1.95, 0.72, "#c00000", 0.04);
        out += "<polygon points=\"" + P(1.95, 0.9) + " " + P(1.87, 0.7) + " " + P(2.03, 0.7) +
               "\" fill=\"#c00000\"/>";
        out += text(1.45, 0.45, "A", "Ed", "#c00000");
        out += line(2.0, 0.86, 2.62, 0.86, "#0030a0", 0.04);
        out += "<polygon points=\"" + P(2.82, 0.86) + " " + P(2.62, 0.78) + " " + P(2.62, 0.94) +
               "\" fill=\"#0030a0\"/>";
        out += text(2.35, 0.7, "H", "Ed", "#0030a0");
        return out + "</g>";
    }
    if (upperName == "USERCOMMENTLOGO.OCM") { // 1.2 cm square: a note with a pen
        std::string out = "<g>";
        out += "<rect x=\"" + Num(x + 0.15) + "\" y=\"" + Num(y + 0.1) +
               "\" width=\"0.7\" height=\"0.95\" fill=\"#ffffcc\" stroke=\"#333333\" stroke-width=\"0.02\"/>";
        // Five ruled lines at 0.28, 0.43 and so on down to 0.88. k % 2 makes each second one
        // shorter: the lines end at 0.72 and 0.62 in turn.
        for (int k = 0; k < 5; ++k)
            out += line(0.25, 0.28 + 0.15 * k, 0.72 - 0.1 * (k % 2), 0.28 + 0.15 * k, "#808080", 0.015);
        out += line(0.6, 1.05, 1.1, 0.4, "#0030a0", 0.08);
        return out + "</g>";
    }
    return std::string();
}

// Line weight of a pen number (the host's pens 1, 2, 4 ...), cm.
double Pen_Width(int pen) {
    // The pen number is the index into the table: pen 1 gives 0.018, the width a drawing starts
    // with, and pen 3 gives 0.05. Negative numbers take the thinnest width, and 6 or more the
    // widest.
    static constexpr double kWidths[] = {0.013, 0.018, 0.035, 0.05, 0.07, 0.1};
    if (pen < 0) return kWidths[0];
    return pen < 6 ? kWidths[pen] : 0.1;
}

// What the records set for those after them. Record 30 saves a copy and record 31 brings it back,
// so a new setting that is to follow the groups belongs in here and not in GraphicSvg.
struct DrawState {
    std::string stroke = "#000000";
    std::string fill = "#000000";
    // Tells which of the two colour records came last. While it is false, areas are filled with
    // the line colour.
    bool fillFromFillRecord = false;
    std::string fillRecordColour = "#000000";
    double width = 0.018;
    std::string dash;
    int pattern = 64;
    double textHeight = 0.3;
    double angle = 0; // degrees
};

class GraphicSvg {
  public:
    // The signs turn window coordinates into distances from the left and top edges. With y1 = 0
    // and y2 = 10 the sign is -1, and y = 8 lies (8 - 10) * -1 = 2 below the top. With y1 = 10 and
    // y2 = 0 it is 1, and y = 8 lies 8 below the top. The graphic is held by reference and must
    // outlive this object.
    GraphicSvg(const OliViewGraphic &g, std::vector<std::string> *notes) : g_(g), notes_(notes) {
        width_ = std::fabs(g.x2 - g.x1);
        height_ = std::fabs(g.y2 - g.y1);
        xSign_ = g.x2 >= g.x1 ? 1 : -1;
        ySign_ = g.y2 >= g.y1 ? -1 : 1;
    }

    std::string Render() {
        // A window without extent would give an empty view box, so a side of zero is drawn as 1
        // cm.
        const double w = width_ > 1e-9 ? width_ : 1.0, h = height_ > 1e-9 ? height_ : 1.0;
        std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"drawing\" width=\"" + Num(w) +
                          "cm\" height=\"" + Num(h) + "cm\" viewBox=\"0 0 " + Num(w) + " " + Num(h) +
                          "\" font-family=\"Liberation Sans, Arial, DejaVu Sans, sans-serif\">";
        // The body is built first because Fill adds to defs_ while the records are drawn. The
        // definitions are then put in front of it.
        std::string body;
        for (const OliViewRecord &r : g_.records)
            Record(r, body);
        // A block may open more groups than it closes. The missing end tags are added here, or the
        // SVG would not be well formed.
        while (depth_ > 0) {
            body += "</g>";
            --depth_;
        }
        if (!defs_.empty()) out += "<defs>" + defs_ + "</defs>";
        out += body + "</svg>";
        return out;
    }

  private:
    const OliViewGraphic &g_;
    std::vector<std::string> *notes_;
    double width_, height_;
    int xSign_, ySign_;
    DrawState s_;
    std::vector<DrawState> saved_;
    int depth_ = 0;
    std::set<int> unknown_;
    std::set<std::string> patterns_;
    std::string defs_;

    std::string X(double x) const { return Num((x - g_.x1) * xSign_); }
    std::string Y(double y) const { return Num((y - g_.y2) * ySign_); }
    double Xd(double x) const { return (x - g_.x1) * xSign_; }
    double Yd(double y) const { return (y - g_.y2) * ySign_; }

    std::string Stroke() const {
        std::string a = " stroke=\"" + s_.stroke + "\" stroke-width=\"" + Num(s_.width) + "\"";
        if (!s_.dash.empty()) a += " stroke-dasharray=\"" + s_.dash + "\"";
        return a;
    }
    std::string Fill_Colour() const { return s_.fillFromFillRecord ? s_.fillRecordColour : s_.stroke; }

    // The print font's fill patterns: 0 white, 55 and 64 solid, the others
    // hatches, cross-hatches, dots and tints in eight densities, so that
    // patterns next to each other can be told apart on the page.
    std::string Fill() {
        if (s_.pattern == 0) return " fill=\"#ffffff\"";
        const std::string colour = Fill_Colour();
        const int p = s_.pattern;
        // Past this line p is 1 to 63 without 55, so Pattern_Def gets a kind and a density from 0
        // to 7 each.
        if (p == 55 || p >= 64 || p < 0) return " fill=\"" + colour + "\"";
        // The id names both pattern and colour, as in "fp12-ff0000", since the colour is part of
        // the definition. The set makes sure that each one is written once per drawing, however
        // many areas use it.
        const std::string id = "fp" + std::to_string(p) + "-" + colour.substr(1);
        if (patterns_.insert(id).second) defs_ += Pattern_Def(id, p, colour);
        return " fill=\"url(#" + id + ")\"";
    }

    static std::string Pattern_Def(const std::string &id, int p, const std::string &colour) {
        // The remainder picks the figure and the quotient its spacing. Pattern 12 has kind 4 and
        // density 1: lines turned by -45 degrees in a tile of 0.06 + 0.025 = 0.085 cm, drawn 0.008
        // + 0.002 * 6 = 0.02 cm wide. A higher density number means wider spacing and thinner
        // lines.
        const int kind = p % 8, density = p / 8;
        const double s = 0.06 + 0.025 * density; // cm between the lines
        const std::string w = Num(0.008 + 0.002 * (7 - density));
        std::string out = "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"" + Num(s) +
                          "\" height=\"" + Num(s) + "\"";
        if (kind == 3 || kind == 6) out += " patternTransform=\"rotate(45)\"";
        if (kind == 4) out += " patternTransform=\"rotate(-45)\"";
        out += ">";
        // The hatch lines run through the middle of the tile. On its edge half of the line width
        // would be cut off, as a pattern tile clips what reaches beyond it.
        auto line = [&](double x1, double y1, double x2, double y2) {
            out += "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
                   Num(y2) + "\" stroke=\"" + colour + "\" stroke-width=\"" + w + "\"/>";
        };
        switch (kind) {
        case 0: // dots
            out += "<circle cx=\"" + Num(s / 2) + "\" cy=\"" + Num(s / 2) + "\" r=\"" +
                   Num(0.012 + 0.002 * density) + "\" fill=\"" + colour + "\"/>";
            break;
        case 1: // horizontal
            line(0, s / 2, s, s / 2);
            break;
        case 2: // vertical
            line(s / 2, 0, s / 2, s);
            break;
        case 3: // diagonal, turned by the pattern
        case 4:
            line(0, s / 2, s, s / 2);
            break;
        case 5: // square cross-hatch
        case 6: // diagonal cross-hatch, turned by the pattern
            line(0, s / 2, s, s / 2);
            line(s / 2, 0, s / 2, s);
            break;
        default: // tint
            out += "<rect x=\"0\" y=\"0\" width=\"" + Num(s) + "\" height=\"" + Num(s) + "\" fill=\"" +
                   colour + "\" fill-opacity=\"" + Num(0.12 + 0.08 * density) + "\"/>";
            break;
        }
        return out + "</pattern>";
    }

    // Each code is noted once per drawing, even if many records carry it. Without a notes list
    // nothing is reported.
    void Unknown(int code) {
        if (!unknown_.insert(code).second || !notes_) return;
        notes_->push_back("Grafik: Satzart " + std::to_string(code) + " nicht dargestellt"_cp);
    }

    void Text(const OliViewRecord &r, bool turned, int code, std::string &out) {
        if (r.values.size() < 2) return;
        double angle = turned ? s_.angle : 0;
        int h = 1, v = 0;
        // Codes from 200 pack the anchor into one number: 1, 2 or 4 across, plus 0, 8 or 24 for
        // the height, plus 256 for a quarter turn. 226 leaves 26 = 24 + 2, so the text is centred
        // and hangs below its point; 212 leaves 12 = 8 + 4, so it ends at the point and is centred
        // in height. Below 200 the text starts at its point and stands on it.
        if (code >= 200) {
            int c = code - 200;
            if (c >= 256) {
                c -= 256;
                angle += 90;
            }
            v = c >= 24 ? 24 : c >= 8 ? 8 : 0;
            h = c - v;
        }
        // The vertical anchor counts along the window's y: 0 puts the text on
        // the side of larger y, 24 on the side of smaller y. So in a window
        // whose y runs downward 24 stands on its anchor (the corbel drawing's
        // "bottom left" 225) and 0 hangs from it.
        if (code >= 200 && ySign_ > 0 && v != 8) v = 24 - v;
        const char *anchor = h == 2 ? "middle" : h == 4 ? "end" : "start";
        const char *dy = v == 24 ? "0.8em" : v == 8 ? "0.35em" : "0";
        const std::string x = X(r.values[0]), y = Y(r.values[1]);
        out += "<text x=\"" + x + "\" y=\"" + y + "\" font-size=\"" + Num(s_.textHeight) + "\" fill=\"" +
               s_.stroke + "\"";
        if (h != 1) out += std::string(" text-anchor=\"") + anchor + "\"";
        if (v != 0) out += std::string(" dy=\"") + dy + "\"";
        // SVG turns clockwise for positive angles because its y runs down, so the sign is changed.
        // The turn is about the anchor point, which therefore stays where it is.
        if (std::fabs(angle) > 1e-9) out += " transform=\"rotate(" + Num(-angle) + " " + x + " " + y + ")\"";
        out += ">" + Oli_View_Text(r.text) + "</text>";
    }

    void Picture(const OliViewRecord &r, std::string &out) {
        if (r.values.size() < 3) return;
        const int flags = static_cast<int>(r.values[0]);
        std::string ext = r.text;
        const std::size_t dot = ext.rfind('.');
        ext = dot == std::string::npos ? "" : ext.substr(dot + 1);
        for (char &c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const char *mime = ext == "png"                    ? "image/png"
                           : ext == "jpg" || ext == "jpeg" ? "image/jpeg"
                           : ext == "gif"                  ? "image/gif"
                           : ext == "bmp"                  ? "image/bmp"
                                                           : nullptr;
        // The picture is drawn only if bit 0x1000 is set, the extension is one of those above and
        // bytes were read for it. It then fills the whole window, and the position in the record
        // is not used. In the other cases a grey label with the name stands at that position.
        if ((flags & 0x1000) && mime && !r.embedded.empty()) {
            static const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
            std::string data;
            const auto &b = r.embedded;
            // Base64 turns three bytes into four characters of six bits each. At the end missing
            // bytes count as 0 and their characters become "=": the single byte 0x4D gives "TQ==".
            for (std::size_t i = 0; i < b.size(); i += 3) {
                const unsigned n =
                    (b[i] << 16) | (i + 1 < b.size() ? b[i + 1] << 8 : 0) | (i + 2 < b.size() ? b[i + 2] : 0);
                data += kB64[(n >> 18) & 63];
                data += kB64[(n >> 12) & 63];
                data += i + 1 < b.size() ? kB64[(n >> 6) & 63] : '=';
                data += i + 2 < b.size() ? kB64[n & 63] : '=';
            }
            out += "<image x=\"0\" y=\"0\" width=\"" + Num(width_) + "\" height=\"" + Num(height_) +
                   "\" preserveAspectRatio=\"xMidYMid meet\" href=\"data:" + mime + ";base64," + data +
                   "\"/>";
            return;
        }
        out += "<text x=\"" + X(r.values[1]) + "\" y=\"" + Y(r.values[2]) +
               "\" font-size=\"0.25\" fill=\"#808080\" dy=\"-0.1\">[" + Oli_View_Text("Bild "_cp + r.text) +
               "]</text>";
    }

    // Draws a record or changes s_ for the records after it, so their order matters. A drawing
    // record with too few values is passed over without a note.
    void Record(const OliViewRecord &r, std::string &out) {
        const std::vector<double> &v = r.values;
        switch (r.code) {
        case 1:
            if (v.size() >= 4)
                out += "<line x1=\"" + X(v[0]) + "\" y1=\"" + Y(v[1]) + "\" x2=\"" + X(v[2]) + "\" y2=\"" +
                       Y(v[3]) + "\"" + Stroke() + " stroke-linecap=\"round\"/>";
            break;
        case 2:
            Text(r, false, 0, out);
            break;
        case 3:
            Text(r, true, 0, out);
            break;
        case 9:
        case 10:
            if (v.size() >= 5) {
                // Text reads its position from the first two values, so the copy is cut down to
                // them. The fifth value is the anchor code, and record 10 differs from 9 by using
                // the current angle.
                OliViewRecord at = r;
                at.values = {v[0], v[1]};
                Text(at, r.code == 10, static_cast<int>(v[4]), out);
            }
            break;
        case 4:
            s_.width = Pen_Width(v.empty() ? 1 : static_cast<int>(v[0]));
            break;
        case 6:
            if (!v.empty() && v[0] > 0) s_.width = v[0];
            break;
        case 13:
            if (!v.empty() && v[0] > 0) s_.textHeight = v[0];
            break;
        case 14:
            if (!v.empty()) s_.angle = v[0];
            break;
        case 18: {
            const int n = v.empty() ? 0 : static_cast<int>(v[0]);
            // The first value counts the points, and two values per point must follow: three
            // points need seven values. A shorter record is dropped whole, since the loop below
            // reads without further checks.
            if (n < 1 || v.size() < 1 + 2 * static_cast<std::size_t>(n)) break;
            std::string points;
            for (int i = 0; i < n; ++i)
                points += (i ? " " : "") + X(v[1 + 2 * i]) + "," + Y(v[2 + 2 * i]);
            out += "<polygon points=\"" + points + "\"" + Fill() + " fill-rule=\"evenodd\" stroke=\"none\"/>";
            break;
        }
        case 20:
            if (!v.empty()) s_.pattern = static_cast<int>(v[0]);
            break;
        case 24:
            if (v.size() >= 4) {
                // The corners may come in any order, and the window may flip either axis. Taking
                // the smaller coordinate and the absolute difference keeps width and height from
                // going negative, which SVG does not allow.
                const double ax = Xd(v[0]), ay = Yd(v[1]), bx = Xd(v[2]), by = Yd(v[3]);
                out += "<rect x=\"" + Num(std::fmin(ax, bx)) + "\" y=\"" + Num(std::fmin(ay, by)) +
                       "\" width=\"" + Num(std::fabs(bx - ax)) + "\" height=\"" + Num(std::fabs(by - ay)) +
                       "\"" + Fill() + " stroke=\"none\"/>";
            }
            break;
        case 27:
            if (v.size() >= 2) {
                std::string name = r.text;
                const std::size_t slash = name.find_last_of("\\/");
                if (slash != std::string::npos) name = name.substr(slash + 1);
                std::string upper = name;
                for (char &c : upper)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                if (upper == "DURCHM.OCM") {
                    // The bar diameter sign of the font directory, standing on its point.
                    out += "<text x=\"" + X(v[0]) + "\" y=\"" + Y(v[1]) + "\" font-size=\"" +
                           Num(s_.textHeight) + "\" fill=\"" + s_.stroke + "\" dy=\"0.8em\">\u2300</text>";
                    break;
                }
                const std::string symbol = Font_Symbol_Svg(upper, Xd(v[0]), Yd(v[1]));
                if (!symbol.empty()) {
                    out += symbol;
                    break;
                }
                // A symbol without a definition: a framed placeholder with its name.
                const double h = 0.35, w = 0.16 * static_cast<double>(name.size()) + 0.2;
                out += "<rect x=\"" + X(v[0]) + "\" y=\"" + Y(v[1]) + "\" width=\"" + Num(w) +
                       "\" height=\"" + Num(h) +
                       "\" fill=\"none\" stroke=\"#808080\" stroke-width=\"0.015\"/>";
                out += "<text x=\"" + Num(Xd(v[0]) + 0.1) + "\" y=\"" + Num(Yd(v[1]) + 0.25) +
                       "\" font-size=\"0.2\" fill=\"#606060\">" + Oli_View_Text(name) + "</text>";
            }
            break;
        case 30:
            // The state is saved along with the opening tag, so saved_ and depth_ grow together.
            // Record 31 takes both back.
            saved_.push_back(s_);
            out += "<g>";
            ++depth_;
            break;
        case 31:
            // A closing record without an open group is ignored. An extra end tag would close the
            // svg element itself.
            if (depth_ > 0) {
                out += "</g>";
                --depth_;
            }
            if (!saved_.empty()) {
                s_ = saved_.back();
                saved_.pop_back();
            }
            break;
        case 38: {
            const int n = v.empty() ? 0 : static_cast<int>(v[0]);
            // The first value counts the lengths that follow: 2, 0.1, 0.1 gives the dash "0.1
            // 0.1". A count of 0, or lengths of which none is positive, gives a solid line again.
            s_.dash.clear();
            bool positive = false;
            for (int i = 0; i < n && 1 + static_cast<std::size_t>(i) < v.size(); ++i) {
                s_.dash += (i ? " " : "") + Num(v[1 + i]);
                positive = positive || v[1 + i] > 0;
            }
            if (!positive) s_.dash.clear();
            break;
        }
        case kGraphicLineColourRecord:
            if (v.size() >= 3) {
                // The line colour also takes over the fill until the next fill colour record. A
                // block that wants both has to set the line colour first and the fill colour after
                // it.
                s_.stroke = Rgb(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
                s_.fillFromFillRecord = false;
            }
            break;
        case kGraphicFillColourRecord:
            if (v.size() >= 3) {
                s_.fillRecordColour =
                    Rgb(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]));
                s_.fillFromFillRecord = true;
            }
            break;
        case 75:
            Picture(r, out);
            break;
        case 7:  // text style
        case 8:  // text number style
        case 16: // symbol length
        case 23: // axis number switches
        case kGraphicColourGroupOpen:
        case kGraphicColourGroupClose:
        case kGraphicPatternBlockStart:
        case kGraphicPatternBlockValue:
        case kGraphicPatternOpen:
        case kGraphicPatternClose:
            break;
        default:
            Unknown(r.code);
            break;
        }
    }
};

// ---- plot files -------------------------------------------------------------

class PlotSvg {
  public:
    // The prefix goes into the pattern ids. These hold just the number of the filling, which means
    // something different in each plot, so plots on one page need different prefixes.
    PlotSvg(const PlotViewDocument &p, const std::string &prefix, std::vector<std::string> *notes)
        : p_(p), prefix_(prefix), notes_(notes) {}

    std::string Render() {
        // Has to run first: without a scale the paper millimetre below is derived from the window,
        // as 1/150 of its longer side. With a scale of 1:50 it is 50 / 1000 = 0.05 world units.
        Window();
        // Paper mm in world units: 1:D with world cm (D = 100 / plot scale).
        mm_ = p_.scaleDenominator > 0 ? p_.scaleDenominator / 1000.0
                                      : std::fmax(xmax_ - xmin_, ymax_ - ymin_) / 150.0;
        // Without a size in the header the plot is 16 cm wide, and its height follows from the
        // shape of the window. A width above 17 cm is cut to 17 and the height reduced with it: 34
        // by 10 becomes 17 by 5.
        double wCm = p_.width > 0 ? p_.width : 16.0;
        double hCm = p_.height > 0 ? p_.height : 16.0 * (ymax_ - ymin_) / std::fmax(xmax_ - xmin_, 1e-9);
        if (wCm > 17.0) {
            hCm *= 17.0 / wCm;
            wCm = 17.0;
        }
        std::string body, defs;
        int depth = 0;
        for (const PlotViewEntity &e : p_.entities) {
            switch (e.kind) {
            case PlotViewEntity::Line:
                // World y runs up and SVG y runs down, so each y is written with its sign changed.
                // The view box starts at -ymax_ for the same reason, and a new kind of entity has
                // to follow this too.
                body += "<line x1=\"" + Num(e.x1) + "\" y1=\"" + Num(-e.y1) + "\" x2=\"" + Num(e.x2) +
                        "\" y2=\"" + Num(-e.y2) + "\"" + Stroke(e.pen, e.lineType) +
                        " stroke-linecap=\"round\"/>";
                break;
            case PlotViewEntity::Area:
                body += Area(e, defs);
                break;
            case PlotViewEntity::Text:
                body += Text(e);
                break;
            case PlotViewEntity::OpenGroup:
                body += "<g>";
                ++depth;
                break;
            case PlotViewEntity::CloseGroup:
                if (depth > 0) {
                    body += "</g>";
                    --depth;
                }
                break;
            }
        }
        while (depth-- > 0)
            body += "</g>";
        std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"plot\" width=\"" + Num(wCm) +
                          "cm\" height=\"" + Num(hCm) + "cm\" viewBox=\"" + Num(xmin_) + " " + Num(-ymax_) +
                          " " + Num(xmax_ - xmin_) + " " + Num(ymax_ - ymin_) +
                          "\" font-family=\"Liberation Sans, Arial, DejaVu Sans, sans-serif\">";
        if (!defs.empty()) out += "<defs>" + defs + "</defs>";
        return out + body + "</svg>";
    }

  private:
    const PlotViewDocument &p_;
    std::string prefix_;
    std::vector<std::string> *notes_;
    double xmin_ = 0, xmax_ = 1, ymin_ = 0, ymax_ = 1, mm_ = 0.01;
    std::set<int> patterns_;

    // The header's window, or the extents of the entities when it has none.
    void Window() {
        if (p_.scaleDenominator > 0 && p_.width > 0 && p_.height > 0) {
            // Paper centimetres per world unit. With 1:50 the scale is 2; an origin of 1 cm and a
            // width of 10 cm then give a window from -0.5 to 4.5.
            const double scale = 100.0 / p_.scaleDenominator;
            xmin_ = -p_.originX / scale;
            ymin_ = -p_.originY / scale;
            xmax_ = xmin_ + p_.width / scale;
            ymax_ = ymin_ + p_.height / scale;
            return;
        }
        bool any = false;
        auto add = [&](double x, double y) {
            // The first point replaces the starting window of 0 to 1. Otherwise a plot far from
            // the origin would have its extents stretched back to it.
            if (!any) xmin_ = xmax_ = x, ymin_ = ymax_ = y, any = true;
            xmin_ = std::fmin(xmin_, x), xmax_ = std::fmax(xmax_, x);
            ymin_ = std::fmin(ymin_, y), ymax_ = std::fmax(ymax_, y);
        };
        for (const PlotViewEntity &e : p_.entities) {
            if (e.kind == PlotViewEntity::Line) add(e.x1, e.y1), add(e.x2, e.y2);
            if (e.kind == PlotViewEntity::Text) add(e.x1, e.y1);
            for (const auto &ring : e.rings)
                for (const PlotViewEdge &edge : ring)
                    add(edge.x, edge.y + edge.radius), add(edge.x, edge.y - edge.radius);
        }
        // A border of 5 percent on each side. The small constant keeps the window from having no
        // extent when the entities are a single point.
        const double margin = 0.05 * std::fmax(xmax_ - xmin_, ymax_ - ymin_) + 1e-3;
        xmin_ -= margin, xmax_ += margin, ymin_ -= margin, ymax_ += margin;
    }

    // Goes from the pen to its colour number and from there to the three parts. Colour numbers
    // count from 1, so entry 0 of the table is not used; a pen or colour outside its table gives
    // black.
    std::string Pen_Colour(int pen) const {
        int colour = 0;
        if (pen >= 0 && pen < static_cast<int>(p_.pens.size())) colour = p_.pens[pen].colour;
        if (colour >= 1 && colour < static_cast<int>(p_.colours.size()) && p_.colours[colour].size() == 3)
            return Rgb(p_.colours[colour][0], p_.colours[colour][1], p_.colours[colour][2]);
        return "#000000";
    }

    std::string Stroke(int pen, int lineType) const {
        // Pen widths are paper millimetres, and mm_ turns them into world units: 0.35 at 1:50
        // gives 0.0175. An unknown pen gets 0.18, and nothing is drawn thinner than 0.05. Line
        // type 0, or one without an entry, is drawn solid.
        const double w = pen >= 0 && pen < static_cast<int>(p_.pens.size()) ? p_.pens[pen].width : 0.18;
        std::string a =
            " stroke=\"" + Pen_Colour(pen) + "\" stroke-width=\"" + Num(std::fmax(w, 0.05) * mm_) + "\"";
        if (lineType > 0 && lineType < static_cast<int>(p_.lineTypes.size()) &&
            !p_.lineTypes[lineType].empty()) {
            std::string dash;
            for (double d : p_.lineTypes[lineType])
                dash += (dash.empty() ? "" : " ") + Num(d * mm_);
            a += " stroke-dasharray=\"" + dash + "\"";
        }
        return a;
    }

    std::string Fill_Of(int filling, std::string &defs) {
        // The result goes straight into a fill attribute: a grey for an unknown filling, the pen's
        // colour where the hatch is so close that it counts as solid, or else a reference to a
        // pattern. The pattern is written into defs on first use.
        if (filling < 0 || filling >= static_cast<int>(p_.fillings.size())) return "#c0c0c0";
        const PlotViewFilling &f = p_.fillings[filling];
        const std::string colour = Pen_Colour(f.pen);
        if (f.spacing < 0.05) return colour;
        const std::string id = prefix_ + "f" + std::to_string(filling);
        if (patterns_.insert(filling).second) {
            const double s = f.spacing * mm_ * 2.0;
            defs += "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"" + Num(s) +
                    "\" height=\"" + Num(s) + "\" patternTransform=\"rotate(" + Num(-f.angle) + ")\">";
            defs += "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"" + Num(s) + "\" stroke=\"" + colour +
                    "\" stroke-width=\"" + Num(0.2 * mm_) + "\"/>";
            // The second line crosses the first at a right angle and makes a cross-hatch. Both
            // turn with the tile.
            if (f.hatchLines >= 2)
                defs += "<line x1=\"0\" y1=\"0\" x2=\"" + Num(s) + "\" y2=\"0\" stroke=\"" + colour +
                        "\" stroke-width=\"" + Num(0.2 * mm_) + "\"/>";
            defs += "</pattern>";
        }
        return "url(#" + id + ")";
    }

    std::string Area(const PlotViewEntity &e, std::string &defs) {
        std::string d;
        for (const auto &ring : e.rings) {
            if (ring.empty()) continue;
            d += (d.empty() ? "M" : " M") + Num(ring[0].x) + " " + Num(-ring[0].y);
            // Edge k runs from its own point to the next one, and the modulo leads the last edge
            // back to the first point. With three points the edges are 0 to 1, 1 to 2 and 2 to 0.
            for (std::size_t k = 0; k < ring.size(); ++k) {
                const PlotViewEdge &to = ring[(k + 1) % ring.size()];
                const double r = ring[k].radius;
                // The radius belongs to the edge that starts at this point. A positive one gives
                // the shorter arc, clockwise as seen on the page; with 0 the edge is straight.
                if (r > 0)
                    d += " A" + Num(r) + " " + Num(r) + " 0 0 1 " + Num(to.x) + " " + Num(-to.y);
                else
                    d += " L" + Num(to.x) + " " + Num(-to.y);
            }
            d += " Z";
        }
        if (d.empty()) return "";
        return "<path d=\"" + d + "\" fill=\"" + Fill_Of(e.filling, defs) + "\" fill-rule=\"evenodd\"/>";
    }

    std::string Text(const PlotViewEntity &e) const {
        // The numbers 1 to 9 form three rows of three. 8 gives column 1 and row 2: centred across
        // and standing on the point. Anything outside that range is taken as 5, the middle both
        // ways.
        const int a = e.alignment >= 1 && e.alignment <= 9 ? e.alignment : 5;
        const int column = (a - 1) % 3, row = (a - 1) / 3;
        // Font heights are paper millimetres, with 2.0 for an unknown font, and are scaled to
        // world units like the pens.
        const double height =
            (e.font >= 0 && e.font < static_cast<int>(p_.fontHeights.size()) ? p_.fontHeights[e.font] : 2.0) *
            mm_;
        const std::string x = Num(e.x1), y = Num(-e.y1);
        std::string out = "<text x=\"" + x + "\" y=\"" + y + "\" font-size=\"" + Num(height) + "\"";
        if (column == 1) out += " text-anchor=\"middle\"";
        if (column == 2) out += " text-anchor=\"end\"";
        // Numbers 1-3 hang from the point, 7-9 stand on it (the writers' codes 20x and 22x).
        if (row == 0) out += " dy=\"0.8em\"";
        if (row == 1) out += " dy=\"0.35em\"";
        if (std::fabs(e.angle) > 1e-9)
            out += " transform=\"rotate(" + Num(-e.angle) + " " + x + " " + y + ")\"";
        return out + ">" + Oli_View_Text(e.text) + "</text>";
    }
};

} // namespace

std::string Render_Oli_Graphic_Svg(const OliViewGraphic &graphic, std::vector<std::string> *notes) {
    return GraphicSvg(graphic, notes).Render();
}

// Draws nothing itself but writes the plot as records of a graphic block and passes them to the
// renderer above. Coordinates are centimetres with y upward, and the renderer turns them over. The
// records are carried out in order, so pen, dash and text height hold until they are set again.
std::string Render_Oli_XY_Plot_Svg(const OliViewXYPlot &plot) {
    // Room for the range labels left of and below the frame, cm.
    constexpr double kLeft = 1.4, kRight = 0.4, kBottom = 0.7, kTop = 0.3;
    OliViewGraphic g;
    g.x2 = plot.width;
    g.y2 = plot.height;
    // What remains for the frame inside the borders: 16 by 8 cm leaves 14.2 by 7. The lower limit
    // keeps a very small plot from getting a frame of negative size.
    const double w = std::fmax(plot.width - kLeft - kRight, 0.5),
                 h = std::fmax(plot.height - kBottom - kTop, 0.5);
    double yMin = plot.yMin, yMax = plot.yMax;
    if (!(yMax - yMin > 1e-12)) yMin -= 1, yMax += 1; // a frame without a curve
    const double xSpan = plot.xTo - plot.xFrom > 1e-12 ? plot.xTo - plot.xFrom : 1.0;
    // With values from 0 to 10 and a frame 14.2 wide, x = 5 lands at 1.4 + 7.1 = 8.5 cm. xSpan is
    // set to 1 for an empty range so that this does not divide by zero.
    auto X = [&](double x) { return kLeft + (x - plot.xFrom) / xSpan * w; };
    auto Y = [&](double y) { return kBottom + (y - yMin) / (yMax - yMin) * h; };
    auto add = [&](int code, std::vector<double> values, const std::string &text = std::string()) {
        OliViewRecord r;
        r.code = code;
        r.values = std::move(values);
        r.text = text;
        r.hasText = !text.empty();
        g.records.push_back(std::move(r));
    };
    auto line = [&](double x1, double y1, double x2, double y2) { add(1, {x1, y1, x2, y2}); };
    // Text records 9 with their anchor: 226 centred hanging below, 212 right and centred.
    auto label = [&](double x, double y, int anchor, double value) {
        add(9, {x, y, 0, 0, double(anchor)}, Num(value));
    };
    add(4, {1});
    line(kLeft, kBottom, kLeft + w, kBottom);
    line(kLeft + w, kBottom, kLeft + w, kBottom + h);
    line(kLeft + w, kBottom + h, kLeft, kBottom + h);
    line(kLeft, kBottom + h, kLeft, kBottom);
    add(13, {0.25});
    label(X(plot.xFrom), kBottom - 0.1, 226, plot.xFrom);
    label(X(plot.xTo), kBottom - 0.1, 226, plot.xTo);
    label(kLeft - 0.1, Y(yMin), 212, yMin);
    label(kLeft - 0.1, Y(yMax), 212, yMax);
    add(38, {2, 0.1, 0.1});
    // The zero line is dashed and drawn only if 0 lies strictly inside the range. At the edge it
    // would fall on the frame and its label on the one already there.
    if (plot.xFrom < 0 && plot.xTo > 0) {
        line(X(0), kBottom, X(0), kBottom + h);
        label(X(0), kBottom - 0.1, 226, 0);
    }
    if (yMin < 0 && yMax > 0) {
        line(kLeft, Y(0), kLeft + w, Y(0));
        label(kLeft - 0.1, Y(0), 212, 0);
    }
    // Back to a solid line, and then to the heavier pen 3 of 0.05 cm. Without these two records
    // the curve would be drawn dashed and as thin as the frame.
    add(38, {0});
    add(4, {3});
    for (const OliViewXYPlot::Segment &s : plot.segments) {
        // A value beyond the ranges the block names is drawn at the frame's edge.
        auto cx = [&](double x) {
            return X(
                std::fmin(std::fmax(x, std::fmin(plot.xFrom, plot.xTo)), std::fmax(plot.xFrom, plot.xTo)));
        };
        auto cy = [&](double y) { return Y(std::fmin(std::fmax(y, yMin), yMax)); };
        line(cx(s.x1), cy(s.y1), cx(s.x2), cy(s.y2));
    }
    // No notes list is needed, because the codes used here, 1, 4, 9, 13 and 38, are all known to
    // the renderer.
    return Render_Oli_Graphic_Svg(g, nullptr);
}

std::string Render_Plot_Svg(const PlotViewDocument &plot, const std::string &idPrefix,
                            std::vector<std::string> *notes) {
    return PlotSvg(plot, idPrefix, notes).Render();
}
