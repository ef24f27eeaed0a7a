// What a person sees of a view area, checked from what the host drew: no text
// crosses a line or runs into another text, a glyph or a picture, no glyph
// sits on another glyph or a picture, nothing leaves the window sideways, a
// drawing of its own (a draw callback such as the corbel sketch) keeps to its
// rectangle while nothing else is drawn into it, and (from the screen's
// pixels) no value stands on a gap or plate of another colour than its ground. The drawing is recorded by the host (Record_Drawing); each draw
// callback is wrapped so that what it draws is known as its own.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "dialog/view_area.h"
#include "dialog/view_draw.h"
#include "host/clip.h"
#include "host/pixels.h"
#include "host/testing.h"

namespace kvo::layouttest {

struct Rect {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1; // inclusive screen pixels
    bool Meets(const Rect &o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
    bool Holds(const Rect &o) const { return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1; }
};

// What one draw callback drew: its rectangle and its share of the records.
struct Owned {
    Rect rect;
    std::size_t texts0 = 0, texts1 = 0, lines0 = 0, lines1 = 0, boxes0 = 0, boxes1 = 0;
    std::size_t calls0 = 0, calls1 = 0; // its pixel calls, for checks of what the records do not keep
    bool Owns_Text(std::size_t i) const { return i >= texts0 && i < texts1; }
    bool Owns_Line(std::size_t i) const { return i >= lines0 && i < lines1; }
    bool Owns_Box(std::size_t i) const { return i >= boxes0 && i < boxes1; }
};

inline std::vector<Owned> &Owned_Drawings() {
    static std::vector<Owned> owned;
    return owned;
}
// The drawings of the last Check_View_Area, for checks of a drawing's own.
inline std::vector<Owned> &Last_Owned_Drawings() {
    static std::vector<Owned> last;
    return last;
}
// A wrapped draw callback: the item's own function and user data, which the
// recording callback is given in their place (two callbacks may share one
// user data, as the corbel sketch and the forces' picture share the model).
struct WrappedCallback {
    ViewItem *item;
    ViewDrawFunction draw;
    void *data;
};
inline std::deque<WrappedCallback> &Wrapped_Callbacks() {
    static std::deque<WrappedCallback> wrapped;
    return wrapped;
}
inline int Recording_Callback(int x0, int y0, int x1, int y1, void *data) {
    const kvo::host::HostLog &log = kvo::host::Host_Log();
    Owned o;
    o.rect = {x0, y0, x1, y1};
    o.texts0 = log.drawnTexts.size(), o.lines0 = log.drawnLines.size(), o.boxes0 = log.drawnBoxes.size();
    o.calls0 = log.pixelCalls.size();
    const WrappedCallback *w = static_cast<const WrappedCallback *>(data);
    const int result = w && w->draw ? w->draw(x0, y0, x1, y1, w->data) : 0;
    o.texts1 = log.drawnTexts.size(), o.lines1 = log.drawnLines.size(), o.boxes1 = log.drawnBoxes.size();
    o.calls1 = log.pixelCalls.size();
    Owned_Drawings().push_back(o);
    return result;
}
// Every draw callback of the area draws through the recorder until Unwrap.
inline void Wrap_Draw_Callbacks(int area) {
    ViewArea *a = Get_View_Area(area);
    for (ViewItem *item = a ? a->first : nullptr; item; item = item->next)
        if (item->type == kItemDrawCallback && item->draw && item->draw != Recording_Callback) {
            Wrapped_Callbacks().push_back({item, item->draw, item->userData});
            item->draw = Recording_Callback;
            item->userData = &Wrapped_Callbacks().back();
        }
}
inline void Unwrap_Draw_Callbacks() {
    for (const WrappedCallback &w : Wrapped_Callbacks()) {
        w.item->draw = w.draw;
        w.item->userData = w.data;
    }
    Wrapped_Callbacks().clear();
}

inline Rect Text_Rect(const kvo::host::DrawnText &t) { return {t.x0, t.y0, t.x1, t.y1}; }

inline void fault_of(std::vector<std::string> &faults, const std::string &where, const std::string &f) {
    if (faults.size() < 40) faults.push_back(where + ": " + f);
}

// Whether the segment (with its width) passes through the rectangle.
inline bool Crosses(const kvo::host::DrawnLine &l, const Rect &r) {
    const double grow = std::max(0, l.width - 1) / 2.0;
    const double rx0 = r.x0 - grow, ry0 = r.y0 - grow, rx1 = r.x1 + grow, ry1 = r.y1 + grow;
    return kvo::host::Clip_Segment(l.x0, l.y0, l.x1 - l.x0, l.y1 - l.y0, rx0, ry0, rx1, ry1);
}
inline bool Line_Meets(const kvo::host::DrawnLine &l, const Rect &r) { return Crosses(l, r); }

// A text's own underline: a horizontal line just under its baseline.
inline bool Underline_Of(const kvo::host::DrawnLine &l, const kvo::host::DrawnText &t) {
    return l.y0 == l.y1 && l.y0 > t.y && l.y0 <= t.y + 3 && std::min(l.x0, l.x1) >= t.x - 2 &&
           std::max(l.x0, l.x1) <= t.x1 + 3;
}
// The same text drawn again a pixel beside itself (bold, shadow).
inline bool Same_Text_Again(const kvo::host::DrawnText &a, const kvo::host::DrawnText &b) {
    return a.text == b.text && a.y == b.y && std::abs(a.x - b.x) <= 1;
}

// Where a later, thicker line of another colour is drawn over a stretch of an
// axis-parallel line (a gap painted into a dimension line for its value),
// that stretch is not seen; nor is the painting itself, over the line.
inline bool Covers(const kvo::host::DrawnLine &over, const kvo::host::DrawnLine &l, int from, int to) {
    if (over.rgb == l.rgb || over.width < 2) return false;
    if (l.y0 == l.y1 && over.y0 == over.y1 && std::abs(over.y0 - l.y0) <= over.width / 2)
        return std::min(over.x0, over.x1) <= from && std::max(over.x0, over.x1) >= to;
    if (l.x0 == l.x1 && over.x0 == over.x1 && std::abs(over.x0 - l.x0) <= over.width / 2)
        return std::min(over.y0, over.y1) <= from && std::max(over.y0, over.y1) >= to;
    return false;
}
// Whether line i is seen where it passes through the text's rectangle: a
// rectangle filled over it before the text was drawn (a label's plate) hides it.
inline bool Seen_In(std::size_t i, const Rect &r, int textOrder) {
    const std::vector<kvo::host::DrawnLine> &lines = kvo::host::Host_Log().drawnLines;
    const kvo::host::DrawnLine &l = lines[i];
    for (const kvo::host::DrawnBox &b : kvo::host::Host_Log().drawnBoxes)
        if (b.what == "fill" && b.order > l.order && b.order < textOrder &&
            Rect{b.x0, b.y0, b.x1, b.y1}.Holds(r))
            return false;
    const bool horizontal = l.y0 == l.y1, vertical = l.x0 == l.x1;
    if (!horizontal && !vertical) return true;
    const int lo = horizontal ? std::max(std::min(l.x0, l.x1), r.x0) : std::max(std::min(l.y0, l.y1), r.y0);
    const int hi = horizontal ? std::min(std::max(l.x0, l.x1), r.x1) : std::min(std::max(l.y0, l.y1), r.y1);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > i && Covers(lines[k], l, lo, hi)) return false; // painted over
        if (k < i && Covers(l, lines[k], lo, hi)) return false; // the painting over an earlier line
    }
    return true;
}

