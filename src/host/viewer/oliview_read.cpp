// Reading a print list back into blocks, line by line, as its writers lay
// it out. A block that a writer left open ends at the next keyword line, so
// one faulty writer costs a note, never the rest of the report.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/viewer/oli_graphic_records.h"
#include "host/viewer/oli_keywords.h"
#include "host/viewer/oliview.h"
#include "host/viewer/oliview_internal.h"

namespace {

constexpr char kOpenQuote = '\xAE';
constexpr char kCloseQuote = '\xAF';

std::string Trim(const std::string &s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return s.substr(a, b - a);
}

// The numbers at the start of a text; stops at the first token that is not one.
std::vector<double> Numbers(const char *p, const char **rest = nullptr) {
    std::vector<double> values;
    for (;;) {
        while (*p == ' ' || *p == '\t')
            ++p;
        char *end = nullptr;
        const double v = std::strtod(p, &end);
        // A token counts as a number only if a blank, a tab or the end follows it. In "3 4.5 2x"
        // the values are 3 and 4.5, and p stays at the "2x", which rest hands to the caller as
        // unread text.
        if (end == p || (*end != '\0' && *end != ' ' && *end != '\t')) break;
        // Not a number, or beyond any page: read as 0, so that no cast to int meets it.
        values.push_back(std::isfinite(v) && std::fabs(v) < 1e9 ? v : 0.0);
        p = end;
    }
    if (rest) *rest = p;
    return values;
}

// True only if the whole line is numbers and holds at least one; trailing blanks do not matter,
// because Numbers skips them before it stops. On false *values keeps its old contents, so a caller
// must not use it then.
bool All_Numbers(const std::string &line, std::vector<double> *values) {
    const char *rest = nullptr;
    std::vector<double> v = Numbers(line.c_str(), &rest);
    if (*rest != '\0' || v.empty()) return false;
    if (values) *values = std::move(v);
    return true;
}

// Takes a word such as "0x1004"; without the prefix it is refused. What follows the digits is not
// looked at, so "0x12 5" gives 0x12. On false *flags is left alone.
bool Hex_Flags(const std::string &line, unsigned *flags) {
    const std::string t = Trim(line);
    if (t.size() < 3 || t[0] != '0' || (t[1] != 'x' && t[1] != 'X')) return false;
    char *end = nullptr;
    const unsigned long v = std::strtoul(t.c_str() + 2, &end, 16);
    if (end == t.c_str() + 2) return false;
    *flags = static_cast<unsigned>(v);
    return true;
}

// The mark must stand in the first column. Text lines carry a leading blank that the readers take
// off, so the text " #5" is no keyword while "#5" would end the block.
bool Is_Keyword(const std::string &line) { return !line.empty() && line[0] == '#'; }

bool Starts(const std::string &line, const char *word) { return line.rfind(word, 0) == 0; }

class Reader {
  public:
    Reader(const std::string &bytes, OliViewDocument &doc)
        : lines_(kvo::host::oliview::Split_Lines(bytes)), doc_(doc) {}

    // Comes to an end because each branch of Top_Level moves at_ forward by at least one line. A
    // new branch that left at_ in place, or a block reader that set it back, would loop here
    // forever.
    void Run() {
        while (at_ < lines_.size())
            Top_Level();
    }

    static std::vector<std::string> Keywords();

  private:
    std::vector<std::string> lines_;
    // Index of the next unread line, shared by all the readers. A reader moves it past the lines
    // it has used and leaves it on a keyword that is not its own.
    std::size_t at_ = 0;
    OliViewDocument &doc_;

    void Note(std::size_t lineIndex, const std::string &what) {
        doc_.notes.push_back("Zeile " + std::to_string(lineIndex + 1) + ": " + what);
    }

    // Appends an empty item and returns a reference to it. Read_Paragraphs and Read_Table let
    // Top_Level append further items; they take a new reference afterwards and do not write on
    // through the old one.
    OliViewItem &New_Item(OliViewItem::Kind kind, std::size_t lineIndex) {
        doc_.items.emplace_back();
        doc_.items.back().kind = kind;
        doc_.items.back().line = static_cast<int>(lineIndex + 1);
        return doc_.items.back();
    }

