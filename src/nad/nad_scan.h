// Whitespace-tolerant number reading for the annex file sections: every read
// is counted, and the first one that fails marks the reader failed and makes
// all later reads no-ops, so a section reader can read row after row and
// test once where its Part wants to stop.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <initializer_list>

namespace kvo::nad {

class SectionScanner {
  public:
    explicit SectionScanner(std::FILE *file) : file_(file) {}
    bool Int(int &value);
    bool Double(double &value);
    // One whitespace-delimited token, bounded by size (the rest is dropped).
    bool Token(char *buffer, int size);
    template <std::size_t N> bool Doubles(double (&values)[N]) {
        for (auto &v : values)
            if (!Double(v)) return false;
        return true;
    }
    bool ok() const { return ok_; }
    void fail() { ok_ = false; }

  private:
    std::FILE *file_;
    bool ok_ = true;
};

// Reads lines of at most size - 1 characters; false at the end of the file.
// A longer line is read on in pieces, as the line readers of the system do.
bool Read_Line(std::FILE *file, char *buffer, int size);

// Fills an array from a list of values, in order.
template <std::size_t N> void Set_Values(double (&target)[N], std::initializer_list<double> values) {
    std::size_t i = 0;
    for (double v : values)
        if (i < N) target[i++] = v;
}

// The annex records compare doubles with the tolerance 0.0001.
inline bool Differ(double a, double b) { return std::fabs(a - b) > 0.0001; }
template <std::size_t N> bool Differ(const double (&a)[N], const double (&b)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (Differ(a[i], b[i])) return true;
    return false;
}

} // namespace kvo::nad