inline std::string Describe(const kvo::host::DrawnText &t) {
    return "\"" + t.text + "\" at " + std::to_string(t.x) + "," + std::to_string(t.y);
}
inline std::string Describe(const kvo::host::DrawnLine &l) {
    return "line " + std::to_string(l.x0) + "," + std::to_string(l.y0) + "-" + std::to_string(l.x1) + "," +
           std::to_string(l.y1);
}

struct LayoutRules {
    bool wholeHeight = false;           // nothing may be cut at the window's top or bottom either
    std::vector<std::string> underlays; // pictures that fields and texts are set on
    bool exclusiveDrawings = true;      // nothing else may be drawn into a draw callback's rectangle
    bool screenPixels = true;           // the window lies on the host screen: its pixels are checked too
};

// The faults of what was recorded inside the window.
inline std::vector<std::string> Layout_Faults(const Rect &window, const std::string &where,
                                              const LayoutRules &rules = {}) {
    const kvo::host::HostLog &log = kvo::host::Host_Log();
    // A drawing that only puts an underlay picture down is no drawing of its own.
    std::vector<Owned> owned;
    for (const Owned &o : Owned_Drawings()) {
        bool underlay = false;
        for (std::size_t i = o.boxes0; i < o.boxes1 && i < log.drawnBoxes.size(); ++i)
            underlay = underlay || std::find(rules.underlays.begin(), rules.underlays.end(),
                                             log.drawnBoxes[i].what) != rules.underlays.end();
        if (!underlay && rules.exclusiveDrawings) owned.push_back(o);
    }
    std::vector<std::string> faults;
    auto fault = [&](const std::string &f) {
        if (faults.size() < 40) faults.push_back(where + ": " + f);
    };
    auto owner_of_text = [&](std::size_t i) -> const Owned * {
        for (const Owned &o : owned)
            if (o.Owns_Text(i)) return &o;
        return nullptr;
    };
    auto owner_of_line = [&](std::size_t i) -> const Owned * {
        for (const Owned &o : owned)
            if (o.Owns_Line(i)) return &o;
        return nullptr;
    };
    auto owner_of_box = [&](std::size_t i) -> const Owned * {
        for (const Owned &o : owned)
            if (o.Owns_Box(i)) return &o;
        return nullptr;
    };
    std::vector<std::size_t> texts;
    for (std::size_t i = 0; i < log.drawnTexts.size(); ++i)
        if (window.Meets(Text_Rect(log.drawnTexts[i]))) texts.push_back(i);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const kvo::host::DrawnText &t = log.drawnTexts[texts[k]];
        const Rect r = Text_Rect(t);
        const bool inside = r.x0 >= window.x0 && r.x1 <= window.x1 &&
                            (!rules.wholeHeight || (r.y0 >= window.y0 && r.y1 <= window.y1));
        if (!inside) fault(Describe(t) + " leaves the window");
        const Owned *mine = owner_of_text(texts[k]);
        if (mine && !mine->rect.Holds(r)) fault(Describe(t) + " stands outside its drawing");
        for (const Owned &o : owned)
            if (&o != mine && o.rect.Meets(r)) fault(Describe(t) + " stands in a drawing of its own");
        for (std::size_t m = k + 1; m < texts.size(); ++m) {
            const kvo::host::DrawnText &u = log.drawnTexts[texts[m]];
            if (!Same_Text_Again(t, u) && r.Meets(Text_Rect(u)))
                fault(Describe(t) + " runs into " + Describe(u));
        }
        for (std::size_t i = 0; i < log.drawnLines.size(); ++i) {
            const kvo::host::DrawnLine &l = log.drawnLines[i];
            if (Crosses(l, r) && !Underline_Of(l, t) && Seen_In(i, r, t.order))
                fault(Describe(t) + " is crossed by " + Describe(l));
        }
        for (std::size_t i = 0; i < log.drawnBoxes.size(); ++i) {
            const kvo::host::DrawnBox &b = log.drawnBoxes[i];
            const bool underlay =
                std::find(rules.underlays.begin(), rules.underlays.end(), b.what) != rules.underlays.end();
            if (!underlay && b.what != "fill" && owner_of_box(i) == mine && r.Meets({b.x0, b.y0, b.x1, b.y1}))
                fault(Describe(t) + " runs into " + b.what + " at " + std::to_string(b.x0) + "," +
                      std::to_string(b.y0));
        }
    }
    // A drawing keeps to its rectangle; nothing else is drawn into it.
    for (std::size_t i = 0; i < log.drawnLines.size(); ++i) {
        const kvo::host::DrawnLine &l = log.drawnLines[i];
        if (!Line_Meets(l, window)) continue;
        const Owned *mine = owner_of_line(i);
        if (mine) {
            const Rect &d = mine->rect;
            auto in = [&](int x, int y) { return x >= d.x0 && x <= d.x1 && y >= d.y0 && y <= d.y1; };
            if (!in(l.x0, l.y0) || !in(l.x1, l.y1)) fault(Describe(l) + " leaves its drawing");
        }
        for (const Owned &o : owned)
            if (&o != mine && Line_Meets(l, {o.rect.x0 + 1, o.rect.y0 + 1, o.rect.x1 - 1, o.rect.y1 - 1}))
                fault(Describe(l) + " runs through a drawing of its own");
    }
    // A glyph (a check box, a list's arrow) drawn on another glyph or a picture.
    for (std::size_t i = 0; i < log.drawnBoxes.size(); ++i) {
        const kvo::host::DrawnBox &g = log.drawnBoxes[i];
        if (g.what != "mask" || !window.Meets({g.x0, g.y0, g.x1, g.y1}) || owner_of_box(i)) continue;
        for (std::size_t k = 0; k < log.drawnBoxes.size(); ++k) {
            const kvo::host::DrawnBox &o = log.drawnBoxes[k];
            const bool underlay =
                std::find(rules.underlays.begin(), rules.underlays.end(), o.what) != rules.underlays.end();
            // The same glyph drawn again in its place (a redraw) is no overlap.
            const bool again = o.x0 == g.x0 && o.y0 == g.y0 && o.x1 == g.x1 && o.y1 == g.y1;
            if (k == i || o.what == "fill" || underlay || again || owner_of_box(k) ||
                (o.what == "mask" && k < i))
                continue;
            if (Rect{g.x0, g.y0, g.x1, g.y1}.Meets({o.x0, o.y0, o.x1, o.y1}))
                fault("a glyph at " + std::to_string(g.x0) + "," + std::to_string(g.y0) + " runs into " +
                      (o.what == "mask" ? std::string("a glyph") : o.what) + " at " + std::to_string(o.x0) +
                      "," + std::to_string(o.y0));
        }
    }
    for (std::size_t i = 0; i < log.drawnBoxes.size(); ++i) {
        const kvo::host::DrawnBox &b = log.drawnBoxes[i];
        const Rect r{b.x0, b.y0, b.x1, b.y1};
        if (!window.Meets(r) || b.what == "fill") continue;
        const Owned *mine = owner_of_box(i);
        for (const Owned &o : owned)
            if (&o != mine && !(mine && o.rect.Holds(r)) && o.rect.Meets(r))
                fault(b.what + " at " + std::to_string(b.x0) + "," + std::to_string(b.y0) +
                      " stands in a drawing of its own");
    }
    return faults;
}