    // A block keyword and its reader, which starts with at_ past the keyword
    // line at `start`. One table serves the top level and the skipping of an
    // unknown block, so a block the reader knows always ends an unknown one.
    struct BlockReader {
        const char *keyword;
        void (Reader::*read)(std::size_t start);
        bool closesUnknown; // consumed as the end of an unknown block before it
    };
    static const BlockReader kBlocks[];

    static const BlockReader *Block_Of(const std::string &line);

    // Handles one line or one whole block. Known keywords are tested before the general test for
    // "#", so what reaches that test is unknown. Read_Paragraphs and Read_Table also call this for
    // a layout line inside their text, which puts its item between the two parts of theirs.
    void Top_Level() {
        const std::string &line = lines_[at_];
        if (line.empty() || Trim(line).empty()) {
            ++at_;
        } else if (const BlockReader *block = Block_Of(line)) {
            const std::size_t start = at_++;
            (this->*block->read)(start);
        } else if (Is_Keyword(line)) {
            Skip_Unknown_Block();
        } else {
            OliViewItem &item = New_Item(OliViewItem::Stray, at_);
            item.text = !line.empty() && line[0] == ' ' ? line.substr(1) : line;
            Note(at_, "Zeile außerhalb eines Blocks als Text gezeigt"_cp);
            ++at_;
        }
    }

    // Skips up to the next keyword that kBlocks knows. Another unknown keyword does not end the
    // skip, so several unknown blocks in a row cost one note, and its line count covers them all.
    void Skip_Unknown_Block() {
        const std::size_t start = at_;
        const std::string keyword = Trim(lines_[at_]).substr(0, 40);
        ++at_;
        while (at_ < lines_.size()) {
            if (const BlockReader *block = Block_Of(lines_[at_])) {
                if (block->closesUnknown) ++at_;
                break;
            }
            ++at_;
        }
        Note(start, "unbekannter Block «"_cp + keyword + "» übersprungen ("_cp + std::to_string(at_ - start) +
                        " Zeilen)");
    }

    void Read_Contents(std::size_t start) {
        OliViewItem &item = New_Item(OliViewItem::Contents, start);
        if (at_ < lines_.size() && !Is_Keyword(lines_[at_])) item.text = Trim(lines_[at_++]);
    }

    void Read_New_Page(std::size_t start) { New_Item(OliViewItem::NewPage, start); }

    // The end of a copied list file that closed its own block already.
    void Read_End_Of_Text(std::size_t) {}

    void Read_Layout(std::size_t index) {
        OliViewItem &item = New_Item(OliViewItem::Layout, index);
        const std::string rest = lines_[index].substr(5);
        const std::size_t blank = rest.find(' ');
        item.layout.name = rest.substr(0, blank);
        if (blank == std::string::npos) return;
        std::string args = rest.substr(blank + 1);
        const std::size_t open = args.find(kOpenQuote);
        if (open != std::string::npos) {
            // The text runs from the first opening mark to the last closing one, so marks inside
            // it stay part of it. Without a usable closing mark it runs to the end of the line.
            // The numbers come from the part in front: 1 0x10 «A» gives the text A and the numbers
            // 1 and 16.
            const std::size_t close = args.rfind(kCloseQuote);
            item.layout.hasText = true;
            item.layout.text = args.substr(
                open + 1, close == std::string::npos || close < open ? std::string::npos : close - open - 1);
            args = args.substr(0, open);
        }
        // Bit sets are written "0x%x"; strtod reads them as hexadecimal too.
        item.layout.numbers = Numbers(args.c_str());
    }

    // ---- paragraph blocks -------------------------------------------------

