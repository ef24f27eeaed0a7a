// ASCII control-word files: the design-force import (section 'S', two
// numbers and a name a row) and the column reader, on buffers of exactly
// the size the caller gives, so a write past them shows.
#include <vector>

#include "foundation/asciifile.h"
#include "fuzz_support.h"

namespace {

// The corbel program's call, with a small row limit so that the cut is reached.
constexpr int kNameSize = 41;

struct ImportBuffers {
    explicit ImportBuffers(int maxRows)
        : values(static_cast<std::size_t>(2 * maxRows)), names(static_cast<std::size_t>(kNameSize * maxRows)) {}
    std::vector<double> values;
    std::vector<char> names;
};

void Design_Force_Import(const std::uint8_t *data, std::size_t size, int maxRows, ImportBuffers &buffers) {
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) return;
    std::vector<double> &values = buffers.values;
    std::vector<char> &names = buffers.names;
    int rows = -1;
    const int result =
        Read_Control_Word_Section(f, values.data(), 2, 2, 2 * maxRows, names.data(), kNameSize, 'S', &rows);
    // A refused row leaves the rows before it counted, none of them taken as the refused one.
    if (rows < 0 || rows > maxRows) __builtin_trap();
    if (result != kSectionRowRefused && (result == kSectionNoRows) != (rows == 0)) __builtin_trap();
    if (result == kSectionRowRefused && Get_Control_Word_Refusal().row != rows + 1) __builtin_trap();
    // A second section read from where the first one left the stream.
    Read_Control_Word_Section(f, values.data(), 2, 2, 2 * maxRows, nullptr, 0, 'T', &rows);
    std::fclose(f);
}

// Wider rows with a stride above n and every section letter the input names.
void Wide_Rows(const std::uint8_t *data, std::size_t size) {
    const int n = 1 + data[0] % kControlWordMaxNumbers;
    const int stride = n + data[size - 1] % 3;
    constexpr int kRows = 7;
    std::vector<double> values(static_cast<std::size_t>(stride * kRows));
    std::vector<char> names(static_cast<std::size_t>(5 * kRows));
    for (int letter : {int{'S'}, int{'B'}, int{'E'}, static_cast<int>(data[size / 2])}) {
        std::FILE *f = kvo::fuzz::Stream_Of(data, size);
        if (f == nullptr) return;
        int rows = 0;
        Read_Control_Word_Section(f, values.data(), n, stride, stride * kRows, names.data(), 5, letter,
                                  &rows);
        if (rows > kRows) __builtin_trap();
        std::fclose(f);
    }
}

void Columns(const std::uint8_t *data, std::size_t size) {
    constexpr int kRows = 9;
    for (int k = 1; k <= 3; ++k) {
        std::FILE *f = kvo::fuzz::Stream_Of(data, size);
        if (f == nullptr) return;
        std::vector<double> x(kRows), y(kRows), z(kRows);
        int rows = 0;
        Read_Control_Word_Columns(f, x.data(), y.data(), z.data(), k, &rows, kRows, 'B');
        if (rows > kRows) __builtin_trap();
        std::fclose(f);
    }
}

void Padded_Lines(const std::uint8_t *data, std::size_t size) {
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) return;
    for (int i = 0; i < 512 && !std::feof(f); ++i)
        Read_Padded_Line(f, i % 2 == 0 ? 300 : 17);
    std::fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    // The program's 10,000-row buffers are made once: allocating and clearing 0.6 MB an input took
    // most of the target's time. A write past them still lands beyond their end.
    static ImportBuffers programRows(10000);
    ImportBuffers fewRows(3);
    Design_Force_Import(data, size, 10000, programRows);
    Design_Force_Import(data, size, 3, fewRows);
    if (size == 0) return 0;
    Wide_Rows(data, size);
    Columns(data, size);
    Padded_Lines(data, size);
    return 0;
}