// What the screen shows right after a redraw: the gap painted into a
// dimension line for its value, and a plate put under a label of a drawing,
// have the colour of the ground around them, so that no text stands on a bar
// of another colour.
inline std::vector<std::string> Patch_Faults(const Rect &window, const std::string &where) {
    const kvo::host::HostLog &log = kvo::host::Host_Log();
    std::vector<std::string> faults;
    auto in_text = [&](int x, int y) {
        for (const kvo::host::DrawnText &t : log.drawnTexts)
            if (x >= t.x0 - 1 && x <= t.x1 + 1 && y >= t.y0 - 1 && y <= t.y1 + 1) return true;
        return false;
    };
    auto inside = [&](int x, int y) {
        return x >= window.x0 && x <= window.x1 && y >= window.y0 && y <= window.y1;
    };
    // Whether any sample beside it, clear of every text, shows the colour.
    auto ground_has = [&](std::uint32_t rgb, std::initializer_list<std::pair<int, int>> samples) {
        bool any = false;
        for (const auto &[x, y] : samples) {
            if (!inside(x, y) || in_text(x, y)) continue;
            any = true;
            if ((kvo::host::Screen_Pixel(x, y) & 0xffffffu) == (rgb & 0xffffffu)) return true;
        }
        return !any;
    };
    const std::vector<kvo::host::DrawnLine> &lines = log.drawnLines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const kvo::host::DrawnLine &g = lines[k];
        if (g.width < 2 || !(g.x0 == g.x1 || g.y0 == g.y1)) continue;
        bool gap = false;
        for (std::size_t i = 0; i < k && !gap; ++i) {
            const kvo::host::DrawnLine &l = lines[i];
            const bool horizontal = g.y0 == g.y1;
            const int from = horizontal ? std::min(g.x0, g.x1) : std::min(g.y0, g.y1);
            const int to = horizontal ? std::max(g.x0, g.x1) : std::max(g.y0, g.y1);
            const int lfrom = horizontal ? std::min(l.x0, l.x1) : std::min(l.y0, l.y1);
            const int lto = horizontal ? std::max(l.x0, l.x1) : std::max(l.y0, l.y1);
            gap = l.width == 1 && l.rgb == 0 && Covers(g, l, from, to) && lfrom < from && lto > to;
        }
        // A dimension's gap carries its value.
        bool value = false;
        for (const kvo::host::DrawnText &t : log.drawnTexts)
            value = value || (t.order > g.order && Crosses(g, Text_Rect(t)));
        if (!gap || !value || !Line_Meets(g, window)) continue;
        const bool horizontal = g.y0 == g.y1;
        const int a = horizontal ? std::min(g.x0, g.x1) + 1 : std::min(g.y0, g.y1) + 1;
        const int b = horizontal ? std::max(g.x0, g.x1) - 1 : std::max(g.y0, g.y1) - 1;
        const bool ok = horizontal
                            ? ground_has(g.rgb, {{a, g.y0 - 4}, {a, g.y0 + 4}, {b, g.y0 - 4}, {b, g.y0 + 4}})
                            : ground_has(g.rgb, {{g.x0 - 4, a}, {g.x0 + 4, a}, {g.x0 - 4, b}, {g.x0 + 4, b}});
        if (!ok)
            fault_of(faults, where, "the gap " + Describe(g) + " has another colour than what it lies on");
    }
    for (const Owned &o : Last_Owned_Drawings())
        for (std::size_t i = o.boxes0; i < o.boxes1 && i < log.drawnBoxes.size(); ++i) {
            const kvo::host::DrawnBox &b = log.drawnBoxes[i];
            if (b.what != "fill") continue;
            bool plate = false;
            for (std::size_t t = o.texts0; t < o.texts1 && !plate; ++t) {
                const kvo::host::DrawnText &x = log.drawnTexts[t];
                plate = x.order > b.order && Rect{b.x0, b.y0, b.x1, b.y1}.Holds(Text_Rect(x)) &&
                        b.x1 - b.x0 <= x.x1 - x.x0 + 4 && b.y1 - b.y0 <= x.y1 - x.y0 + 4;
            }
            if (!plate || !inside(b.x0, b.y0)) continue;
            const std::uint32_t rgb = kvo::host::Screen_Pixel(b.x0, b.y0);
            const int mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
            if (!ground_has(rgb, {{b.x0 - 2, my}, {b.x1 + 2, my}, {mx, b.y0 - 2}, {mx, b.y1 + 2}}))
                fault_of(faults, where,
                         "a label's plate at " + std::to_string(b.x0) + "," + std::to_string(b.y0) +
                             " has another colour than what it lies on");
        }
    return faults;
}

