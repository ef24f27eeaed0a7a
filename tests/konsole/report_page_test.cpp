// The page of the corbel report as the host's viewer shows it: the refresh
// run's print list, turned into the page beside it, carries every heading,
// verdict and number of the list's text lines in their order and is
// well-formed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/report_run.h"
#include "host/env.h"
#include "host/viewer/oliview.h"
#include "host/viewer/oliview_internal.h"

namespace {

using kvo::reporttest::ReportRun;

const std::string kOk = "Bemessung erfolgreich";
const std::string kFailed = "Fehler bei der Bemessung !!";

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }
// ASCII letters and every byte of a UTF-8 sequence.
bool Is_Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// What the page must carry: a number must stand alone (no digit, or decimal
// point and digit, right beside it), a word may not touch a letter.
struct Expected {
    enum Kind { Heading, Verdict, Number };
    Kind kind;
    std::string text; // page text (UTF-8, XML-escaped as the page writes it)
};

bool Stands_Alone(const std::string &text, std::size_t at, const Expected &e) {
    const std::size_t end = at + e.text.size();
    const char before = at > 0 ? text[at - 1] : ' ';
    const char after = end < text.size() ? text[end] : ' ';
    if (e.kind == Expected::Number) {
        if (Is_Digit(before) || Is_Digit(after)) return false;
        if (before == '.' && at > 1 && Is_Digit(text[at - 2])) return false;
        return !(after == '.' && end + 1 < text.size() && Is_Digit(text[end + 1]));
    }
    return !Is_Letter(before) && !Is_Letter(after);
}

// The text a reader sees from the report's sheet on (the contents list above
// it repeats the headings): tags removed, each block and line parted by a
// blank, spans (mark-up inside a line) joined; drawings are left out, since
// only text lines are expected.
std::string Sheet_Text(const std::string &page) {
    std::string out;
    std::size_t i = page.find("<div class=\"sheet\">");
    if (i == std::string::npos) return out;
    while (i < page.size()) {
        if (page[i] != '<') {
            out += page[i++];
            continue;
        }
        if (page.compare(i, 4, "<svg") == 0) {
            const std::size_t close = page.find("</svg>", i);
            i = close == std::string::npos ? page.size() : close + 6;
            out += ' ';
            continue;
        }
        const std::size_t end = page.find('>', i);
        if (page.compare(i, 5, "<span") != 0 && page.compare(i, 6, "</span") != 0) out += ' ';
        i = end == std::string::npos ? page.size() : end + 1;
    }
    return out;
}

// Verdicts and numbers of one text line (its visible text, code page 850),
// in the order they stand in it; a heading line gives its whole text.
void Collect(const std::string &line, std::vector<Expected> &out) {
    std::string marked = line;
    for (std::size_t p = marked.find("\xCEt"); p != std::string::npos; p = marked.find("\xCEt", p))
        marked.replace(p, 2, " ");
    const std::string plain = kvo::host::oliview::Plain_Text(marked);
    const std::size_t heading = marked.find("\xCE@");
    if (heading != std::string::npos) {
        const std::string text = kvo::host::oliview::Plain_Text(marked.substr(heading + 2));
        const std::size_t first = text.find_first_not_of(' ');
        const std::size_t last = text.find_last_not_of(' ');
        if (first != std::string::npos)
            out.push_back({Expected::Heading, Oli_View_Text(text.substr(first, last - first + 1))});
        return;
    }
    for (std::size_t i = 0; i < plain.size();) {
        std::string verdict;
        for (const std::string &v : {kOk, kFailed, std::string("nicht ok"), std::string("ok")})
            if (plain.compare(i, v.size(), v) == 0) {
                const char before = i > 0 ? plain[i - 1] : ' ';
                const char after = i + v.size() < plain.size() ? plain[i + v.size()] : ' ';
                if (!Is_Letter(before) && !Is_Letter(after)) verdict = v;
                break;
            }
        if (!verdict.empty()) {
            out.push_back({Expected::Verdict, verdict});
            i += verdict.size();
        } else if (Is_Digit(plain[i])) {
            std::size_t end = i;
            while (end < plain.size() &&
                   (Is_Digit(plain[end]) ||
                    (plain[end] == '.' && end + 1 < plain.size() && Is_Digit(plain[end + 1]))))
                ++end;
            out.push_back({Expected::Number, plain.substr(i, end - i)});
            i = end;
        } else {
            // Skip the rest of a word, so that "ok" inside one is no verdict.
            const bool word = Is_Letter(plain[i]);
            ++i;
            while (word && i < plain.size() && Is_Letter(plain[i]))
                ++i;
        }
    }
}