    // The format record ends at its "-1" line. Caller data lines after the
    // flags word have no fixed count, so the type line is the first one from
    // which the flagged fields take exactly the lines left.
    bool Parse_Format(const std::vector<std::string> &rec, OliViewParagraph &p) {
        if (rec.empty()) return false;
        unsigned flags = 0;
        if (!Hex_Flags(rec[0], &flags)) return false;
        p.flags = flags;
        const std::size_t firstType = 1;
        const std::size_t lastType = (flags & 0x3) ? rec.size() : 2;
        for (std::size_t k = firstType; k < lastType && k < rec.size(); ++k) {
            // Each try fills a copy. A failed one may already have set indents or added tabs, and
            // those must not stay in the paragraph that the next try starts from.
            OliViewParagraph q = p;
            if (Parse_Fields(rec, k, flags, q)) {
                p = q;
                return true;
            }
        }
        return false;
    }

    // Reads a pair of code and value: "1 0.5" gives the code 1 and the value 0.5. Any other count
    // of numbers is refused, which helps Parse_Fields to reject a wrong type line.
    static bool Measure(const std::string &line, double *value, int *code = nullptr) {
        std::vector<double> v;
        if (!All_Numbers(line, &v) || v.size() != 2) return false;
        if (code) *code = static_cast<int>(v[0]);
        *value = v[1];
        return true;
    }

    // Reads the type at line k and then the fields that the flags announce. The order of the tests
    // is the order of the lines in the record, with 0x200 after 0x800, so they must not be sorted
    // by bit value.
    static bool Parse_Fields(const std::vector<std::string> &rec, std::size_t k, unsigned flags,
                             OliViewParagraph &p) {
        std::vector<double> v;
        if (!All_Numbers(rec[k], &v) || v.size() != 1) return false;
        p.type = static_cast<int>(v[0]);
        std::size_t i = k + 1;
        auto next = [&](std::string &out) {
            if (i >= rec.size()) return false;
            out = rec[i++];
            return true;
        };
        std::string l;
        if (flags & 0x10)
            if (!next(l) || !Measure(l, &p.spaceBefore)) return false;
        if (flags & 0x20) {
            if (!next(l) || !All_Numbers(l, &v) || v.size() != 4) return false;
            p.leftIndent = v[1];
            p.rightIndent = v[3];
        }
        if (flags & 0x40) {
            unsigned tabFlags = 0;
            if (!next(l)) return false;
            const std::string t = Trim(l);
            const std::size_t blank = t.find(' ');
            if (!Hex_Flags(t.substr(0, blank), &tabFlags)) return false;
            p.hasTabs = true;
            // Bit 0x2 means regular tabs, given by a single measure. Without it the number behind
            // the flags counts the stops: "0x1 3" is followed by three lines, each with a code and
            // a position.
            if (tabFlags & 0x2) {
                double width = 0;
                int code = 0;
                if (!next(l) || !Measure(l, &width, &code)) return false;
                p.regularTabs = true;
                p.tabPositions.push_back(width);
                p.tabCodes.push_back(code);
            } else {
                if (blank == std::string::npos) return false;
                const int count = std::atoi(t.c_str() + blank + 1);
                if (count < 0 || count > 1000) return false;
                for (int s = 0; s < count; ++s) {
                    double pos = 0;
                    int code = 0;
                    if (!next(l) || !Measure(l, &pos, &code)) return false;
                    p.tabPositions.push_back(pos);
                    p.tabCodes.push_back(code);
                }
            }
        }
        if (flags & 0x400) {
            if (!next(l) || !All_Numbers(l, &v) || v.size() != 1) return false;
            p.scale = v[0];
        }
        if (flags & 0x800)
            if (!next(l) || !Measure(l, &p.firstLineIndent)) return false;
        // The two numbers are checked but not stored. The line has to be read all the same, or i
        // would stop short of the end and the record would be refused.
        if (flags & 0x200)
            if (!next(l) || !All_Numbers(l, &v) || v.size() != 2) return false;
        return i == rec.size();
    }

    // Lines of a record up to its "-1" (not included); false at a keyword or the end.
    bool Record_Lines(std::vector<std::string> &rec) {
        // The "-1" line is taken but not put into rec. At a keyword at_ stays on it, so the caller
        // can still treat it as the start of the next block.
        rec.clear();
        while (at_ < lines_.size()) {
            const std::string t = Trim(lines_[at_]);
            if (t == "-1") {
                ++at_;
                return true;
            }
            if (Is_Keyword(lines_[at_])) return false;
            rec.push_back(lines_[at_++]);
        }
        return false;
    }

