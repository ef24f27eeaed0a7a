// The data check on any well-formed position: the sample position file keeps
// its layout, and each of its real numbers is kept or replaced, as the input
// bytes choose, by a finite value of any size or by one that is not finite.
// The refresh run then must either refuse the file, or end with a data-check
// error, or write a report in which no number is "nan" or "inf".
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/session.h"
#include "fuzz_support.h"
#include "kaldo_ec2/konsole/engine/calc_127_combination.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "kaldo_ec2/konsole/report/drawing_127.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kaldo_ec2/konsole/report/report_127.h"
#include "nad/nad_active.h"
#include "printlist/headings.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"
#include "printlist/textlines.h"
#include "program_reset.h"

namespace {

std::string Read_Whole(const std::string &path) {
    std::string bytes;
    if (std::FILE *f = std::fopen(path.c_str(), "rb")) {
        char chunk[8192];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
            bytes.append(chunk, n);
        std::fclose(f);
    }
    return bytes;
}

// The sample file cut into tokens; a token with a decimal point is a real number.
struct Token {
    std::string text;
    bool real;
};

const std::vector<Token> &Sample_Tokens() {
    static const std::vector<Token> tokens = [] {
        const std::string sample = Read_Whole(std::string(KVO_SOURCE_DIR) + "/examples/KONS0001_01.INP");
        if (sample.empty()) std::abort();
        std::vector<Token> out;
        std::size_t at = 0;
        while (at < sample.size()) {
            const std::size_t space = sample.find_first_of(" \n", at);
            const std::size_t end = space == std::string::npos ? sample.size() : space;
            const std::string word = sample.substr(at, end - at);
            const bool real = !word.empty() && word.find('.') != std::string::npos &&
                              word.find_first_not_of("-0123456789.") == std::string::npos;
            out.push_back({word, real});
            if (end < sample.size()) out.push_back({std::string(1, sample[end]), false});
            at = end + 1;
        }
        return out;
    }();
    return tokens;
}

class Bytes {
  public:
    Bytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    double Raw_Double() {
        std::uint8_t raw[sizeof(double)];
        for (auto &b : raw)
            b = Next();
        double v;
        std::memcpy(&v, raw, sizeof v);
        return v;
    }

  private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::string Replace_Real(const std::string &kept, Bytes &bytes) {
    const double value = std::strtod(kept.c_str(), nullptr);
    double v = value;
    switch (bytes.Next() % 12) {
    case 0:
        v = std::numeric_limits<double>::quiet_NaN();
        break;
    case 1:
        v = std::numeric_limits<double>::infinity();
        break;
    case 2:
        v = -std::numeric_limits<double>::infinity();
        break;
    case 3:
        v = bytes.Raw_Double();
        break;
    case 4:
        v = value * (static_cast<int>(bytes.Next()) - 128) / 16.0;
        break;
    case 5:
        v = static_cast<int>(bytes.Next()) - 128;
        break;
    case 6:
        v = std::ldexp(1.0, static_cast<int>(bytes.Next()) * 4 - 512);
        break;
    default:
        return kept;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

bool Is_Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A number as printf writes one that is not finite: "nan" or "inf" in any
// case, standing as a word of its own (not inside "Infos" or "Finanz").
bool Holds_Non_Finite_Number(const std::string &list) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i + 3 <= n; ++i) {
        const char a = Lower(list[i]);
        if (a != 'n' && a != 'i') continue;
        const char b = Lower(list[i + 1]), c = Lower(list[i + 2]);
        const bool word = (a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f');
        if (word && (i == 0 || !Is_Letter(list[i - 1])) && (i + 3 == n || !Is_Letter(list[i + 3])))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    const auto &tree = kvo::fuzz::RuntimeTree::Get();
    const std::string id = tree.work() + "/KONS0001";
    Bytes bytes(data, size);
    std::string position;
    for (const Token &t : Sample_Tokens())
        position += t.real ? Replace_Real(t.text, bytes) : t.text;
    kvo::fuzz::Write_Bytes(id + "_01.INP", position);
    std::remove((id + "_01.OLI").c_str());

    const kvo::fuzz::CountedConsole console;
    corbelReportWriter = Run_Corbel_Report;
    std::vector<std::string> args = {"kald_127", id, "0", "1", "1", "-refresh"};
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    const int status = Run_Corbel_Program(static_cast<int>(argv.size()), argv.data());
    if (status != 0 && status != 1) __builtin_trap();
    if (status == 1) {
        const std::string list = Read_Whole(id + "_01.OLI");
        if (list.find("Fehler in den Eingabedaten") == std::string::npos && Holds_Non_Finite_Number(list))
            __builtin_trap();
    }

    kvo::fuzz::Reset_Program_State();
    return 0;
}
