#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "foundation/stdio_table.h"

namespace {

std::string Printf_Fixed(double v, int precision) {
    char text[512];
    int n = std::snprintf(text, sizeof text, "%.*f", precision, v);
    return std::string(text, static_cast<std::size_t>(n));
}

std::string Fast_Fixed(double v, int precision) {
    char text[512];
    return std::string(text, Write_Fixed(text, v, precision));
}

// glibc's printf is the reference: every case must come out byte for byte as it writes it.
TEST(WriteFixed, MatchesPrintfOnEdgeValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {
        0.0,
        -0.0,
        1.0,
        -1.0,
        0.5,
        -0.5,
        1.5,
        2.5,
        -2.5,
        // Exact binary ties at the sixth, first and second decimal: 0.0000005 is not exact, these are.
        0.125,
        0.375,
        0.0625,
        2.0000005,
        1.0000005,
        0.25,
        0.75,
        1.25,
        1.35,
        0.45,
        0.05,
        0.15,
        // Just below and above a tie.
        std::nextafter(0.125, 0.0),
        std::nextafter(0.125, 1.0),
        std::nextafter(0.5, 0.0),
        std::nextafter(0.5, 1.0),
        0.0000005,
        -0.0000005,
        0.00000049999999,
        0.0000015,
        0.0000025,
        // Values that carry through all digits.
        9.9999995,
        9.9999994999,
        999999.9999995,
        -999999.9999995,
        0.9999999,
        99.95,
        9.95,
        0.95,
        // Tiny, denormal and the largest values; the fast path ends at 1e15.
        1e-7,
        -1e-7,
        1e-20,
        -1e-300,
        DBL_MIN,
        -DBL_MIN,
        DBL_TRUE_MIN,
        -DBL_TRUE_MIN,
        999999999999999.9,
        1e15,
        -1e15,
        std::nextafter(1e15, 0.0),
        1e16,
        4503599627370495.5,
        9007199254740993.0,
        1e22,
        1e23,
        -1e300,
        DBL_MAX,
        -DBL_MAX,
        // Coordinates of the kind the drawings write.
        123.456789,
        0.1,
        0.2,
        0.3,
        29.7,
        21.0,
        -14.142135623730951,
        3.14159265358979,
        inf,
        -inf,
        std::nan(""),
        -std::nan(""),
    };
    const int precisions[] = {0, 1, 2, 3, 4, 6, 10, 15, 16, 20, 40, 99};
    for (double v : values)
        for (int p : precisions)
            EXPECT_EQ(Fast_Fixed(v, p), Printf_Fixed(v, p)) << "%." << p << "f of " << v;
}

TEST(WriteFixed, MatchesPrintfOnRandomValues) {
    std::mt19937_64 random(20261227);
    // Page coordinates and lengths, with mostly short decimals so that ties
    // and near-ties of the printed precision come up often.
    std::uniform_real_distribution<double> page(-2000.0, 2000.0);
    std::uniform_int_distribution<int> cents(-400000, 400000);
    std::uniform_int_distribution<int> precision(0, 6);
    std::uniform_int_distribution<std::uint64_t> any_bits;
    int mismatches = 0;
    for (int i = 0; i < 250000 && mismatches < 10; ++i) {
        double values[] = {page(random), cents(random) / 200.0, cents(random) * 0.0005,
                           std::ldexp(static_cast<double>(cents(random)), -precision(random) - 3)};
        for (double v : values) {
            int p = (i & 1) ? 6 : precision(random);
            std::string fast = Fast_Fixed(v, p), reference = Printf_Fixed(v, p);
            EXPECT_EQ(fast, reference) << "%." << p << "f of " << v;
            mismatches += fast != reference;
        }
    }
    // Any bit pattern, at the default precision.
    for (int i = 0; i < 20000 && mismatches < 10; ++i) {
        std::uint64_t bits = any_bits(random);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        std::string fast = Fast_Fixed(v, 6), reference = Printf_Fixed(v, 6);
        EXPECT_EQ(fast, reference) << std::hexfloat << v;
        mismatches += fast != reference;
    }
}

template <typename... Args> std::string Written(int &count, const char *format, Args... args) {
    char *text = nullptr;
    std::size_t size = 0;
    std::FILE *f = open_memstream(&text, &size);
    count = Print_If_Open(f, format, args...);
    std::fclose(f);
    std::string written(text, size);
    std::free(text);
    return written;
}

template <typename... Args> void Expect_Same_As_Printf(const char *format, Args... args) {
    int n = 0;
    std::string written = Written(n, format, args...);
    std::string reference(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, args...)), '\0');
    std::snprintf(reference.data(), reference.size() + 1, format, args...);
    EXPECT_EQ(written, reference) << format;
    EXPECT_EQ(n, static_cast<int>(reference.size())) << format;
}

// The line writer, in its own formats and in those it leaves to fprintf.
TEST(PrintIfOpen, WritesWhatPrintfWrites) {
    Expect_Same_As_Printf(" 1  %lf %lf %lf %lf\n", 1.0, -0.0, 2.5e-7, 1234.5678905);
    Expect_Same_As_Printf("-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", -2147483647 - 1, 0, 42, 0.1, 29.7,
                          "a%db");
    Expect_Same_As_Printf("%.0lf|%.1f|%.2f|%.12lf|%f|%%|%.99f", 2.5, 0.25, 1.005, 1.0 / 3.0, 1e300, 0.1);
    Expect_Same_As_Printf("%7.2lf|%2d|%.6g|%02x|%.79s|%ld|%.100f", 3.14159, 5, 0.1, 10, "abc", 7L, 0.1);
    Expect_Same_As_Printf("%s%s%lf", std::string(700, 'x').c_str(), std::string(300, 'y').c_str(), -DBL_MAX);
    // Integers at every change of digit count, both signs and both ends.
    Expect_Same_As_Printf("%d %d %d %d %d %d %d %d %d %d %d %d", 0, -1, 9, 10, -99, 100, 999, 1000, 99999,
                          1000000000, 2147483647, -2147483647 - 1);
    // Lines longer than the writer's buffer, numbers at its end.
    Expect_Same_As_Printf("%.99f %.99f %.99f|%s%d", -DBL_MAX, DBL_MAX, 0.1, std::string(1015, 'z').c_str(),
                          -123456);
    // What glibc writes for a null text.
    int n = 0;
    const char *volatile none = nullptr;
    EXPECT_EQ(Written(n, "<%s>", none), "<(null)>");
}

} // namespace