    // The loop goes through text lines, an end record and, if one is announced, the next format
    // record. p collects the current paragraph and is stored on each way out, so its text is kept
    // even if the end is missing.
    void Read_Paragraphs(std::size_t start) {
        OliViewItem *item = &New_Item(OliViewItem::Paragraphs, start);
        std::vector<std::string> rec;
        OliViewParagraph p;
        if (!Record_Lines(rec) || !Parse_Format(rec, p)) {
            Note(start, "Absatzformat nicht lesbar, Standardformat angenommen");
            p = OliViewParagraph();
        }
        for (;;) {
            // Text lines.
            while (at_ < lines_.size() && !Is_Keyword(lines_[at_])) {
                const std::string &l = lines_[at_++];
                p.lines.push_back(!l.empty() && l[0] == ' ' ? l.substr(1) : l);
            }
            if (at_ >= lines_.size()) {
                item->paragraphs.push_back(p);
                Note(start, "Absatzblock ohne Ende");
                return;
            }
            if (!Starts(lines_[at_], kOliEndOfText)) {
                item->paragraphs.push_back(p);
                const std::string &k = lines_[at_];
                // These three may stand inside a text and are read in place. For another keyword
                // at_ is left on its line, so that Run passes it to its own reader.
                if (!Starts(k, kOliLayout) && !Starts(k, kOliNewPage) && !Starts(k, kOliContents)) {
                    // A writer began a block of its own without ending the text.
                    Note(at_, "Absatzblock ohne #END_OF_TEXT beendet");
                    return;
                }
                // A layout call inside the open text: the paragraph goes on after it.
                Top_Level();
                // p keeps its type, indents and tabs for the rest of the paragraph. Its lines and
                // the space before are cleared, because the part in front of the layout call has
                // them already and they would appear twice.
                p.lines.clear();
                p.spaceBefore = 0;
                item = &New_Item(OliViewItem::Paragraphs, at_);
                continue;
            }
            ++at_;
            // End record.
            unsigned endFlags = 0;
            if (at_ >= lines_.size() || !Hex_Flags(lines_[at_], &endFlags)) {
                item->paragraphs.push_back(p);
                Note(at_, "Absatzende nicht lesbar");
                return;
            }
            ++at_;
            p.endFlags = endFlags;
            // The line is taken only if 0x1000 announces it and it reads as a measure; otherwise
            // at_ stays and the line counts as whatever comes next. With 0x1004 and "1 0.4" the
            // space after is 0.4 and a further format record follows.
            if ((endFlags & 0x1000) && at_ < lines_.size()) {
                double space = 0;
                if (Measure(lines_[at_], &space)) {
                    p.spaceAfter = space;
                    ++at_;
                }
            }
            item->paragraphs.push_back(p);
            // Bit 0x4 announces another paragraph in this block. Without it the block ends here,
            // and a closing "-1" is taken along, or it would turn up as a stray line.
            if (!(endFlags & 0x4)) {
                if (at_ < lines_.size() && Trim(lines_[at_]) == "-1") ++at_;
                return;
            }
            const std::size_t formatLine = at_;
            p = OliViewParagraph();
            if (!Record_Lines(rec) || !Parse_Format(rec, p)) {
                Note(formatLine, "Absatzformat nicht lesbar, Standardformat angenommen");
                p = OliViewParagraph();
            }
        }
    }

    // ---- table blocks -----------------------------------------------------

