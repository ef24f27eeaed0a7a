// Reading a plot file back: the header, the tables the drawing needs
// (colours, pens, line types, fonts, fillings, coordinates) and the entities.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/viewer/oliview.h"
#include "host/viewer/oliview_internal.h"

namespace {

// Splits at white space; runs of blanks count as one gap, and blank text gives no tokens.
std::vector<std::string> Tokens(const std::string &text) {
    std::vector<std::string> tokens;
    std::istringstream in(text);
    std::string t;
    while (in >> t)
        tokens.push_back(t);
    return tokens;
}

// Not a number, or beyond any drawing: read as 0, so that no cast to int meets it.
double Number(const std::string &t) {
    // Reads as far as the text is a number, so 12abc gives 12 and a word gives 0.
    const double v = std::strtod(t.c_str(), nullptr);
    return std::isfinite(v) && std::fabs(v) < 1e9 ? v : 0.0;
}
int Integer(const std::string &t) { return static_cast<int>(std::strtol(t.c_str(), nullptr, 10)); }

// Looks at the very first character. An indented line therefore counts as data, even if a minus
// sign follows the blanks.
bool Is_Keyword(const std::string &line) { return !line.empty() && (line[0] == '-' || line[0] == '*'); }

// Takes the text from the first opening to the last closing guillemet, so closing ones inside the
// text stay. Without an opening one the whole line is returned; without a closing one after it,
// the rest of the line.
std::string Quoted(const std::string &line) {
    const std::size_t open = line.find('\xAE');
    const std::size_t close = line.rfind('\xAF');
    if (open == std::string::npos) return line;
    return line.substr(open + 1,
                       close == std::string::npos || close < open ? std::string::npos : close - open - 1);
}

// The methods share the cursor at_. Run calls a method with at_ on its keyword line, and the
// method must leave it behind that line, or Run would not end. Records too short to use are
// dropped without a note.
class PlotReader {
  public:
    PlotReader(const std::string &bytes, PlotViewDocument &doc)
        : lines_(kvo::host::oliview::Split_Lines(bytes)), doc_(doc) {}

    void Run() {
        // Must come first, as the header lines have no keyword and Run would skip them as stray
        // data.
        Header();
        while (at_ < lines_.size()) {
            const std::string &line = lines_[at_];
            // Whatever follows this line is not read.
            if (line == "*EOI") {
                doc_.ended = true;
                return;
            }
            // The tests compare beginnings, so order matters: -linetypes must be tried before
            // -line, which it also begins with.
            if (line.rfind("-colors", 0) == 0)
                Colours();
            else if (line.rfind("-pens", 0) == 0)
                Pens();
            else if (line.rfind("-linetypes", 0) == 0)
                Line_Types();
            else if (line.rfind("-fonts", 0) == 0)
                Fonts();
            else if (line.rfind("-fillings", 0) == 0)
                Fillings();
            else if (line.rfind("-coordinates", 0) == 0)
                Coordinates();
            else if (line.rfind("-line", 0) == 0)
                Line();
            else if (line.rfind("-point", 0) == 0)
                Point();
            else if (line.rfind("-area", 0) == 0)
                Area();
            else if (line.rfind("-text", 0) == 0)
                Text();
            else if (line == "-opengroup")
                Group(PlotViewEntity::OpenGroup);
            else if (line == "-closegroup")
                Group(PlotViewEntity::CloseGroup);
            else if (line.rfind("-layers", 0) == 0 || line.rfind("-setlayer", 0) == 0 ||
                     line.rfind("-setcoorsys", 0) == 0 || line.empty() || line[0] == '*' || !Is_Keyword(line))
                ++at_;
            else
                Unknown();
        }
        doc_.notes.push_back("Plot-Datei ohne *EOI"_cp);
    }

  private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
    PlotViewDocument &doc_;
    // True from a -line until its first usable -point, which supplies the end of the line.
    bool pendingPoint_ = false;

    void Header() {
        if (lines_.empty() || lines_[0].rfind("*TABLES", 0) == 0) return;
        // The first line is passed over, the second is the title, and the third gives the size if
        // it has exactly two tokens. Otherwise the cursor stays on the third line, and Run treats
        // it like any other.
        at_ = 1;
        if (at_ < lines_.size()) doc_.title = lines_[at_++];
        if (at_ < lines_.size()) {
            const std::vector<std::string> t = Tokens(lines_[at_]);
            if (t.size() == 2) {
                doc_.width = Number(t[0]);
                doc_.height = Number(t[1]);
                ++at_;
            }
        }
    }

