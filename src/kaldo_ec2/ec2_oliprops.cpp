/*
 * Manages the record of print options and the one heap text it owns, the preliminary remarks.
 * Defaults and copying replace the whole record, freeing the old text first, so a record must
 * start with a null or properly allocated remarks pointer. Writing and reading share one text
 * layout: version, five integers, the drawing scale, eight integers, then the length and
 * characters of the remarks. Both sides must change together.
 */
#include "kaldo_ec2/ec2_oliprops.h"

#include <cstring>

#include "foundation/memhooks.h"
#include "foundation/version.h"
#include "kaldo_ec2/stream_bounds.h"

namespace {

// A remarks text above this length is taken for a damaged file.
constexpr int kRemarksMaxLength = 1 << 20;

// Clearing the pointer makes a second call harmless.
void Free_Remarks(PrintControlOptions *options) {
    if (options->preliminaryRemarks) KVO_FREE(options->preliminaryRemarks);
    options->preliminaryRemarks = nullptr;
}

// The terminator is set here, so callers fill in just the length characters.
char *Alloc_Text(std::size_t length) {
    char *text = static_cast<char *>(KVO_MALLOC(length + 1));
    if (!text) Stop_Out_Of_Memory();
    text[length] = '\0';
    return text;
}

} // namespace

void Set_Print_Control_Defaults(PrintControlOptions *options) {
    if (!options) return;
    // Must come before the reset below, which overwrites the pointer and would leak the text.
    Free_Remarks(options);
    *options = PrintControlOptions{};
    options->printGraphic = 1;
    options->printAdditionalInfo = 0;
    options->printMaterialFactors = 1;
    options->printInputParameters = 1;
    options->printAnnexParameters = 0;
    options->printRegulations = 1;
    options->designForcesSwitch = 1;
    options->printIntermediateResults = 1;
    options->printSketches = 1;
    options->resultMode = kResultModeTabular;
    options->detailSelector = 1;
    options->suppressSectionNumbers = 0;
    options->reservedSwitch = 1;
    options->drawingScale = 0;
    options->preliminaryRemarks = nullptr;
}

void Copy_Print_Control(const PrintControlOptions *source, PrintControlOptions *target) {
    // Copying a record onto itself has to stop here, since setting the defaults would free the
    // text about to be copied.
    if (!target || source == target) return;
    Set_Print_Control_Defaults(target);
    // A null source leaves the target with the defaults.
    if (!source) return;
    *target = *source;
    // The assignment above copied the source's pointer. It is dropped so that two records do not
    // own, and later free, the same text.
    target->preliminaryRemarks = nullptr;
    // An empty text is not copied; the target then holds null.
    if (source->preliminaryRemarks && *source->preliminaryRemarks) {
        const std::size_t length = std::strlen(source->preliminaryRemarks);
        target->preliminaryRemarks = Alloc_Text(length);
        std::memcpy(target->preliminaryRemarks, source->preliminaryRemarks, length);
    }
}

int Write_Print_Control(std::FILE *file, const PrintControlOptions *options) {
    if (!file || !options) return 1;
    const PrintControlOptions &o = *options;
    if (std::fprintf(file, " %d\n", 0) < 0) return 1;
    // The order is that of the file, not of the struct, and must match the two lists in
    // Read_Print_Control. The scale is stored with six decimals.
    if (std::fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d\n", o.printGraphic,
                     o.printAdditionalInfo, o.printMaterialFactors, o.printInputParameters, o.resultMode,
                     o.drawingScale, o.printAnnexParameters, o.printRegulations, o.designForcesSwitch,
                     o.printIntermediateResults, o.printSketches, o.detailSelector, o.suppressSectionNumbers,
                     o.reservedSwitch) < 0)
        return 1;
    // Null and empty remarks are both written as length 0.
    const std::size_t length = o.preliminaryRemarks ? std::strlen(o.preliminaryRemarks) : 0;
    if (std::fprintf(file, " %d", static_cast<int>(length)) < 0) return 1;
    if (length > 0) {
        if (std::fputc(' ', file) == EOF) return 1;
        for (std::size_t i = 0; i < length; ++i) {
            // Blanks are stored as '~' and a '~' of the text as the blank that
            // older files never hold there, so both come back as they were.
            const char c = o.preliminaryRemarks[i] == ' '   ? '~'
                           : o.preliminaryRemarks[i] == '~' ? ' '
                                                            : o.preliminaryRemarks[i];
            if (std::fputc(c, file) == EOF) return 1;
        }
    }
    if (std::fprintf(file, "\n") < 0) return 1;
    return 0;
}

int Read_Print_Control(std::FILE *file, PrintControlOptions *options) {
    if (!file || !options) return 1;
    PrintControlOptions &o = *options;
    int version = 0;
    if (std::fscanf(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, 0, 0)) return 1;
    // The scale stands between the two groups of integers in the file, hence two lists. Values go
    // straight into the record, so a failure midway leaves those already read in place.
    int *firstInts[5] = {&o.printGraphic, &o.printAdditionalInfo, &o.printMaterialFactors,
                         &o.printInputParameters, &o.resultMode};
    for (int *v : firstInts)
        if (std::fscanf(file, "%d", v) != 1) return 1;
    if (std::fscanf(file, "%lf", &o.drawingScale) != 1) return 1;
    int *laterInts[8] = {&o.printAnnexParameters,     &o.printRegulations, &o.designForcesSwitch,
                         &o.printIntermediateResults, &o.printSketches,    &o.detailSelector,
                         &o.suppressSectionNumbers,   &o.reservedSwitch};
    for (int *v : laterInts)
        if (std::fscanf(file, "%d", v) != 1) return 1;
    int length = 0;
    if (std::fscanf(file, "%d", &length) != 1) return 1;
    if (length < 1) return 0;
    // One separating blank and the text must still be in the file.
    if (length > kRemarksMaxLength || !Stream_Can_Hold(file, static_cast<long>(length) + 1, 1)) return 1;
    // The old text is given up only after the length has passed its check. If reading then fails,
    // the remarks are null.
    Free_Remarks(options);
    char *text = Alloc_Text(static_cast<std::size_t>(length));
    // Takes exactly one separating blank. Skipping white space instead would also swallow a
    // leading '~' of the text, which is stored as a blank.
    if (std::fgetc(file) == EOF) {
        KVO_FREE(text);
        return 1;
    }
    for (int i = 0; i < length; ++i) {
        const int c = std::fgetc(file);
        if (c == EOF) {
            // The record does not own the new text yet, so it must be freed here.
            KVO_FREE(text);
            return 1;
        }
        // Undoes the exchange made on writing: "a b~c" is stored as "a~b c" and comes back as "a
        // b~c".
        text[i] = c == '~' ? ' ' : c == ' ' ? '~' : static_cast<char>(c);
    }
    o.preliminaryRemarks = text;
    return 0;
}

int Wrap_Preliminary_Remarks(PrintControlOptions *options) {
    if (!options) return 0;
    return Wrap_Remarks_Text(options->preliminaryRemarks);
}
