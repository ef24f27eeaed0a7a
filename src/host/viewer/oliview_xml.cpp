// A strict check that the page is well-formed XML (XHTML5 syntax): one root
// element, every element closed in order, quoted and unique attributes,
// only the five named entities or character references, valid UTF-8 and no
// control characters. It checks form only, not the HTML vocabulary.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "host/viewer/oliview.h"

namespace {

// Bytes from 0x80 up count as letters, so a multi-byte character passes in a name byte by byte;
// Utf8 has already checked its encoding.
bool Name_Start(unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; }
bool Name_Char(unsigned char c) { return Name_Start(c) || std::isdigit(c) || c == '-' || c == '.'; }

// Walks the text with one cursor, at_. The parsing methods start at the cursor and move it past
// what they accept, or return false through Fail and leave it near the trouble. The object holds
// only a reference, so the text must outlive it.
class XmlCheck {
  public:
    explicit XmlCheck(const std::string &t) : t_(t) {}

    // Utf8 goes over the whole text first, so Document need not look at encoding. The reported
    // position is a byte offset from 0, not a character count. reason may be null and is left
    // untouched on success.
    bool Run(std::string *reason) {
        const bool ok = Utf8() && Document();
        if (!ok && reason) *reason = reason_ + " (byte " + std::to_string(at_) + ")";
        return ok;
    }

  private:
    const std::string &t_;
    std::size_t at_ = 0;
    std::string reason_;

    bool Fail(const std::string &why) {
        reason_ = why;
        return false;
    }

    // Uses its own index and sets at_ only on failure, so Document still starts at byte 0.
    bool Utf8() {
        for (std::size_t i = 0; i < t_.size();) {
            const auto c = static_cast<unsigned char>(t_[i]);
            // The high bits of the lead byte give the number of bytes that follow: in C3 A4 the
            // lead C3 gives 1, and the index advances by 2. A stray A4 gives -1.
            int more = c < 0x80             ? 0
                       : (c & 0xE0) == 0xC0 ? 1
                       : (c & 0xF0) == 0xE0 ? 2
                       : (c & 0xF8) == 0xF0 ? 3
                                            : -1;
            // C0 and C1 could only start overlong forms of ASCII. The -1 has to be caught here,
            // since the advance below would then be 0 and the loop wouldn't end.
            if (more < 0 || (c >= 0xC0 && c < 0xC2)) {
                at_ = i;
                return Fail("invalid UTF-8");
            }
            if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') {
                at_ = i;
                return Fail("control character");
            }
            for (int k = 1; k <= more; ++k)
                if (i + k >= t_.size() || (static_cast<unsigned char>(t_[i + k]) & 0xC0) != 0x80) {
                    at_ = i;
                    return Fail("invalid UTF-8");
                }
            i += static_cast<std::size_t>(more) + 1;
        }
        return true;
    }

