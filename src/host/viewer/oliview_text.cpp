// Texts of the print list on the page: the print font's technical signs,
// code page 850 to UTF-8, and the in-line mark-up (byte 0xCE and a code).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/base/cp850.h"
#include "host/viewer/oliview.h"
#include "host/viewer/oliview_internal.h"

namespace kvo::host::oliview {

std::string Num(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string s = buffer;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::vector<std::string> Split_Lines(const std::string &bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

namespace {

constexpr char kMarkup = '\xCE';

// The print font draws these bytes as technical signs instead of their code
// page 850 characters.
const char *Technical_Sign(unsigned char c) {
    switch (c) {
    case 0x8C:
        return "\u2300"; // bar diameter
    case 0xF2:
        return "\u2265"; // greater or equal
    case 0xF3:
        return "\u2264"; // less or equal
    case 0xF7:
        return "\u2248"; // equal within the tolerance of a check
    case 0xA3:
        return "\u0394"; // Delta
    case 0xBE:
        return "\u03B5"; // epsilon
    case 0x89:
        return "\u2030"; // per mille
    case 0xCB:
        return "\u03C1"; // rho
    case 0xFA:
        return "\u00B3"; // superscript 3
    case 0xBA:
        return "\u03B1"; // alpha
    case 0xCC:
        return "\u03C3"; // sigma
    case 0xB0:
        return "\u03B8"; // theta
    case 0xB2:
        return "\u03A3"; // Sigma
    case 0x88:
        return "\u2192"; // from a cause to its consequence
    case 0xC0:
        return "\u03B3"; // gamma
    case 0xE0:
        return "\u03B1"; // alpha (second form)
    case 0xC5:
        return "\u03BB"; // lambda
    case 0xC6:
        return "\u03BC"; // mu
    case 0xC7:
        return "\u03BD"; // nu
    case 0xBB:
        return "\u03B2"; // beta
    case 0xC1:
        return "\u03B7"; // eta
    case 0xBC:
        return "\u03C7"; // chi
    case 0xB8:
        return "\u03C8"; // psi
    default:
        return nullptr;
    }
}

struct Style {
    bool bold = false, underline = false, caption = false, sub = false, sup = false, version = false;
    bool coloured = false;
    int r = 0, g = 0, b = 0;
    bool operator==(const Style &o) const {
        return bold == o.bold && underline == o.underline && caption == o.caption && sub == o.sub &&
               sup == o.sup && version == o.version && coloured == o.coloured &&
               (!coloured || (r == o.r && g == o.g && b == o.b));
    }
    bool Plain() const { return *this == Style(); }
};

int Clamp_Colour(double v) {
    if (!(v > 0)) return 0;
    if (v > 255) return 255;
    return static_cast<int>(v + 0.5);
}

struct Rgb {
    int r, g, b;
};
double Linear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double Luminance(const Rgb &c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

// A grey text (the combination names) is written as the printer's paper
// shows it, dark enough to read on the screen's white: at least 9:1. Other
// colours carry a verdict and keep their hue as they are.
Rgb Legible_On_White(Rgb c) {
    const bool grey = std::abs(c.r - c.g) < 16 && std::abs(c.g - c.b) < 16 && std::abs(c.r - c.b) < 16;
    while (grey && 1.05 / (Luminance(c) + 0.05) < 9.0 && (c.r > 0 || c.g > 0 || c.b > 0))
        c = {std::max(0, c.r - 1), std::max(0, c.g - 1), std::max(0, c.b - 1)};
    return c;
}

std::string Open_Span(const Style &s) {
    std::string cls;
    auto add = [&](const char *c) {
        if (!cls.empty()) cls += ' ';
        cls += c;
    };
    if (s.bold) add("b");
    if (s.underline) add("u");
    if (s.caption) add("cap");
    if (s.sub) add("sub");
    if (s.sup) add("sup");
    if (s.version) add("ver");
    std::string out = "<span";
    if (!cls.empty()) out += " class=\"" + cls + "\"";
    if (s.coloured) {
        const Rgb c = Legible_On_White({s.r, s.g, s.b});
        out += " style=\"color:rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
               std::to_string(c.b) + ")\"";
    }
    return out + ">";
}

// A fraction of a line group, clamped; -1 (or any negative) means "whole".
double Fraction(double v) { return v < 0 ? -1 : std::min(v, 1.0); }

struct LineBuilder {
    std::string out; // finished spans and overlays
    std::string run; // code page 850 text of the open run
    Style runStyle;
    Style style;
    int column = 0;
    double width = 0; // in character cells: an index letter is smaller
    std::string overlays;

    void Flush() {
        if (run.empty()) return;
        const std::string text = Oli_View_Text(run);
        if (runStyle.Plain())
            out += text;
        else
            out += Open_Span(runStyle) + text + "</span>";
        run.clear();
    }
    void Put(char c) {
        if (!(runStyle == style)) {
            Flush();
            runStyle = style;
        }
        run.push_back(c);
        ++column;
        width += style.sub || style.sup ? 0.7 : 1.0;
    }
    void Pad_To(int target) {
        if (target <= column) return;
        Flush();
        out.append(static_cast<std::size_t>(target - column), ' ');
        width += target - column;
        column = target;
    }
};

// Rules (L) and frames (R) drawn over the line, in fractions of its box.
void Add_Line_Group(LineBuilder &lb, char code, const std::vector<double> &v) {
    if (code == 'L' && v.size() >= 5) {
        // The group reads "0 x1 x2 y1 y2": the rule runs from x1 to x2 (-1:
        // the whole line) at the height of y1 and y2 (-1: the middle), so
        // the table writer's "-1 -1 1 1" lies under the row and "0 0" over it.
        const double x1 = Fraction(v[1]), x2 = Fraction(v[2]), y1 = Fraction(v[3]), y2 = Fraction(v[4]);
        double left = 0, width = 100;
        if (x1 >= 0 && x2 >= 0 && x1 != x2) {
            left = 100 * std::min(x1, x2);
            width = 100 * std::fabs(x2 - x1);
        }
        const double top = 100 * (y1 < 0 ? 0.5 : (y1 + (y2 < 0 ? y1 : y2)) / 2);
        lb.overlays += "<span class=\"rule\" style=\"left:" + Num(left) + "%;width:" + Num(width) +
                       "%;top:" + Num(top) + "%\"></span>";
    } else if (code == 'R' && v.size() >= 5) {
        const int pattern = static_cast<int>(v[0]);
        const double x = Fraction(v[1]), y = Fraction(v[2]), a = Fraction(v[3]), b = Fraction(v[4]);
        double left = 0, width = 100, top = 0, height = 100;
        if (a >= 0 && b >= 0) {
            left = 100 * std::min(a, b);
            width = 100 * std::fabs(b - a);
        }
        if (x >= 0 && y >= 0 && x != y) {
            top = 100 * std::min(x, y);
            height = 100 * std::fabs(y - x);
        }
        lb.overlays += std::string("<span class=\"frame") + (pattern >= 3840 ? " shaded" : "") +
                       "\" style=\"left:" + Num(left) + "%;width:" + Num(width) + "%;top:" + Num(top) +
                       "%;height:" + Num(height) + "%\"></span>";
    }
}

// A group "{" ... "}" starting at text[i] (after the mark-up byte and "{"):
// colour start and end, rule, frame; others are dropped whole.
std::size_t Read_Group(const std::string &text, std::size_t i, LineBuilder &lb) {
    const std::size_t close = text.find('}', i);
    const std::size_t end = close == std::string::npos ? text.size() : close;
    std::string body = text.substr(i, end - i);
    if (!body.empty() && body[0] == kMarkup) body.erase(0, 1);
    const char code = body.empty() ? '\0' : body[0];
    std::vector<double> v;
    const char *p = body.c_str() + (body.empty() ? 0 : 1);
    for (;;) {
        char *stop = nullptr;
        const double x = std::strtod(p, &stop);
        if (stop == p) break;
        v.push_back(std::isfinite(x) && std::fabs(x) < 1e9 ? x : 0.0); // no cast to int may meet it
        p = stop;
    }
    if (code == 'C') {
        if (!v.empty() && v[0] == 768) {
            lb.style.coloured = false;
        } else if (v.size() >= 4) {
            lb.style.coloured = true;
            lb.style.r = Clamp_Colour(v[1]);
            lb.style.g = Clamp_Colour(v[2]);
            lb.style.b = Clamp_Colour(v[3]);
        }
    } else if (code == 'L' || code == 'R') {
        Add_Line_Group(lb, code, v);
    }
    return close == std::string::npos ? text.size() : close + 1;
}

int Next_Stop(const TabColumns &tabs, int column) {
    for (int stop : tabs.stops)
        if (stop > column) return stop;
    const int spacing = tabs.spacing > 0 ? tabs.spacing : 8;
    if (!tabs.stops.empty() && tabs.spacing <= 0) return column + 1; // past the last stop: one blank
    return (column / spacing + 1) * spacing;
}

} // namespace

std::string Render_Markup_Line(const std::string &text, const TabColumns &tabs, double *columns) {
    LineBuilder lb;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c != kMarkup) {
            lb.Put(c);
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) break; // a lone mark-up byte at the end
        const char code = text[i + 1];
        i += 2;
        switch (code) {
        case 'H':
        case 'b':
        case 'B':
            lb.style.bold = true;
            break;
        case 'u':
            lb.style.underline = true;
            break;
        case '_':
            lb.style.caption = true;
            break;
        case '\\':
            lb.style.sub = true, lb.style.sup = false;
            break;
        case '/':
            lb.style.sup = true, lb.style.sub = false;
            break;
        case 'S':
            lb.style.version = true;
            break;
        case 'r': {
            const Style keep = lb.style;
            lb.style = Style();
            lb.style.coloured = keep.coloured, lb.style.r = keep.r, lb.style.g = keep.g, lb.style.b = keep.b;
            break;
        }
        case 't':
            lb.Pad_To(Next_Stop(tabs, lb.column));
            break;
        case '@':
            break; // a heading number follows as text
        case '{':
            i = Read_Group(text, i, lb);
            break;
        default:
            break; // an unknown code goes with its byte
        }
    }
    lb.Flush();
    if (columns) *columns = lb.width;
    return lb.out + lb.overlays;
}

std::string Plain_Text(const std::string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != kMarkup) {
            out.push_back(text[i++]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            const std::size_t close = text.find('}', i + 2);
            i = close == std::string::npos ? text.size() : close + 1;
        } else {
            i += 2;
        }
    }
    return out;
}

} // namespace kvo::host::oliview

std::string Oli_View_Text(const std::string &cp850) {
    std::string out;
    out.reserve(cp850.size() + 16);
    for (const char ch : cp850) {
        const auto c = static_cast<unsigned char>(ch);
        if (const char *sign = kvo::host::oliview::Technical_Sign(c)) {
            out += sign;
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '"') {
            out += "&quot;";
        } else if (c < 0x20 && c != '\t') {
            // not allowed in XML; the print font draws nothing useful for them
        } else if (c == 0x7F) {
        } else {
            out += kvo::cp850::To_Utf8(std::string_view(&ch, 1));
        }
    }
    return out;
}