    // The rows of a table up to the next keyword line.
    std::vector<std::vector<std::string>> Rows() {
        // Steps over the keyword line itself. At the end the cursor is on the next keyword, or
        // past the last line; blank rows are dropped.
        ++at_;
        std::vector<std::vector<std::string>> rows;
        while (at_ < lines_.size() && !Is_Keyword(lines_[at_])) {
            std::vector<std::string> t = Tokens(lines_[at_++]);
            if (!t.empty()) rows.push_back(std::move(t));
        }
        return rows;
    }

    // Tables are resized to the index read from the file, so this bounds their size to 10000
    // entries.
    static bool Index_Fits(int i) { return i >= 0 && i < 10000; }

    void Colours() {
        for (const auto &row : Rows()) {
            if (row.size() < 4) continue;
            const int i = Integer(row[0]);
            if (!Index_Fits(i)) continue;
            // Rows may come in any order. Indexes that are skipped get default entries, and a
            // later row for the same index replaces the earlier one.
            if (static_cast<int>(doc_.colours.size()) <= i) doc_.colours.resize(i + 1);
            doc_.colours[i] = {Integer(row[1]), Integer(row[2]), Integer(row[3])};
        }
    }
    void Pens() {
        for (const auto &row : Rows()) {
            if (row.size() < 3) continue;
            const int i = Integer(row[0]);
            if (!Index_Fits(i)) continue;
            if (static_cast<int>(doc_.pens.size()) <= i) doc_.pens.resize(i + 1);
            doc_.pens[i].width = Number(row[1]);
            doc_.pens[i].colour = Integer(row[2]);
        }
    }
    void Line_Types() {
        for (const auto &row : Rows()) {
            if (row.size() < 3) continue;
            const int i = Integer(row[0]);
            if (!Index_Fits(i)) continue;
            if (static_cast<int>(doc_.lineTypes.size()) <= i) doc_.lineTypes.resize(i + 1);
            // The values start at the fourth token. A row of just three tokens leaves a new entry
            // empty.
            for (std::size_t k = 3; k < row.size(); ++k)
                doc_.lineTypes[i].push_back(Number(row[k]));
        }
    }
    void Fonts() {
        // Does not use Rows, because a quoted name may contain blanks and would shift the token
        // positions. The line is cut at the guillemets instead: index before them, height as the
        // third token after them.
        ++at_;
        while (at_ < lines_.size() && !Is_Keyword(lines_[at_])) {
            const std::string &line = lines_[at_++];
            const std::size_t close = line.rfind('\xAF');
            const std::vector<std::string> head = Tokens(line.substr(0, line.find('\xAE')));
            if (head.empty() || close == std::string::npos) continue;
            const std::vector<std::string> tail = Tokens(line.substr(close + 1));
            const int i = Integer(head[0]);
            if (!Index_Fits(i) || tail.size() < 3) continue;
            // Indexes without a row of their own get a height of 2.
            if (static_cast<int>(doc_.fontHeights.size()) <= i) doc_.fontHeights.resize(i + 1, 2.0);
            doc_.fontHeights[i] = Number(tail[2]);
        }
    }
    void Fillings() {
        for (const auto &row : Rows()) {
            if (row.size() < 6) continue;
            const int i = Integer(row[0]);
            if (!Index_Fits(i)) continue;
            if (static_cast<int>(doc_.fillings.size()) <= i) doc_.fillings.resize(i + 1);
            PlotViewFilling &f = doc_.fillings[i];
            f.angle = Number(row[1]);
            f.hatchLines = Integer(row[2]);
            f.spacing = Number(row[4]);
            f.pen = Integer(row[5]);
        }
    }
    void Coordinates() {
        for (const auto &row : Rows()) {
            // 0 «1:D» D 0 X Y ...: the guillemet text is one token.
            if (row.size() < 5) continue;
            // Searches for the token with the closing guillemet, in case blanks split the text.
            // For 0 «1:50» 50 0 3 4, k is 1, the scale 50 and the origin 3, 4. With several rows
            // the last usable one counts.
            std::size_t k = 1;
            while (k < row.size() && row[k].find('\xAF') == std::string::npos)
                ++k;
            if (k + 4 < row.size()) {
                doc_.scaleDenominator = Number(row[k + 1]);
                doc_.originX = Number(row[k + 3]);
                doc_.originY = Number(row[k + 4]);
            }
        }
    }