    void Read_Table(std::size_t start) {
        // A header that cannot be read costs a note, and at_ does not move, so its lines are kept
        // as rows of the table.
        OliViewItem *item = &New_Item(OliViewItem::Table, start);
        OliViewTable &t = item->table;
        std::vector<double> v;
        if (at_ >= lines_.size() || !All_Numbers(lines_[at_], &v) || v.size() < 3) {
            Note(start, "Tabellenkopf nicht lesbar");
        } else {
            ++at_;
            int total = 0;
            for (int k = 0; k < 3; ++k) {
                // A count outside 1 to 999 is taken as 0. "1 0 2" gives a total of 3, so up to
                // three title lines follow; a keyword ends them early.
                t.titleCounts[k] = v[k] > 0 && v[k] < 1000 ? static_cast<int>(v[k]) : 0;
                total += t.titleCounts[k];
            }
            for (int k = 0; k < total && at_ < lines_.size() && !Is_Keyword(lines_[at_]); ++k) {
                const std::string &l = lines_[at_++];
                t.titles.push_back(!l.empty() && l[0] == ' ' ? l.substr(1) : l);
            }
            if (at_ < lines_.size() && All_Numbers(lines_[at_], &v) && v.size() >= 2) {
                ++at_;
                // Four zeros mark a table of titles alone. No end mark is looked for; if one
                // follows, Top_Level takes it through Read_End_Of_Text.
                if (v.size() == 4 && v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 0) {
                    t.titlesOnly = true;
                    return;
                }
                t.headerLines = v[0] > 0 && v[0] < 100 ? static_cast<int>(v[0]) : 0;
                t.unitLines = v[1] > 0 && v[1] < 100 ? static_cast<int>(v[1]) : 0;
                // The fifth number just tells whether a line of column values may follow. How many
                // columns there are comes from that line, not from n.
                const int n = v.size() >= 5 && v[4] > 0 && v[4] < 1000 ? static_cast<int>(v[4]) : 0;
                if (n > 0 && at_ < lines_.size()) {
                    std::vector<double> columns;
                    if (All_Numbers(lines_[at_], &columns)) {
                        t.columns = columns;
                        ++at_;
                    }
                }
            } else {
                Note(at_, "Spaltenzeile der Tabelle fehlt");
            }
        }
        for (;;) {
            while (at_ < lines_.size() && !Is_Keyword(lines_[at_])) {
                const std::string &l = lines_[at_++];
                item->table.body.push_back(!l.empty() && l[0] == ' ' ? l.substr(1) : l);
            }
            if (at_ >= lines_.size()) {
                Note(start, "Tabelle ohne #END_OF_TEXT");
                return;
            }
            if (Starts(lines_[at_], kOliEndOfText)) {
                ++at_;
                return;
            }
            if (Starts(lines_[at_], kOliLayout) || Starts(lines_[at_], kOliNewPage)) {
                // A layout call inside the table: the rows go on after it.
                const OliViewTable shape = item->table;
                Top_Level();
                item = &New_Item(OliViewItem::Table, at_);
                // The columns are carried over, while titles and header counts stay with the first
                // part. shape was copied before Top_Level ran, because the old item is not used
                // after that.
                item->table.columns = shape.columns;
                continue;
            }
            if (Starts(lines_[at_], kOliTable)) return; // a copied list file starts its own block
            Note(at_, "Tabelle ohne #END_OF_TEXT beendet");
            return;
        }
    }

    // ---- XY-plot blocks ---------------------------------------------------

    // The block as its writer lays it out: a title group, the frame "0 2
    // width height", "k xFrom xTo", k lines "-1 x1 -1 x2", the y axis line, a
    // legend group, "61 1 yMin yMax", an empty group, "0", then k lines
    // "y1 y2". k is -1 for a frame without a curve.
    void Read_XY_Plot(std::size_t start) {
        OliViewItem &item = New_Item(OliViewItem::XYPlot, start);
        if (XY_Plot_Body(item.xyPlot)) return;
        // A plot cut or garbled anywhere is not drawn at all: half a curve
        // would pass for the whole one.
        doc_.items.pop_back();
        const std::size_t bad = at_;
        while (at_ < lines_.size() && !Is_Keyword(lines_[at_]))
            ++at_;
        Note(bad < lines_.size() ? bad : start,
             "XY-Diagramm nicht lesbar, übersprungen ("_cp + std::to_string(at_ - start) + " Zeilen)");
    }