// Every text line of the print list as the reader found it, in order.
std::vector<std::string> Text_Lines(const OliViewDocument &doc) {
    std::vector<std::string> lines;
    for (const OliViewItem &item : doc.items) {
        if (item.kind == OliViewItem::Paragraphs)
            for (const OliViewParagraph &p : item.paragraphs)
                lines.insert(lines.end(), p.lines.begin(), p.lines.end());
        if (item.kind == OliViewItem::Table) {
            lines.insert(lines.end(), item.table.titles.begin(), item.table.titles.end());
            lines.insert(lines.end(), item.table.body.begin(), item.table.body.end());
        }
    }
    return lines;
}

// The headings and verdicts of every raw line of the list that may hold a
// text (it starts with a blank), found without the viewer's reader.
std::vector<std::string> Raw_Headings_And_Verdicts(const std::string &list) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find('\n', at);
        if (end == std::string::npos) end = list.size();
        std::vector<Expected> items;
        if (list[at] == ' ') Collect(list.substr(at, end - at), items);
        for (const Expected &e : items)
            if (e.kind != Expected::Number) out.push_back(e.text);
        at = end + 1;
    }
    return out;
}

class ReportPage : public ReportRun {};

TEST_F(ReportPage, PageHoldsEveryHeadingVerdictAndNumberInOrder) {
    struct Case {
        const char *what;
        double loadFactor; // on the sample's design loads
        const std::string *status;
        bool notOk; // a check below fails
    };
    // The sample designs (V_Ed = 400 kN against V_Rd,max = 757.4 kN in its
    // report); five times its loads, 2000 kN, crush the strut.
    const Case cases[] = {{"sample", 1.0, &kOk, false},
                          {"sample, five times the loads", 5.0, &kFailed, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        std::string list;
        int status = 0;
        if (c.loadFactor == 1.0) {
            list = Refresh_Sample(-1, &status);
        } else {
            const std::string input =
                kvo::test::Read_File(kvo::test::Source_Dir() + "/examples/KONS0001_01.INP");
            std::FILE *in = kvo::nadtest::Stream_Of(input);
            ASSERT_EQ(Read_Position_File(in, &model, 0), 0);
            std::fclose(in);
            for (int i = 0; i < model.designLoadCount; ++i) {
                model.designLoads[i].verticalForce *= c.loadFactor;
                model.designLoads[i].horizontalForce *= c.loadFactor;
            }
            kvo::test::Write_File(Folder().file("KONS_01.TXT"),
                                  kvo::test::Read_File(kvo::test::Source_Dir() + "/examples/KONS_01.TXT"));
            list = Refresh_Model(&status);
        }
        EXPECT_EQ(status, 1);
        ASSERT_FALSE(list.empty());

        // The host's viewer writes the page beside the list.
        const std::string listPath = Folder().file("KONS0001_01.OLI");
        ASSERT_EQ(Quick_OLI_View("KONS0001", listPath.c_str()), 1);
        const std::string pagePath = Folder().file("KONS0001_01.html");
        EXPECT_EQ(Last_Oli_Page_Path(), pagePath);
        ASSERT_TRUE(kvo::test::File_Exists(pagePath));
        const std::string page = kvo::test::Read_File(pagePath);
        std::string reason;
        EXPECT_EQ(Check_Xml_Well_Formed(page, &reason), 1) << reason;

        OliViewDocument doc;
        Read_Oli_View_Document(list, doc);
        EXPECT_TRUE(doc.notes.empty());
        std::vector<Expected> expected;
        for (const std::string &line : Text_Lines(doc))
            Collect(line, expected);

        // The reader missed no heading or verdict of the raw list.
        int headings = 0, numbers = 0, statuses = 0, failed = 0;
        std::string closing;
        std::vector<std::string> headingsAndVerdicts;
        for (const Expected &e : expected) {
            headings += e.kind == Expected::Heading;
            numbers += e.kind == Expected::Number;
            if (e.kind == Expected::Number) continue;
            headingsAndVerdicts.push_back(e.text);
            if (e.text == kOk || e.text == kFailed) {
                closing = e.text;
                ++statuses;
            }
            failed += e.text == "nicht ok";
        }
        EXPECT_EQ(headingsAndVerdicts, Raw_Headings_And_Verdicts(list));
        // Input, notes, design, final result, chosen bars and regulations at least.
        EXPECT_GE(headings, 6);
        EXPECT_GT(numbers, 100);
        // One closing status, the one the loads give.
        EXPECT_EQ(statuses, 1);
        EXPECT_EQ(closing, *c.status);
        EXPECT_EQ(failed > 0, c.notOk);

        // Each in the page's text, in the list's order.
        const std::string text = Sheet_Text(page);
        std::size_t at = 0;
        for (const Expected &e : expected) {
            std::size_t found = text.find(e.text, at);
            while (found != std::string::npos && !Stands_Alone(text, found, e))
                found = text.find(e.text, found + 1);
            ASSERT_NE(found, std::string::npos) << "\"" << e.text << "\" not found after \""
                                                << text.substr(at > 60 ? at - 60 : 0, 60) << "\"";
            at = found + e.text.size();
        }
    }
}

} // namespace
