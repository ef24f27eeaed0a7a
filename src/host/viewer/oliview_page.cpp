// The page of a print list: contents list, blocks in file order with the
// layout calls applied (margins, vertical moves, kept-together space, stored
// positions), forced page breaks and the reader's notes.
//
// The page font is monospaced with the character widths of the print font's
// line capacities, so the blank-aligned columns of the report stay aligned
// and tab stops in cm fall on character columns.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/viewer/oliview.h"
#include "host/viewer/oliview_internal.h"

using kvo::host::oliview::Num;
using kvo::host::oliview::Plain_Text;
using kvo::host::oliview::Render_Markup_Line;
using kvo::host::oliview::TabColumns;

namespace {

// Used both as the width that lines are fitted into and as the basis of the character widths. The
// style sheet repeats it as the literal 17cm for .sheet and .page, so these must change together.
constexpr double kTextWidthCm = 17.0;
// Measures table bodies, stray lines and margins given in characters. The blocks themselves carry
// the matching class t7.
constexpr int kTableType = 7;

// Characters of the full text width for the paragraph types 0..10.
int Line_Capacity(int type) {
    // The index is the paragraph type. A type outside 0..10 is given 96, the capacity of type 4,
    // which agrees with the class that Type_Class picks for it.
    static constexpr int kCapacity[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    return type >= 0 && type <= 10 ? kCapacity[type] : 96;
}
// In cm: type 7 gives 17 / 106 = 0.1604, type 5 gives 17 / 73 = 0.2329.
double Char_Width(int type) { return kTextWidthCm / Line_Capacity(type); }

// A block whose widest line is wider than its room is set smaller, all its
// lines alike so that their columns stay aligned, as the host's printer fits
// a line into the page: the factor (1 when everything fits).
double Fit_Factor(double columns, double charCm, double roomCm) {
    // Example for type 7 and the full 17 cm: 120 columns need 19.245 cm, so the factor is 0.8833,
    // cut to 0.883.
    const double width = columns * charCm;
    // A room under 1 cm, which wide margins can even make negative, leaves the size alone instead
    // of giving a tiny or negative factor. The 0.005 cm absorbs rounding, so that a line that just
    // fills its room is not shrunk.
    if (roomCm < 1.0 || width <= roomCm + 0.005) return 1.0;
    // Rounded down to three decimals, because rounding up could make the line wider than the room
    // again.
    return std::floor(1000.0 * roomCm / width) / 1000.0;
}
// Empty for a factor of 1, so that together with Line_Style a line that fits gets no style
// attribute.
std::string Fit_Style(double factor) {
    return factor < 1.0 ? "font-size:" + Num(100 * factor) + "%;" : std::string();
}
std::string Line_Style(const std::string &style) {
    return style.empty() ? std::string() : " style=\"" + style + "\"";
}
// Given in cm and not relative to the font, so a line whose font is reduced by Fit_Style keeps its
// height and the lines below do not move up.
double Line_Height(int type) {
    if (type == 5) return 0.5;
    if (type == 3) return 0.286;
    if (type == 2 || type == 10) return 0.25;
    return 0.38;
}
// Keeps the class name within t0..t10, the classes Style_Sheet generates.
int Type_Class(int type) { return type >= 0 && type <= 10 ? type : 4; }

// A non-zero printStyles puts the print rules in force directly. Zero gives the screen look and
// wraps the same rules in a print media query.
std::string Style_Sheet(int printStyles) {
    std::string css;
    css += "body{margin:0;font-family:\"DejaVu Sans Mono\",\"Liberation Mono\",\"Courier New\",monospace;"
           "color:#000;}";
    // A flex column because the margins of flex items do not collapse: a vertical move and the
    // margins of its neighbours add up, where plain blocks would merge them.
    css += ".sheet{width:17cm;display:flex;flex-direction:column;}";
    // Blanks must be kept as written, since columns are aligned by counting characters.
    css += ".blk{white-space:pre;overflow:visible;min-width:0;}";
    // Relative, so that the absolutely positioned .rule and .frame spans inside a line are placed
    // from that line and not from the page.
    css += ".l{position:relative;white-space:pre;}";
    // The font size follows from the wanted character width, taking a monospaced character as 0.6
    // of the font size: type 7 gives 0.1604 / 0.6 = 0.2673cm.
    for (int t = 0; t <= 10; ++t)
        css += ".t" + std::to_string(t) + "{font-size:" + Num(Char_Width(t) / 0.6) +
               "cm;line-height:" + Num(Line_Height(t)) + "cm;}";
    css += ".t5{font-weight:bold;}";
    // The 70% of .sub and .sup matches the 0.7 cells that Render_Markup_Line counts for such a
    // letter. Their line height of 0 keeps a raised or lowered letter from stretching the line.
    css += ".b{font-weight:bold;}.u{text-decoration:underline;}"
           ".cap{font-weight:bold;text-decoration:underline;}"
           ".sub{vertical-align:sub;font-size:70%;line-height:0;}"
           ".sup{vertical-align:super;font-size:70%;line-height:0;}"
           ".ver{font-style:italic;}";
    css += ".rule{position:absolute;height:0;border-top:0.02cm solid #000;}";
    css += ".frame{position:absolute;border:0.02cm solid #000;box-sizing:border-box;}"
           ".frame.shaded{background:rgba(0,0,0,0.08);}";
    css += ".tab{padding-top:0.1cm;padding-bottom:0.5cm;}.tab.to{padding-bottom:0.9cm;}";
    css += ".tt1{font-weight:bold;}.tt2{font-weight:bold;}";
    css += ".th{font-weight:bold;}.tu{border-bottom:0.02cm solid #000;}";
    // Graphic blocks, like table blocks, keep space after them that the
    // writers take back with a move upward.
    css += ".g{margin-top:0;padding-bottom:0.5cm;}.g svg{display:block;overflow:visible;}";
    css += ".gt{font-size:0.3cm;line-height:0.38cm;}";
    // Without height, so just the margin moves what follows. The same element serves as the link
    // target of a bookmark.
    css += ".mv{height:0;flex:none;}";
    // Both layers share one grid cell, so they start at the same height and what follows begins
    // below the taller one. Each layer is a flex column like .sheet, so that moves act the same
    // inside it.
    css += ".ovl{display:grid;}.ovl>div{grid-area:1/1;display:flex;flex-direction:column;min-width:0;}";
    // The older page-break properties stand beside the newer ones for print engines that know just
    // those.
    css += ".h{break-after:avoid;page-break-after:avoid;}.keep{break-inside:avoid;page-break-inside:avoid;}";
    css += ".pos{font-size:0.3cm;font-weight:bold;margin-bottom:0.3cm;}";
    css += "nav.toc{font-size:0.3cm;line-height:0.42cm;margin-bottom:0.6cm;}"
           "nav.toc ul{list-style:none;margin:0;padding-left:0.6cm;}nav.toc>ul{padding-left:0;}"
           "nav.toc a{color:inherit;text-decoration:none;}"
           ".toch{font-weight:bold;font-size:0.35cm;margin-bottom:0.2cm;}";
    css += ".notes{font-size:0.28cm;margin-top:1cm;border-top:0.02cm solid #888;color:#444;}"
           ".plotsec{margin-top:0.8cm;}.ph{font-weight:bold;font-size:0.3cm;margin-bottom:0.2cm;}";
    // A4 is 21 cm wide, so the side margins of 2 cm leave the 17 cm of the text.
    const std::string print = "@page{size:A4;margin:2cm 2cm 2cm 2cm;}"
                              ".np{break-before:page;page-break-before:always;height:0;}"
                              ".plotsec{break-before:page;page-break-before:always;}"
                              ".page{margin:0;padding:0;box-shadow:none;width:17cm;}";
    if (printStyles) {
        css += "body{background:#fff;}.page{margin:0 auto;width:17cm;}";
        css += print;
    } else {
        // On screen the padding stands in for the paper margins. The dashed page break reaches
        // through it to the paper's edge by its side margins of -2cm.
        css += "body{background:#e8e8e8;}"
               ".page{background:#fff;width:17cm;margin:1cm auto;padding:2cm;"
               "box-shadow:0 0 0.2cm rgba(0,0,0,0.3);}"
               ".np{height:0;border-top:0.03cm dashed #999;margin:0.5cm -2cm;}";
        // Placed last, because rules of equal weight are decided by order and the print values
        // must override the screen padding and shadow of .page.
        css += "@media print{body{background:#fff;}" + print + "}";
    }
    return css;
}

// In cm, measured inwards from the two edges of the text width.
struct Margins {
    double left = 0, right = 0;
};

// The ends are exclusive and the two calls themselves are left out: store 3, restore 7, end 9 puts
// items 4 to 6 under item 8.
struct Overlay {
    std::size_t store, restore, end; // items (store, restore) under items (restore, end)
};

// Walks the items once and carries margins, the keep mark and the anchor count from item to item.
// Body is meant for a single call on a writer, since a second would find the overlays again and go
// on with the old anchor numbers. Document and notes are held by reference and must outlive the
// writer.
class PageWriter {
  public:
    PageWriter(const OliViewDocument &doc, std::vector<std::string> &notes) : doc_(doc), notes_(notes) {}

    // The first such item counts. The text still has its mark-up, which the caller removes.
    std::string Contents_Line() const {
        for (const OliViewItem &item : doc_.items)
            if (item.kind == OliViewItem::Contents) return item.text;
        return std::string();
    }

    // The contents list from the bookmark records, nested by their nodes.
    std::string Contents_List() {
        // Type 16 opens a node, 0 adds an entry, 17 closes the innermost node and 20 closes the
        // open ones. Records 16 A, 0 B, 17, 0 C give A with B nested in it, and C beside A.
        std::string out;
        int depth = 0, anchor = 0;
        bool any = false;
        for (const OliViewItem &item : doc_.items) {
            if (item.kind != OliViewItem::Layout || item.layout.name != "setBookmark") continue;
            const int type = item.layout.numbers.empty() ? 0 : static_cast<int>(item.layout.numbers[0]);
            // Must stay the same test as for setBookmark in Layout. Both sides count their anchors
            // separately, so a difference would shift the links against their targets.
            if ((type == 0 || type == 16) && item.layout.hasText && !item.layout.text.empty()) {
                ++anchor;
                any = true;
                out += "<li><a href=\"#k" + std::to_string(anchor) + "\">" +
                       Oli_View_Text(Plain_Text(item.layout.text)) + "</a>";
                // The list element stays open here, because the nested list has to lie inside it.
                // Both are closed together later.
                if (type == 16) {
                    out += "<ul>";
                    ++depth;
                } else {
                    out += "</li>";
                }
            } else if (type == 17 && depth > 0) {
                // Reached with an open node; a closing record without one is ignored, which keeps
                // the tags balanced.
                out += "</ul></li>";
                --depth;
            } else if (type == 20) {
                while (depth > 0) {
                    out += "</ul></li>";
                    --depth;
                }
            }
        }
        // Nodes the records left open are closed here, as the page is XHTML and needs matching
        // tags.
        while (depth-- > 0)
            out += "</ul></li>";
        if (!any) return "";
        return "<nav class=\"toc\"><div class=\"toch\">Inhalt</div><ul>" + out + "</ul></nav>";
    }

    // The overlays must be known before rendering starts, because Render_Range looks them up at
    // the item where each begins.
    std::string Body() {
        Find_Overlays();
        std::string out;
        Render_Range(0, doc_.items.size(), out);
        return out;
    }

  private:
    const OliViewDocument &doc_;
    std::vector<std::string> &notes_;
    // Hold for the blocks that follow until another layout call changes them; a page break does
    // not reset them.
    Margins margins_;
    std::vector<Margins> pushed_;
    // Set by reserveSpaceCM and used up by the next block that asks for its class.
    bool keepNext_ = false;
    // Number of the last bookmark target written, counted in step with the links of Contents_List.
    int anchor_ = 0;
    std::vector<Overlay> overlays_;
    // Names already noted, so that a call repeated through the list gives one note.
    std::vector<std::string> unknownLayout_;

    // The kinds that print something at their place. Find_Overlays uses this to find the one block
    // an overlay covers when no end is marked.
    static bool Is_Content(const OliViewItem &item) {
        return item.kind == OliViewItem::Paragraphs || item.kind == OliViewItem::Table ||
               item.kind == OliViewItem::Graphic || item.kind == OliViewItem::XYPlot ||
               item.kind == OliViewItem::Stray;
    }
    static bool Is_Layout(const OliViewItem &item, const char *name) {
        return item.kind == OliViewItem::Layout && item.layout.name == name;
    }
    // A call without numbers means slot 0.
    static int Slot(const OliViewItem &item) {
        return item.layout.numbers.empty() ? 0 : static_cast<int>(item.layout.numbers[0]);
    }

    // A restored position lays what follows over what was written since the
    // position was stored; the overlay ends where the block written from the
    // restored position says so (mode 4), else after one block.
    void Find_Overlays() {
        // Item index of the open store call for each slot, -1 when there is none.
        std::vector<long> stored(64, -1);
        std::size_t lastEnd = 0;
        for (std::size_t i = 0; i < doc_.items.size(); ++i) {
            const OliViewItem &item = doc_.items[i];
            if (Is_Layout(item, "storeYPosition")) {
                const int slot = Slot(item);
                // Storing again in a slot replaces the earlier position. Slots outside 0..63 are
                // ignored.
                if (slot >= 0 && slot < 64) stored[slot] = static_cast<long>(i);
            } else if (Is_Layout(item, "restoreYPosition")) {
                const int slot = Slot(item);
                if (slot < 0 || slot >= 64 || stored[slot] < 0) continue;
                const std::size_t s = static_cast<std::size_t>(stored[slot]);
                // A restore uses the stored position up; another restore of this slot without a
                // new store makes no overlay.
                stored[slot] = -1;
                // Nested pairs end here too. With store A at 1, store B at 2 and restore B at 3,
                // lastEnd is at least 4, so the restore of A with s = 1 is passed over. The
                // overlays thus stay disjoint and in ascending order.
                if (s < lastEnd) continue; // crossing an earlier overlay: shown one after the other
                // The item count as firstContent means that no block has been found yet.
                std::size_t end = i + 1, firstContent = doc_.items.size();
                bool ended = false;
                for (std::size_t j = i + 1; j < doc_.items.size(); ++j) {
                    const OliViewItem &next = doc_.items[j];
                    if (Is_Layout(next, "setYPositionCM") && !next.layout.numbers.empty() &&
                        next.layout.numbers[0] == 4) {
                        end = j + 1;
                        ended = true;
                        break;
                    }
                    // Another stored position or a page break stops the search. A block found
                    // before it still becomes the upper layer.
                    if (Is_Layout(next, "storeYPosition") || Is_Layout(next, "restoreYPosition") ||
                        next.kind == OliViewItem::NewPage)
                        break;
                    if (Is_Content(next) && firstContent == doc_.items.size()) firstContent = j;
                }
                // Without a mode 4 call, a restore at 7, a margin call at 8 and a table at 9 give
                // end 10, so the margin call still acts on the table. With no block at all the
                // upper layer stays empty.
                if (!ended && firstContent < doc_.items.size()) end = firstContent + 1;
                overlays_.push_back({s, i, end});
                lastEnd = end;
                // The loop's own step then lands on the first item after the overlay.
                i = end - 1;
            }
        }
    }

    const Overlay *Overlay_At(std::size_t i) const {
        for (const Overlay &o : overlays_)
            if (o.store == i) return &o;
        return nullptr;
    }

    // Handles the items from..to-1. An overlay is drawn as layers just when it ends within this
    // range.
    void Render_Range(std::size_t from, std::size_t to, std::string &out) {
        for (std::size_t i = from; i < to; ++i) {
            if (const Overlay *o = Overlay_At(i); o && o->end <= to) {
                std::string under, over;
                // The lower layer must be rendered first. Margins, keep mark and anchor count run
                // on from it into the upper one, in file order, and bookmarks are numbered in that
                // order.
                Render_Range(o->store + 1, o->restore, under);
                Render_Range(o->restore + 1, o->end, over);
                out += "<div class=\"ovl\"><div>" + under + "</div><div>" + over + "</div></div>";
                i = o->end - 1;
                continue;
            }
            Render_Item(doc_.items[i], out);
        }
    }

    // The width the current margins leave a line.
    double Room() const { return kTextWidthCm - margins_.left - margins_.right; }

    // Returns the whole attribute with a leading blank, or nothing when there is no property to
    // set.
    std::string Block_Style(const std::string &extra = std::string()) const {
        std::string s;
        if (std::fabs(margins_.left) > 1e-9) s += "margin-left:" + Num(margins_.left) + "cm;";
        if (std::fabs(margins_.right) > 1e-9) s += "margin-right:" + Num(margins_.right) + "cm;";
        s += extra;
        return s.empty() ? std::string() : " style=\"" + s + "\"";
    }

    // Not a plain query: it clears the keep mark. Call it once for a block, and just for a block
    // that is really written, or the mark is lost to the wrong one.
    std::string Block_Class(const char *base, const std::string &more = std::string()) {
        std::string c = base;
        if (!more.empty()) c += " " + more;
        if (keepNext_) c += " keep";
        keepNext_ = false;
        return c;
    }

    void Render_Item(const OliViewItem &item, std::string &out) {
        switch (item.kind) {
        case OliViewItem::Contents:
            break; // shown in the page head
        case OliViewItem::NewPage:
            out += "<div class=\"np\"></div>";
            break;
        case OliViewItem::Layout:
            Layout(item.layout, out);
            break;
        case OliViewItem::Paragraphs:
            Paragraphs(item, out);
            break;
        case OliViewItem::Table:
            Table(item.table, out);
            break;
        case OliViewItem::Graphic:
            Graphic(item.graphic, out);
            break;
        case OliViewItem::XYPlot:
            XY_Plot(item.xyPlot, out);
            break;
        case OliViewItem::Stray: {
            // No stops and spacing 0, so a tab here goes to the next multiple of 8 columns.
            TabColumns tabs;
            double columns = 0;
            const std::string line = Render_Markup_Line(item.text, tabs, &columns);
            out += "<div class=\"" + Block_Class("blk t7") + "\"" + Block_Style() + "><div class=\"l\"" +
                   Line_Style(Fit_Style(Fit_Factor(columns, Char_Width(kTableType), Room()))) + ">" + line +
                   " </div></div>";
            break;
        }
        }
    }

    // Most calls write nothing and just change the state that later blocks read. Calls with too
    // few numbers are passed over without a note.
    void Layout(const OliViewLayout &l, std::string &out) {
        const std::vector<double> &n = l.numbers;
        if (l.name == "setYPositionCM") {
            // Mode 1 is a relative move, and a negative value moves what follows up. Mode 4 writes
            // nothing here; Find_Overlays reads it as the end of an overlay.
            if (n.size() >= 2 && n[0] == 1 && std::fabs(n[1]) > 1e-9)
                out += "<div class=\"mv\" style=\"margin-top:" + Num(n[1]) + "cm\"></div>";
        } else if (l.name == "reserveSpaceCM") {
            // The amount of space asked for is not used. The next block is kept in one piece
            // instead.
            keepNext_ = true;
        } else if (l.name == "setMarginsCM") {
            // Bit 0 sets the margins; 0x10001 also sets them (for a table beside the last).
            if (n.size() >= 3 && std::isfinite(n[0]) && (static_cast<long>(n[0]) & 1))
                margins_ = {n[1], n[2]};
        } else if (l.name == "setMarginsChar") {
            // Each side is a cm part plus a count of table characters: 1 cm and 10 characters give
            // 1 + 10 * 0.1604 = 2.604 cm.
            if (n.size() >= 5 && n[0] == 1)
                margins_ = {n[1] + n[2] * Char_Width(kTableType), n[3] + n[4] * Char_Width(kTableType)};
        } else if (l.name == "pushMargins") {
            // Saves a copy; the current margins stay in force until a call changes them.
            pushed_.push_back(margins_);
        } else if (l.name == "popMargins") {
            // A pop without a push leaves the margins as they are.
            if (!pushed_.empty()) {
                margins_ = pushed_.back();
                pushed_.pop_back();
            }
        } else if (l.name == "setBookmark") {
            const int type = n.empty() ? 0 : static_cast<int>(n[0]);
            if ((type == 0 || type == 16) && l.hasText && !l.text.empty())
                out += "<div class=\"mv\" id=\"k" + std::to_string(++anchor_) + "\"></div>";
        } else if (l.name == "storeYPosition" || l.name == "restoreYPosition" || l.name == "setFlags" ||
                   l.name == "setLayout" || l.name == "setConvertionFlags" || l.name == "resetMaxMargin") {
            // positions are handled by the overlays; flags concern the host's own layout
        } else if (std::find(unknownLayout_.begin(), unknownLayout_.end(), l.name) == unknownLayout_.end()) {
            // The full name is remembered, while the note shows at most its first 40 characters.
            unknownLayout_.push_back(l.name);
            notes_.push_back("Layout-Aufruf «"_cp + l.name.substr(0, 40) + "» nicht ausgewertet"_cp);
        }
    }

    // A tab stop in cm. Stops of measure code 2 count in tenths of an inch:
    // the writers' stops (16, 22 and 34 for one table of lines, every 5 for
    // the load lines) fit the 17 cm line and line their columns up only so,
    // while the headings' stops of code 1 are centimetres.
    static double Tab_Cm(double value, int code) { return code == 2 ? value * 0.254 : value; }

    // Turns the stops into character columns of the paragraph's own type. A stop of 16 with code 2
    // is 4.064 cm, which in type 4 (0.1771 cm a character) is column 23.
    static TabColumns Paragraph_Tabs(const OliViewParagraph &p) {
        TabColumns tabs;
        const double cw = Char_Width(p.type);
        // A position without its own code counts as code 2, tenths of an inch.
        auto code = [&](std::size_t i) { return i < p.tabCodes.size() ? p.tabCodes[i] : 2; };
        // With regular tabs the first position is the distance between stops and the others are
        // not read. The distance is at least 1, because 0 would mean the default of 8.
        if (p.regularTabs && !p.tabPositions.empty() && p.tabPositions[0] > 0) {
            tabs.spacing =
                std::max(1, static_cast<int>(std::lround(Tab_Cm(p.tabPositions[0], code(0)) / cw)));
        } else {
            for (std::size_t i = 0; i < p.tabPositions.size(); ++i)
                tabs.stops.push_back(
                    std::max(0, static_cast<int>(std::lround(Tab_Cm(p.tabPositions[i], code(i)) / cw))));
            // TabColumns expects ascending stops, and the file's order is not relied on.
            std::sort(tabs.stops.begin(), tabs.stops.end());
        }
        return tabs;
    }

    void Paragraphs(const OliViewItem &item, std::string &out) {
        for (const OliViewParagraph &p : item.paragraphs) {
            // Leaves before Block_Class is called, so an empty paragraph does not use up a pending
            // keep mark.
            if (p.lines.empty() && p.spaceBefore == 0 && p.spaceAfter == 0) continue;
            std::string extra;
            if (p.spaceBefore != 0) extra += "margin-top:" + Num(p.spaceBefore) + "cm;";
            if (p.spaceAfter != 0) extra += "margin-bottom:" + Num(p.spaceAfter) + "cm;";
            if (p.leftIndent != 0) extra += "padding-left:" + Num(p.leftIndent) + "cm;";
            if (p.rightIndent != 0) extra += "padding-right:" + Num(p.rightIndent) + "cm;";
            if (p.scale > 0 && std::fabs(p.scale - 1) > 1e-9)
                extra += "font-size:" + Num(100 * p.scale) + "%;";
            // The first line alone decides. The class h then keeps a page break from falling
            // between the heading and the next block.
            const bool heading = !p.lines.empty() && Plain_Start(p.lines[0]);
            const TabColumns tabs = Paragraph_Tabs(p);
            out += "<div class=\"" +
                   Block_Class("blk", "t" + std::to_string(Type_Class(p.type)) + (heading ? " h" : "")) +
                   "\"" + Block_Style(extra) + ">";
            const double charCm = Char_Width(p.type) * (p.scale > 0 ? p.scale : 1.0);
            // Two passes are needed: the factor is the smallest over the lines, so none can be
            // written before the last is measured. In type 4 at full width, a line of 130 columns
            // gives 0.738, and a line of 50 beside it is set at 73.8% too.
            std::vector<std::string> lines;
            double factor = 1.0;
            for (std::size_t k = 0; k < p.lines.size(); ++k) {
                double room = Room() - p.leftIndent - p.rightIndent, columns = 0;
                // The indent takes room from the first line; a negative one gives it more.
                if (k == 0) room -= p.firstLineIndent;
                lines.push_back(Render_Markup_Line(p.lines[k], tabs, &columns));
                factor = std::min(factor, Fit_Factor(columns, charCm, room));
            }
            for (std::size_t k = 0; k < lines.size(); ++k) {
                std::string style;
                if (k == 0 && p.firstLineIndent != 0) style = "text-indent:" + Num(p.firstLineIndent) + "cm;";
                style += Fit_Style(factor);
                // The blank before the closing tag gives an empty line something to show, without
                // which its element would collapse to no height.
                out += "<div class=\"l\"" + Line_Style(style) + ">" + lines[k] + " </div>";
            }
            out += "</div>";
        }
    }

    // A heading paragraph starts with the heading-number mark-up.
    static bool Plain_Start(const std::string &line) {
        // Pairs of byte CE with H or b may come first and are skipped: CE H CE b CE @ leaves i at
        // 4 and is a heading. The loop cannot take i past the line's length, so the compare is
        // valid for an empty line too.
        std::size_t i = 0;
        while (i + 1 < line.size() && line[i] == '\xCE' && (line[i + 1] == 'H' || line[i + 1] == 'b'))
            i += 2;
        return line.compare(i, 2, "\xCE@") == 0;
    }

    void Table(const OliViewTable &t, std::string &out) {
        // A block of title lines only (the emphasised lines of the old form,
        // the literature list's caption) keeps the room of a table's first
        // line below it: its writers move up by that much afterwards.
        const bool titlesOnly = t.body.empty() && !t.titles.empty();
        out +=
            "<div class=\"" + Block_Class("blk tab t7", titlesOnly ? "to" : "") + "\"" + Block_Style() + ">";
        // Runs on through the kinds and the loop after them. With counts 1, 2, 0 and five titles,
        // title 0 is type 5, titles 1 and 2 are type 4, and 3 and 4 are left for the loop below.
        std::size_t title = 0;
        for (int kind = 0; kind < 3; ++kind)
            for (int k = 0; k < t.titleCounts[kind] && title < t.titles.size(); ++k, ++title) {
                static const char *const kClass[] = {"l tt1 t5", "l tt2 t4", "l tt3 t3"};
                static constexpr int kType[] = {5, 4, 3};
                // A title is fitted by itself, unlike the body, since titles have no columns to
                // share.
                double columns = 0;
                const std::string line = Render_Markup_Line(t.titles[title], TabColumns(), &columns);
                out += std::string("<div class=\"") + kClass[kind] + "\"" +
                       Line_Style(Fit_Style(Fit_Factor(columns, Char_Width(kType[kind]), Room()))) + ">" +
                       line + " </div>";
            }
        // Titles beyond the three counts are set in the table's own size.
        for (; title < t.titles.size(); ++title) {
            double columns = 0;
            const std::string line = Render_Markup_Line(t.titles[title], TabColumns(), &columns);
            out += "<div class=\"l\"" +
                   Line_Style(Fit_Style(Fit_Factor(columns, Char_Width(kTableType), Room()))) + ">" + line +
                   " </div>";
        }
        // These stops are character columns already, so they are just rounded, kept from going
        // below 0 and sorted.
        TabColumns tabs;
        for (double c : t.columns)
            tabs.stops.push_back(std::max(0, static_cast<int>(std::lround(c))));
        std::sort(tabs.stops.begin(), tabs.stops.end());
        const std::size_t header = static_cast<std::size_t>(t.headerLines + t.unitLines);
        std::vector<std::string> body;
        // One factor for the whole body, header lines included, or the headings would no longer
        // stand over their columns.
        double bodyFactor = 1.0;
        for (const std::string &text : t.body) {
            double columns = 0;
            body.push_back(Render_Markup_Line(text, tabs, &columns));
            bodyFactor = std::min(bodyFactor, Fit_Factor(columns, Char_Width(kTableType), Room()));
        }
        for (std::size_t k = 0; k < t.body.size(); ++k) {
            std::string cls = "l";
            if (k < static_cast<std::size_t>(t.headerLines) && k < header) cls += " th";
            if (header > 0 && k + 1 == header) cls += " tu";
            out +=
                "<div class=\"" + cls + "\"" + Line_Style(Fit_Style(bodyFactor)) + ">" + body[k] + " </div>";
        }
        out += "</div>";
    }

    void Graphic(const OliViewGraphic &g, std::string &out) {
        out += "<div class=\"" + Block_Class("g") + "\"" + Block_Style() + ">";
        // Mark-up in these titles is dropped, so they appear as plain text.
        for (const std::string &title : g.titles)
            out += "<div class=\"gt\">" + Oli_View_Text(Plain_Text(title)) + "</div>";
        out += Render_Oli_Graphic_Svg(g, &notes_) + "</div>";
    }

    // Titles above the drawing, the legend (axis names, extremes) below it.
    void XY_Plot(const OliViewXYPlot &p, std::string &out) {
        out += "<div class=\"" + Block_Class("g") + "\"" + Block_Style() + ">";
        for (const std::string &title : p.titles)
            out += "<div class=\"gt\">" + Oli_View_Text(Plain_Text(title)) + "</div>";
        out += Render_Oli_XY_Plot_Svg(p);
        // Unlike the titles, the legend lines keep their mark-up. They are not fitted to the room.
        for (const std::string &line : p.legend)
            out += "<div class=\"gt\">" + Render_Markup_Line(line, TabColumns()) + "</div>";
        out += "</div>";
    }
};

} // namespace

// Contents, body and plot sections are built first and joined afterwards, because the notes
// gathered on the way are printed at the end of the page.
std::string Render_Oli_Page(const OliViewDocument &document, const std::vector<OliPagePlot> &plots,
                            int printStyles) {
    // A copy, since rendering adds notes and the document is const. The writer refers to it, so it
    // must be declared before the writer.
    std::vector<std::string> notes = document.notes;
    PageWriter writer(document, notes);
    const std::string contents = writer.Contents_Line();
    const std::string toc = writer.Contents_List();
    const std::string body = writer.Body();
    std::string plotSections;
    for (std::size_t i = 0; i < plots.size(); ++i) {
        plotSections += "<div class=\"plotsec\"><div class=\"ph\">" +
                        Oli_View_Text("Plot-Datei "_cp + plots[i].name) + "</div>";
        if (!plots[i].plot.title.empty())
            plotSections += "<div class=\"gt\">" + Oli_View_Text(plots[i].plot.title) + "</div>";
        // The prefix p1, p2 and so on differs from plot to plot and from the k of the bookmark
        // targets.
        plotSections += Render_Plot_Svg(plots[i].plot, "p" + std::to_string(i + 1), &notes) + "</div>";
        for (const std::string &n : plots[i].plot.notes)
            notes.push_back(n);
    }
    std::string page = "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"de\"><head>"
                       "<meta charset=\"UTF-8\"/><title>";
    // Without a contents line the title falls back to a fixed word, as a page needs one, while the
    // heading inside the page is left out.
    page += contents.empty() ? std::string("Druckliste") : Oli_View_Text(Plain_Text(contents));
    page += "</title><style>" + Style_Sheet(printStyles) + "</style></head><body><div class=\"page\">";
    if (!contents.empty()) page += "<div class=\"pos\">" + Oli_View_Text(Plain_Text(contents)) + "</div>";
    page += toc;
    page += "<div class=\"sheet\">" + body + "</div>";
    page += plotSections;
    if (!notes.empty()) {
        page += "<div class=\"notes\"><div class=\"ph\">Hinweise zur Darstellung</div><ul>";
        for (const std::string &n : notes)
            page += "<li>" + Oli_View_Text(n) + "</li>";
        page += "</ul></div>";
    }
    page += "</div></body></html>\n";
    return page;
}