    // Reads strictly in order and gives up at the first line that does not fit. Both helpers put
    // their numbers into the same v, so the values of a line must be used before the next call.
    bool XY_Plot_Body(OliViewXYPlot &p) {
        std::vector<double> v;
        auto numbers = [&](std::size_t count) {
            if (at_ >= lines_.size() || !All_Numbers(lines_[at_], &v) || v.size() != count) return false;
            ++at_;
            return true;
        };
        // Three counts from 0 to 100, then as many lines as they add up to: "1 0 2" takes three.
        // The counts themselves are handed out if the caller passes a place for them.
        auto group = [&](int *counts, std::vector<std::string> &out) {
            if (!numbers(3)) return false;
            int total = 0;
            for (int k = 0; k < 3; ++k) {
                if (v[k] < 0 || v[k] > 100) return false;
                if (counts) counts[k] = static_cast<int>(v[k]);
                total += static_cast<int>(v[k]);
            }
            for (int k = 0; k < total; ++k) {
                if (at_ >= lines_.size() || Is_Keyword(lines_[at_])) return false;
                const std::string &l = lines_[at_++];
                out.push_back(!l.empty() && l[0] == ' ' ? l.substr(1) : l);
            }
            return true;
        };
        std::vector<std::string> unused;
        if (!group(nullptr, p.titles) || !numbers(4)) return false;
        if (!(v[2] > 0) || !(v[3] > 0)) return false;
        p.width = v[2];
        p.height = v[3];
        // Each segment needs lines of its own, so a count above the number of lines in the list
        // cannot be right. With -1 both loops below run zero times.
        if (!numbers(3) || v[0] < -1 || v[0] > static_cast<double>(lines_.size())) return false;
        const int count = static_cast<int>(v[0]);
        p.xFrom = v[1];
        p.xTo = v[2];
        for (int j = 0; j < count; ++j) {
            if (!numbers(4)) return false;
            // "-1 2 -1 3" gives a segment from x 2 to x 3. Its y values stay 0 until the second
            // loop fills them in under the same index.
            p.segments.push_back({v[1], 0.0, v[3], 0.0});
        }
        if (!numbers(2) || !group(p.legendCounts, p.legend) || !numbers(4)) return false;
        p.yMin = v[2];
        p.yMax = v[3];
        if (!group(nullptr, unused) || !numbers(1)) return false;
        for (int j = 0; j < count; ++j) {
            if (!numbers(2)) return false;
            p.segments[j].y1 = v[0];
            p.segments[j].y2 = v[1];
        }
        return true;
    }

    // ---- graphic blocks ---------------------------------------------------

    void Read_Graphic(std::size_t start) {
        OliViewItem &item = New_Item(OliViewItem::Graphic, start);
        OliViewGraphic &g = item.graphic;
        std::vector<double> v;
        // Two title groups: three flags, then the flagged lines.
        for (int group = 0; group < 2; ++group) {
            if (at_ >= lines_.size() || Is_Keyword(lines_[at_])) break;
            if (!All_Numbers(lines_[at_], &v) || v.size() != 3) {
                // A caller's title writer: its lines up to the next group or the kind line.
                g.titles.push_back(Trim(lines_[at_++]));
                continue;
            }
            ++at_;
            for (int k = 0; k < 3; ++k)
                if (v[k] != 0 && at_ < lines_.size() && !Is_Keyword(lines_[at_]))
                    g.titles.push_back(Trim(lines_[at_++]));
        }
        unsigned flags = 0;
        if (at_ < lines_.size() && All_Numbers(lines_[at_], &v)) {
            ++at_;
            // The head has two forms: "-999 0 3" gives flags 0 and kind 3, while a plain "3" gives
            // kind 3 and leaves the flags at 0.
            if (v.size() >= 3 && v[0] == -999) {
                flags = static_cast<unsigned>(v[1]);
                g.kind = static_cast<int>(v[2]);
            } else {
                g.kind = static_cast<int>(v[0]);
            }
        } else {
            Note(start, "Grafikkopf nicht lesbar");
        }
        if ((flags & kOliGraphicHeadExtraValues) && at_ < lines_.size()) ++at_;
        // The order is x1 x2 y1 y2, not point by point. If the line does not fit, at_ stays on it.
        if (at_ < lines_.size() && All_Numbers(lines_[at_], &v) && v.size() == 4) {
            g.x1 = v[0];
            g.x2 = v[1];
            g.y1 = v[2];
            g.y2 = v[3];
            ++at_;
        } else {
            Note(start, "Grafikfenster fehlt");
        }
        if (g.kind == 3 && at_ < lines_.size() && All_Numbers(lines_[at_], &v) && v.size() == 1) ++at_;
        while (at_ < lines_.size()) {
            const std::string &l = lines_[at_];
            const std::string t = Trim(l);
            if (Is_Keyword(l)) break;
            ++at_;
            if (t.empty()) continue;
            // A line "0" ends the block just as "-1" does, except for kind -1, where it becomes a
            // record with code 0.
            if (t == "-1" || (t == "0" && g.kind != -1)) {
                g.ended = true;
                return;
            }
            // The data in braces belongs to the record before it, so there has to be one.
            if (t == "{" && !g.records.empty()) {
                Read_Embedded(g.records.back());
                continue;
            }
            g.records.push_back(Parse_Record(t));
        }
        Note(start, "Grafikblock ohne Endezeile");
    }