// Redraws the area with the drawing recorded and returns the faults inside
// its window.
inline std::vector<std::string> Check_View_Area(int area, const std::string &where,
                                                const LayoutRules &rules = {}) {
    Wrap_Draw_Callbacks(area);
    Owned_Drawings().clear();
    kvo::host::Record_Drawing(true);
    Redraw_View_Area_Now(area);
    kvo::host::Record_Drawing(false);
    Unwrap_Draw_Callbacks();
    int x0 = 0, y0 = 0;
    Get_View_Area_Screen_Origin(area, &x0, &y0);
    const ViewArea *a = Get_View_Area(area);
    const Rect window{x0, y0, x0 + (a->x1 - a->x0) - 1, y0 + (a->y1 - a->y0) - 1};
    std::vector<std::string> faults = Layout_Faults(window, where, rules);
    Last_Owned_Drawings() = Owned_Drawings();
    if (rules.screenPixels)
        for (const std::string &f : Patch_Faults(window, where))
            faults.push_back(f);
    Owned_Drawings().clear();
    return faults;
}

// What was drawn while recording, checked in the window of every scrollable
// area of the sheets the host recorded (a sheet that ran its own loop).
inline std::vector<std::string> Check_Recorded_Sheets(const std::string &where, std::size_t fromSheet = 0,
                                                      const LayoutRules &rules = {}) {
    std::vector<std::string> faults;
    const std::vector<kvo::host::SheetRecord> &sheets = kvo::host::Host_Log().sheets;
    for (std::size_t s = fromSheet; s < sheets.size(); ++s)
        for (const kvo::host::SheetItem &item : sheets[s].items) {
            if (item.kind != kvo::host::SheetItemKind::ScrollableArea) continue;
            const kvo::host::SheetItemBox b = kvo::host::Sheet_Item_Box(sheets[s], item);
            for (const std::string &f :
                 Layout_Faults({b.x0, b.y0, b.x1, b.y1}, where + " (" + sheets[s].title + ")", rules))
                faults.push_back(f);
        }
    return faults;
}