    // compare throws when at_ is past the end; at_ equal to the size is fine and gives no match.
    bool Starts(const char *s) const { return t_.compare(at_, std::char_traits<char>::length(s), s) == 0; }
    void Blanks() {
        while (at_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[at_])))
            ++at_;
    }

    // Skips blanks, comments and processing instructions in any mix. Finding none of them is
    // success; only an unclosed one fails.
    bool Misc() {
        for (;;) {
            Blanks();
            if (Starts("<!--")) {
                const std::size_t e = t_.find("-->", at_ + 4);
                if (e == std::string::npos) return Fail("unclosed comment");
                at_ = e + 3;
            } else if (Starts("<?")) {
                const std::size_t e = t_.find("?>", at_ + 2);
                if (e == std::string::npos) return Fail("unclosed processing instruction");
                at_ = e + 2;
            } else {
                return true;
            }
        }
    }

    // Takes the parts in fixed order: an optional DOCTYPE, then the root, and around them only
    // what Misc skips. Anything Misc stops at behind the root, even plain text, is an error.
    bool Document() {
        if (!Misc()) return false;
        if (Starts("<!DOCTYPE")) {
            const std::size_t e = t_.find('>', at_);
            if (e == std::string::npos) return Fail("unclosed DOCTYPE");
            at_ = e + 1;
            if (!Misc()) return false;
        }
        if (at_ >= t_.size() || t_[at_] != '<') return Fail("no root element");
        if (!Element()) return false;
        if (!Misc()) return false;
        if (at_ != t_.size()) return Fail("content after the root element");
        return true;
    }

    bool Name(std::string &name) {
        const std::size_t s = at_;
        if (at_ >= t_.size() || !Name_Start(static_cast<unsigned char>(t_[at_]))) return Fail("bad name");
        while (at_ < t_.size() && Name_Char(static_cast<unsigned char>(t_[at_])))
            ++at_;
        name = t_.substr(s, at_ - s);
        return true;
    }

    bool Reference() {
        // at '&'
        const std::size_t semi = t_.find(';', at_);
        // At most 11 characters may stand between the ampersand and the semicolon. That leaves
        // room for the 8 of #x10FFFF and stops a bare ampersand from pairing with a distant
        // semicolon.
        if (semi == std::string::npos || semi - at_ > 12) return Fail("bad reference");
        const std::string ref = t_.substr(at_ + 1, semi - at_ - 1);
        static const std::set<std::string> kNamed = {"amp", "lt", "gt", "quot", "apos"};
        bool ok = kNamed.count(ref) > 0;
        if (!ok && ref.size() > 1 && ref[0] == '#') {
            const bool hex = ref[1] == 'x';
            ok = ref.size() > (hex ? 2u : 1u);
            for (std::size_t i = hex ? 2 : 1; i < ref.size() && ok; ++i)
                ok = hex ? std::isxdigit(static_cast<unsigned char>(ref[i])) != 0
                         : std::isdigit(static_cast<unsigned char>(ref[i])) != 0;
        }
        if (!ok) return Fail("unknown entity &" + ref + ";");
        at_ = semi + 1;
        return true;
    }

    // Tracks nesting with a stack of open names instead of recursion, so deep nesting uses no call
    // stack. The loop ends once the stack is empty again: right after the root's end tag, or at
    // once after a self-closing root.
    bool Element() {
        std::vector<std::string> open;
        do {
            if (at_ >= t_.size()) return Fail("unexpected end");
            if (t_[at_] == '<') {
                if (Starts("<!--")) {
                    const std::size_t e = t_.find("-->", at_ + 4);
                    if (e == std::string::npos) return Fail("unclosed comment");
                    at_ = e + 3;
                    continue;
                }
                if (Starts("<![CDATA[")) {
                    const std::size_t e = t_.find("]]>", at_);
                    if (e == std::string::npos) return Fail("unclosed CDATA");
                    at_ = e + 3;
                    continue;
                }
                if (Starts("</")) {
                    at_ += 2;
                    std::string name;
                    if (!Name(name)) return false;
                    Blanks();
                    if (at_ >= t_.size() || t_[at_] != '>') return Fail("bad end tag");
                    ++at_;
                    // Only the innermost open element may close: with b open inside a, an end tag
                    // for a fails against b.
                    if (open.empty() || open.back() != name)
                        return Fail("end tag </" + name + "> does not match <" +
                                    (open.empty() ? std::string() : open.back()) + ">");
                    open.pop_back();
                    continue;
                }
                ++at_;
                std::string name;
                if (!Name(name)) return false;
                std::set<std::string> attributes;
                for (;;) {
                    // Shows whether Blanks moved the cursor. An attribute right behind the tag
                    // name or the previous value fails, while the end of the tag needs no blank
                    // before it.
                    const std::size_t before = at_;
                    Blanks();
                    if (at_ >= t_.size()) return Fail("unclosed start tag");
                    // A self-closing tag isn't pushed on the stack, since no end tag will come for
                    // it.
                    if (Starts("/>")) {
                        at_ += 2;
                        break;
                    }
                    if (t_[at_] == '>') {
                        ++at_;
                        open.push_back(name);
                        break;
                    }
                    if (at_ == before) return Fail("attributes must be separated by blanks");
                    std::string attribute;
                    if (!Name(attribute)) return false;
                    if (!attributes.insert(attribute).second) return Fail("duplicate attribute " + attribute);
                    Blanks();
                    if (at_ >= t_.size() || t_[at_] != '=') return Fail("attribute without value");
                    ++at_;
                    Blanks();
                    if (at_ >= t_.size() || (t_[at_] != '"' && t_[at_] != '\''))
                        return Fail("unquoted attribute");
                    const char quote = t_[at_++];
                    // The other quote character is ordinary text inside the value. Reference moves
                    // the cursor itself, so only the plain branch steps by one.
                    while (at_ < t_.size() && t_[at_] != quote) {
                        if (t_[at_] == '<') return Fail("'<' in an attribute");
                        if (t_[at_] == '&') {
                            if (!Reference()) return false;
                        } else {
                            ++at_;
                        }
                    }
                    if (at_ >= t_.size()) return Fail("unclosed attribute");
                    ++at_;
                }
            } else if (t_[at_] == '&') {
                if (!Reference()) return false;
            } else {
                if (Starts("]]>")) return Fail("']]>' in text");
                ++at_;
            }
        } while (!open.empty());
        return true;
    }
};

} // namespace

int Check_Xml_Well_Formed(const std::string &text, std::string *reason) {
    return XmlCheck(text).Run(reason) ? 1 : 0;
}