    void Read_Embedded(OliViewRecord &record) {
        while (at_ < lines_.size()) {
            const std::string t = Trim(lines_[at_++]);
            if (t == "}") return;
            // Two hex digits make one byte: "4A4B" gives 0x4A and 0x4B. Pairs are formed within a
            // line, so an odd digit at its end is left out.
            for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
                const char pair[3] = {t[i], t[i + 1], '\0'};
                record.embedded.push_back(static_cast<unsigned char>(std::strtoul(pair, nullptr, 16)));
            }
        }
    }

    static OliViewRecord Parse_Record(const std::string &t) {
        OliViewRecord r;
        std::string numeric = t;
        const std::size_t open = t.find(kOpenQuote);
        if (open != std::string::npos) {
            const std::size_t close = t.rfind(kCloseQuote);
            r.hasText = true;
            r.text = t.substr(open + 1, close == std::string::npos || close < open ? std::string::npos
                                                                                   : close - open - 1);
            numeric = t.substr(0, open);
        }
        const char *rest = nullptr;
        std::vector<double> v = Numbers(numeric.c_str(), &rest);
        if (v.empty()) {
            // Stands for a line that does not begin with a number; the drawing code then notes it
            // as an unknown record.
            r.code = -1000;
            return r;
        }
        r.code = static_cast<int>(v[0]);
        r.values.assign(v.begin() + 1, v.end());
        // Text without marks is kept as well: "75 4096 1 2 logo.png" has three values and the text
        // logo.png.
        if (!r.hasText && *rest != '\0') {
            r.hasText = true;
            r.text = Trim(rest);
        }
        return r;
    }
};

// A new block needs one row here. Top_Level, the skipping of unknown blocks and the exported list
// of keywords then know it.
const Reader::BlockReader Reader::kBlocks[] = {
    {kOliParagraphs, &Reader::Read_Paragraphs, false}, {kOliTable, &Reader::Read_Table, false},
    {kOliGraphic, &Reader::Read_Graphic, false},       {kOliXYPlot, &Reader::Read_XY_Plot, false},
    {kOliContents, &Reader::Read_Contents, false},     {kOliNewPage, &Reader::Read_New_Page, false},
    {kOliLayout, &Reader::Read_Layout, false},         {kOliEndOfText, &Reader::Read_End_Of_Text, true},
};

// Returns the first row whose keyword begins the line. If one keyword were the start of another,
// the longer one would have to come first.
const Reader::BlockReader *Reader::Block_Of(const std::string &line) {
    for (const BlockReader &block : kBlocks)
        if (Starts(line, block.keyword)) return &block;
    return nullptr;
}

std::vector<std::string> Reader::Keywords() {
    std::vector<std::string> out;
    for (const BlockReader &block : kBlocks)
        out.emplace_back(block.keyword);
    return out;
}

} // namespace

std::vector<std::string> Oli_View_Block_Keywords() { return Reader::Keywords(); }

void Read_Oli_View_Document(const std::string &bytes, OliViewDocument &document) {
    // Clears what an earlier read left in the document, since the reader itself appends.
    document = OliViewDocument();
    Reader(bytes, document).Run();
}