    void Line() {
        const std::vector<std::string> t = Tokens(lines_[at_++]);
        // -line @L ( @P x y ) #Q pen lineType 1 0.0
        if (t.size() < 10) return;
        PlotViewEntity e;
        e.kind = PlotViewEntity::Line;
        // Both ends start at the same point, so a line without a -point after it stays a line of
        // no length.
        e.x1 = e.x2 = Number(t[4]);
        e.y1 = e.y2 = Number(t[5]);
        e.pen = Integer(t[8]);
        e.lineType = Integer(t[9]);
        doc_.entities.push_back(e);
        pendingPoint_ = true;
    }
    void Point() {
        const std::vector<std::string> t = Tokens(lines_[at_++]);
        // A -point without an open line, or a second one after the same line, is skipped.
        if (t.size() < 4 || !pendingPoint_ || doc_.entities.empty()) return;
        doc_.entities.back().x2 = Number(t[2]);
        doc_.entities.back().y2 = Number(t[3]);
        pendingPoint_ = false;
    }
    void Area() {
        const std::vector<std::string> head = Tokens(lines_[at_++]);
        // -area / holes filling
        if (head.size() < 4) return;
        PlotViewEntity e;
        e.kind = PlotViewEntity::Area;
        const int holes = Integer(head[2]);
        e.filling = Integer(head[3]);
        // The numbers may be spread over several lines, so these are joined before splitting. The
        // added blank keeps the last token of one line apart from the first of the next.
        std::string rest;
        while (at_ < lines_.size() && !Is_Keyword(lines_[at_]))
            rest += lines_[at_++] + " ";
        const std::vector<std::string> t = Tokens(rest);
        std::size_t k = 0;
        // One ring more than the holes: 0 holes still read one ring. The count comes from the
        // file, so the loop also stops at 1000 rings or when the tokens run out.
        for (int ring = 0; ring <= holes && ring < 1000 && k < t.size(); ++ring) {
            const int edges = Integer(t[k++]);
            std::vector<PlotViewEdge> r;
            // Each edge: 0 ( @L ( @P x y ) #Q pen a b radius )
            for (int j = 0; j < edges && k + 14 <= t.size(); ++j) {
                PlotViewEdge edge;
                // Offsets count from the edge's leading 0, with brackets as tokens of their own: x
                // is 5, y is 6, the radius 12 and the closing bracket 13. Fewer than 14 tokens
                // left end the ring early, and what was read is kept.
                edge.x = Number(t[k + 5]);
                edge.y = Number(t[k + 6]);
                edge.radius = Number(t[k + 12]);
                r.push_back(edge);
                k += 14;
            }
            e.rings.push_back(std::move(r));
        }
        doc_.entities.push_back(std::move(e));
    }
    void Text() {
        const std::vector<std::string> t = Tokens(lines_[at_++]);
        // -text / 1 length font 2 1 alignment x y angle ...
        if (t.size() < 11) return;
        PlotViewEntity e;
        e.kind = PlotViewEntity::Text;
        e.font = Integer(t[4]);
        e.alignment = Integer(t[7]);
        e.x1 = Number(t[8]);
        e.y1 = Number(t[9]);
        e.angle = Number(t[10]);
        // The text is on the line after the record. If a keyword stands there, the text stays
        // empty and the keyword is left for Run.
        if (at_ < lines_.size() && !Is_Keyword(lines_[at_])) e.text = Quoted(lines_[at_++]);
        doc_.entities.push_back(std::move(e));
    }
    // Group marks go into the same list as the drawn entities, so their place in the order is
    // kept.
    void Group(PlotViewEntity::Kind kind) {
        ++at_;
        PlotViewEntity e;
        e.kind = kind;
        doc_.entities.push_back(e);
    }
    void Unknown() {
        // The name up to the first blank goes into the note, at most 40 characters of it. The
        // entry's data lines are then skipped, up to the next keyword.
        const std::string word = lines_[at_].substr(0, lines_[at_].find(' '));
        doc_.notes.push_back("Plot-Datei: unbekannter Eintrag "_cp + word.substr(0, 40) + " übersprungen"_cp);
        ++at_;
        while (at_ < lines_.size() && !Is_Keyword(lines_[at_]))
            ++at_;
    }
};

} // namespace

void Read_Plot_View_Document(const std::string &bytes, PlotViewDocument &document) {
    // Clears what an earlier read left, since the reader adds to the tables and entities it finds.
    document = PlotViewDocument();
    PlotReader(bytes, document).Run();
}
