// Keyword lines, «…» names and text blocks: every reader runs to the end of
// the input, alone and interleaved, as the file readers call them.
#include <cstring>
#include <string>

#include "foundation/quoted.h"
#include "fuzz_support.h"

namespace {

// Each reader by itself until the stream ends (bounded: a reader that stops
// consuming must not loop for ever).
void Each_Reader_Alone(const std::uint8_t *data, std::size_t size) {
    constexpr int kSteps = 4096;
    char buffer[512];
    for (int reader = 0; reader < 7; ++reader) {
        std::FILE *f = kvo::fuzz::Stream_Of(data, size);
        if (f == nullptr) return;
        for (int step = 0; step < kSteps && !std::feof(f); ++step) {
            switch (reader) {
            case 0:
                Read_Guillemet_String_255(f, buffer);
                break;
            case 1:
                Read_Guillemet_String_100(f, buffer);
                break;
            case 2:
                Read_Delimited_String(f, buffer, 41, '(', ')');
                break;
            case 3:
                Read_Line_Bounded(f, buffer, 64);
                break;
            case 4:
                if (Read_Line_Without_Break(buffer, 33, f) == nullptr) step = kSteps;
                break;
            case 5: {
                char *text = Read_Text_Block(f);
                if (text != nullptr) {
                    if (std::strlen(text) > kTextBlockMaxLength) __builtin_trap();
                    Free_Text(text);
                } else if (Skip_Rest_of_Line(f) == EOF) {
                    step = kSteps;
                }
                break;
            }
            case 6:
                Skip_White_Space(f);
                break;
            }
        }
        std::fclose(f);
    }
}

// The first line names a keyword; the whole input is searched for it.
void Keywords(const std::uint8_t *data, std::size_t size) {
    std::string keyword(reinterpret_cast<const char *>(data), size);
    keyword = keyword.substr(0, keyword.find('\n')).substr(0, 120);
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) return;
    int value = 0;
    Seek_Keyword_Line_Value(keyword.c_str(), f, &value);
    Seek_Keyword_Line_Value("ACTIV_NADNAME", f, &value);
    for (int i = 0; i < 64 && Seek_Keyword_Line(f, keyword.c_str(), i == 0); ++i) {
    }
    Seek_Keyword_Line(f, "TXB", 1);
    std::fclose(f);
}

// Readers in the order the input's own bytes pick, on one stream.
void Interleaved(const std::uint8_t *data, std::size_t size) {
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) return;
    char buffer[512];
    for (std::size_t i = 0; i < 2048 && !std::feof(f); ++i) {
        switch (data[i % size] % 6) {
        case 0:
            Read_Guillemet_String_255(f, buffer);
            break;
        case 1:
            Read_Guillemet_String_100(f, buffer);
            break;
        case 2:
            Free_Text(Read_Text_Block(f));
            break;
        case 3:
            Read_Delimited_String(f, buffer, 8, 0xAE, 0xAF);
            break;
        case 4:
            Read_Line_Bounded(f, buffer, 2);
            break;
        case 5:
            Skip_Rest_of_Line(f);
            break;
        }
    }
    std::fclose(f);
}

// A text block gives back the text it was written from (line breaks
// included); the trimming helpers keep to their sizes.
void Text_Block_Round_Trip(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    for (char &c : text)
        if (c == '\0' || c == kTextBlockLineBreak || static_cast<unsigned char>(c) == kGuillemetOpen ||
            static_cast<unsigned char>(c) == kGuillemetClose)
            c = 'x';
    char *file = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&file, &length);
    if (out == nullptr) return;
    Write_Text_Block(out, text.c_str());
    std::fclose(out);
    std::FILE *in = fmemopen(file, length, "r");
    char *back = in != nullptr ? Read_Text_Block(in) : nullptr;
    if (in != nullptr) std::fclose(in);
    if (in != nullptr && (back == nullptr ? !text.empty() : text != back)) __builtin_trap();
    Free_Text(back);
    std::free(file);

    char trimmed[64];
    if (Copy_Text_Trimmed(text.c_str(), trimmed, sizeof trimmed, 4) > 63) __builtin_trap();
    Trim_White_Space(text.data(), 3);
    Free_Text(Dup_Text_Block(text.c_str(), static_cast<int>(text.size() / 2)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    Each_Reader_Alone(data, size);
    if (size == 0) return 0;
    Keywords(data, size);
    Interleaved(data, size);
    Text_Block_Round_Trip(data, size);
    return 0;
}