// A sheet of host elements (no view area): its texts, measured in their
// font, clear each other and the elements, and stay inside the sheet below
// its title.
inline std::vector<std::string> Host_Sheet_Faults(const kvo::host::SheetRecord &sheet,
                                                  const std::string &where) {
    std::vector<std::string> faults;
    struct Box {
        Rect r;
        std::string what;
    };
    std::vector<Box> texts, items;
    for (const kvo::host::SheetText &t : sheet.texts) {
        if (t.text.find_first_not_of(' ') == std::string::npos) continue;
        Pop_RFont(t.font);
        const PxExtent e = pxQTxX(t.text.c_str(), static_cast<int>(t.text.size()));
        Push_RFont();
        const int ascent = t.font == 0x1002 ? 8 : 10;
        texts.push_back(
            {{t.x, t.y - ascent, t.x + e.right - 1, t.y - ascent + e.bottom - 1}, "'" + t.text + "'"});
    }
    for (const kvo::host::SheetItem &item : sheet.items)
        if (item.activity != 0) {
            const kvo::host::SheetItemBox b = kvo::host::Sheet_Item_Box(sheet, item);
            items.push_back({{b.x0, b.y0, b.x1, b.y1}, "element " + std::to_string(item.id)});
        }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Box &a = texts[i];
        if (!(a.r.x0 > sheet.x0 && a.r.x1 < sheet.x1 && a.r.y0 >= sheet.y0 + 25 && a.r.y1 < sheet.y1))
            faults.push_back(where + ": " + a.what + " leaves the sheet");
        for (std::size_t k = i + 1; k < texts.size(); ++k)
            if (a.r.Meets(texts[k].r))
                faults.push_back(where + ": " + a.what + " runs into " + texts[k].what);
        for (const Box &b : items)
            if (a.r.Meets(b.r)) faults.push_back(where + ": " + a.what + " runs into " + b.what);
    }
    return faults;
}

} // namespace kvo::layouttest
