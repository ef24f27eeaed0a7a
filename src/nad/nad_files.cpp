// Annex files: writing, reading by section keyword, and loading into a record.
#include "nad/nad_files.h"

#include "foundation/files.h"
#include "foundation/quoted.h"
#include "foundation/stdio_table.h"
#include "host/base/cp850.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "nad/nad_ec0_table.h"
#include "nad/nad_ec2_file.h"
#include "nad/nad_ec2_table.h"
#include "nad/nad_ec3_table.h"
#include "nad/nad_ec5_table.h"
#include "nad/nad_ec6_ec9_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string loadProblem;

AnnexRecord germanEC2Scratch;
bool germanEC2ScratchLoaded = false;

// A plausible range of a group of factors of one section, with the reason
// the user is told when a value lies outside it.
struct FactorRange {
    std::string name;
    std::vector<double> values;
    double low, high;
    bool lowOpen;          // low itself is outside
    int decimals;          // the print shows this many decimals, so a value holds no more; -1: any
    const char *reason;    // CP850
    bool orNought = false; // 0 is allowed too: the action does not act in that situation
};

// Count cells from first, stride apart (a column of a table of rows).
std::vector<double> Cells(const double *first, std::size_t count, std::size_t stride = 1) {
    std::vector<double> cells;
    for (std::size_t i = 0; i < count; ++i)
        cells.push_back(first[i * stride]);
    return cells;
}

bool Has_At_Most_Decimals(double v, int decimals) {
    if (decimals < 0) return true;
    const double scaled = v * std::pow(10.0, decimals);
    return std::fabs(scaled - std::round(scaled)) < 1e-6;
}

// The first value outside its range, as the text of the load problem; empty
// when every value is plausible.
std::string First_Implausible_Value(const char *section, const std::vector<FactorRange> &ranges) {
    for (const FactorRange &g : ranges)
        for (double v : g.values) {
            const bool below = g.lowOpen ? !(v > g.low) : !(v >= g.low);
            const bool inRange = !below && v <= g.high && Has_At_Most_Decimals(v, g.decimals);
            if (std::isfinite(v) && (inRange || (g.orNought && v == 0.0))) continue;
            char text[700];
            std::snprintf(text, sizeof text, "unzulässiger Wert %s = %.10g im Abschnitt #%s (%s)"_cp,
                          g.name.c_str(), v, section, g.reason);
            return text;
        }
    return {};
}

// A partial factor of a material: 1.0 to 3.0 with two decimals. Below 1.0 the
// design strength would exceed the characteristic one; above 3.0 is a slip
// of the keyboard (15 for 1.5); the report prints two decimals.
const char *const kPartialFactorReason =
    "1,0 bis 3,0, zwei Nachkommastellen wie im Bericht: unter 1,0 läge der Bemessungswert über dem "_cp
    "charakteristischen"_cp;
const char *const kReductionReason =
    "der Beiwert mindert eine Festigkeit und liegt in (0; 1]: über 1 läge der Bemessungswert über f_ck/gamma_c"_cp;

// The first value of the EC2 section outside its plausible range. A design
// on such a value would divide by nought, design a resistance far too large
// or print a factor it did not use.
std::string Find_Implausible_EC2_Value(const AnnexRecordEC2 &r) {
    // The groups of the table in their order, each with its rows' values.
    std::vector<FactorRange> ranges;
    for (int g = 1; g < static_cast<int>(kvo::nad::EC2Range::Count); ++g) {
        const kvo::nad::EC2RangeSpec &spec = kvo::nad::EC2_Range(static_cast<kvo::nad::EC2Range>(g));
        FactorRange range{spec.name, {}, spec.low, spec.high, spec.lowOpen, -1, spec.reason};
        for (const kvo::nad::EC2Parameter &p : kvo::nad::EC2_Parameters()) {
            if (static_cast<int>(p.range) != g) continue;
            if (spec.printedDecimals) range.decimals = p.decimals;
            for (double v : Values(p, r))
                range.values.push_back(v);
        }
        ranges.push_back(std::move(range));
    }
    if (std::string text = First_Implausible_Value("EC2", ranges); !text.empty()) return text;
    if (r.cotThetaMin > r.cotThetaMax || r.cotThetaMinBridge > r.cotThetaMaxBridge)
        return "unzulässige Grenzen von cot theta im Abschnitt #EC2 (die untere liegt über der oberen)"_cp;
    return {};
}

// EN 1990: partial factors of actions and combination factors, the groups
// of the table's rows by column: the factors by situation, the combination
// factors by rank and column, then the marked cells. The section writes two
// decimals, and the print shows them.
std::string Find_Implausible_EC0_Value(const AnnexRecordEC0 &r) {
    using kvo::nad::EC0_Parameters;
    using kvo::nad::EC0Parameter;
    const auto group = [&](const EC0Parameter &p, int c, std::string name, std::vector<double> values) {
        const kvo::nad::EC0RangeSpec &spec = kvo::nad::EC0_Range(p.ranges[c]);
        return FactorRange{std::move(name), std::move(values), spec.low,    spec.high,
                           false,           p.decimals,        spec.reason, spec.orNought};
    };
    // A column's cells but the marked ones.
    const auto column = [&](const EC0Parameter &p, int s, int c) {
        std::vector<double> values;
        for (int i = 0; i < p.rows; ++i)
            if (Mark_At(p, i, c) == nullptr) values.push_back(Cell(p, r, s, i, c));
        return values;
    };
    std::vector<FactorRange> ranges;
    for (int s = 0; s < 4; ++s)
        for (const EC0Parameter &p : EC0_Parameters()) {
            if (p.slices == 1) continue;
            const std::string where =
                std::string(" (") + p.family + ", " + kvo::nad::EC0_Situation_Name(s) + ")";
            for (int c = 0; c < p.columns; ++c)
                ranges.push_back(group(p, c, p.rangeNames[c] + where, column(p, s, c)));
        }
    int lastRank = 0, widest = 0;
    for (const EC0Parameter &p : EC0_Parameters())
        lastRank = std::max(lastRank, p.checkRank), widest = std::max(widest, p.firstColumn + p.columns);
    for (int rank = 0; rank <= lastRank; ++rank)
        for (int matrixColumn = 0; matrixColumn < widest; ++matrixColumn)
            for (const EC0Parameter &p : EC0_Parameters()) {
                const int c = matrixColumn - p.firstColumn;
                if (p.slices != 1 || p.checkRank != rank || c < 0 || c >= p.columns) continue;
                ranges.push_back(group(p, c, p.rangeNames[c], column(p, 0, c)));
            }
    // The marked cells print as "a" and stand for psi_1 by the number of tracks: they keep their marks.
    for (const EC0Parameter &p : EC0_Parameters())
        for (int m = 0; m < p.markCount; ++m) {
            const kvo::nad::EC0Mark &mark = p.marks[m];
            ranges.push_back({mark.name,
                              {Cell(p, r, 0, mark.row, mark.column)},
                              mark.mark,
                              mark.mark,
                              false,
                              p.decimals,
                              mark.reason});
        }
    if (std::string text = First_Implausible_Value("EC0", ranges); !text.empty()) return text;
    // A favourable factor above the unfavourable one of its kind turns the two cases round.
    for (int s = 0; s < 4; ++s)
        for (const EC0Parameter &p : EC0_Parameters())
            for (int kind = 0; kind < p.rows && p.slices > 1; ++kind) {
                const double sup = Cell(p, r, s, kind, 0), inf = Cell(p, r, s, kind, 1);
                if (inf <= sup) continue;
                char text[400];
                std::snprintf(
                    text, sizeof text,
                    "unzulässige Teilsicherheitsbeiwerte gamma_F,sup = %.10g, gamma_F,inf = %.10g (%s, "_cp
                    "%s, Einwirkung %d) im Abschnitt #EC0 (der günstige Wert liegt über dem "_cp
                    "ungünstigen)"_cp,
                    sup, inf, p.family, kvo::nad::EC0_Situation_Name(s), kind + 1);
                return text;
            }
    return {};
}

// EN 1993: steel. The groups of the table in their order, each with its
// rows' values; a value its switch leaves unused is not checked.
std::string Find_Implausible_EC3_Value(const AnnexRecordEC3 &r) {
    std::vector<FactorRange> ranges;
    for (int g = 1; g < static_cast<int>(kvo::nad::EC3Range::Count); ++g) {
        const kvo::nad::EC3RangeSpec &spec = kvo::nad::EC3_Range(static_cast<kvo::nad::EC3Range>(g));
        FactorRange range{spec.name, {}, spec.low, spec.high, spec.lowOpen, -1, spec.reason};
        for (const kvo::nad::EC3Parameter &p : kvo::nad::EC3_Parameters()) {
            if (static_cast<int>(p.range) != g) continue;
            range.decimals = p.decimals;
            if (p.checkedWhen != nullptr && !p.checkedWhen(r)) continue;
            for (double v : Values(p, r))
                range.values.push_back(v);
        }
        ranges.push_back(std::move(range));
    }
    return First_Implausible_Value("EC3", ranges);
}

// EN 1995: timber. The table's factors in its order, a group each; the
// section writes and the print shows two decimals, the deflection limits as
// whole denominators.
std::string Find_Implausible_EC5_Value(const AnnexRecordEC5 &r) {
    std::vector<FactorRange> ranges;
    for (const kvo::nad::EC5Parameter &p : kvo::nad::EC5_Parameters()) {
        if (p.range == kvo::nad::EC5Range::None) continue;
        const kvo::nad::EC5RangeSpec &spec = kvo::nad::EC5_Range(p.range);
        const double *first = p.doubles(const_cast<AnnexRecordEC5 &>(r));
        ranges.push_back({p.rangeName, Cells(first, static_cast<std::size_t>(p.count)), spec.low, spec.high,
                          spec.lowOpen, p.decimals,
                          spec.reason != nullptr ? spec.reason : kPartialFactorReason});
    }
    return First_Implausible_Value("EC5", ranges);
}

// The rows of a factor table in the order of its check, a group each.
template <class Record>
std::string First_Implausible_Factor(const char *section,
                                     const std::vector<kvo::nad::FactorRow<Record>> &rows, const Record &r) {
    std::vector<FactorRange> ranges;
    for (const kvo::nad::FactorRow<Record> *row : kvo::nad::Rows_In_Check_Order(rows)) {
        ranges.push_back({row->rangeName,
                          {Value(*row, r)},
                          row->low,
                          row->high,
                          false,
                          2,
                          row->reason != nullptr ? row->reason : kPartialFactorReason});
    }
    return First_Implausible_Value(section, ranges);
}

// EN 1996 (masonry) and EN 1999 (aluminium): the prints show two decimals.
std::string Find_Implausible_EC6_Value(const AnnexRecordEC6 &r) {
    return First_Implausible_Factor("EC6", kvo::nad::EC6_Parameters(), r);
}

std::string Find_Implausible_EC9_Value(const AnnexRecordEC9 &r) {
    return First_Implausible_Factor("EC9", kvo::nad::EC9_Parameters(), r);
}

// The first implausible value of every section the annex file holds, in the
// order of the file.
std::string Find_Implausible_Annex_Value(const AnnexRecord &a) {
    for (std::string text : {Find_Implausible_EC0_Value(a.ec0), Find_Implausible_EC2_Value(a.ec2),
                             Find_Implausible_EC3_Value(a.ec3), Find_Implausible_EC5_Value(a.ec5),
                             Find_Implausible_EC6_Value(a.ec6), Find_Implausible_EC9_Value(a.ec9)})
        if (!text.empty()) return text;
    return {};
}

// True when a value of the EC2 section is not a finite number. The section's
// own writer lists every value it carries, so none can be missed here.
bool EC2_Section_Holds_Non_Finite(const AnnexRecordEC2 &r) {
    char *text = nullptr;
    std::size_t length = 0;
    std::FILE *memory = open_memstream(&text, &length);
    if (memory == nullptr) return true;
    Write_EC2_Annex_Section(memory, &r);
    std::fclose(memory);
    bool found = false;
    for (char *p = text; p != nullptr && *p != '\0' && !found; ++p) {
        const bool start = p == text || p[-1] == ' ' || p[-1] == '\n' || p[-1] == '-';
        found = start && (std::strncmp(p, "nan", 3) == 0 || std::strncmp(p, "inf", 3) == 0);
    }
    std::free(text);
    return found;
}

} // namespace

std::string Check_EC2_Annex_Plausibility(const AnnexRecordEC2 *record) {
    return record != nullptr ? Find_Implausible_EC2_Value(*record) : std::string();
}

std::string Check_Annex_Plausibility(const AnnexRecord *annex) {
    return annex != nullptr ? Find_Implausible_Annex_Value(*annex) : std::string();
}

std::string Annex_File_Path(int fileNumber, const char *fileName) {
    char path[600];
    if (fileNumber <= 0) {
        const char *data = KVOGetEnv("DATA");
        if (data == nullptr || fileName == nullptr) return {};
        std::snprintf(path, sizeof path, "%s\\NAD\\%s.NAD", data, fileName);
    } else {
        const char *dram = KVOGetEnv("DRAM");
        if (dram == nullptr) return {};
        std::snprintf(path, sizeof path, "%s\\NADS\\%d.NAD", dram, fileNumber);
    }
    return path;
}

namespace {

// The header name of the annex file at a mapped path, empty when it has none.
std::string Read_Header_Name(const std::string &mappedPath) {
    std::FILE *f = Open_Bounded_Unmapped_Input_File(mappedPath, kBoundAnnexFile, "r");
    if (f == nullptr) return {};
    int version = 0, flag = 0;
    char name[100] = "";
    if (std::fscanf(f, "NAD/Version %d", &version) != 1 || std::fscanf(f, " %d", &flag) != 1 ||
        Read_Guillemet_String_100(f, name) < 0)
        name[0] = '\0';
    std::fclose(f);
    name[std::strcspn(name, "\r\n")] = '\0';
    return name;
}

int Write_Annex_File_Named(std::FILE *f, const AnnexRecord *a, const char *headerName) {
    if (f == nullptr || a == nullptr) return 1;
    // Here and in the sections: the bytes of fprintf through the line writer,
    // which spares glibc's general format engine the hundreds of numbers of a file.
    Print_If_Open(f, "NAD/Version 1\n\n");
    Print_If_Open(f, " %d ", a->flagIndex);
    // A line break in the name would put section lines into the header.
    const char *given = headerName != nullptr ? headerName : a->name;
    char name[100];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(std::strcspn(given, "\r\n")), given);
    Write_Guillemet_String(f, name);
    Print_If_Open(f, " %d\n", a->naDeSwitch);
    std::fputs("\n\n#EC0\n", f);
    Write_EC0_Annex_Section(f, &a->ec0);
    std::fputs("\n\n#EC2\n", f);
    Write_EC2_Annex_Section(f, &a->ec2);
    std::fputs("\n\n#EC3\n", f);
    Write_EC3_Annex_Section(f, &a->ec3);
    std::fputs("\n\n#EC5\n", f);
    Write_EC5_Annex_Section(f, &a->ec5);
    std::fputs("\n\n#EC6\n", f);
    Write_EC6_Annex_Section(f, &a->ec6);
    std::fputs("\n\n#EC9\n", f);
    Write_EC9_Annex_Section(f, &a->ec9);
    return std::fflush(f) != 0 || std::ferror(f) != 0 ? 1 : 0;
}

// Writes the annex over the file at path; the header keeps the name the file
// has when the record holds that name cut to its field, so that a save never
// renames an annex (the list and the positions know it by the whole name).
// The path is mapped already: the header is read from and the replacement
// written to the file looked up once.
int Replace_Annex_File_Keeping_Name(const std::string &mapped, const AnnexRecord *annex) {
    if (annex == nullptr) return 1;
    const std::string existing = Read_Header_Name(mapped);
    const bool cut = existing.size() >= sizeof annex->name &&
                     existing.compare(0, sizeof annex->name - 1, annex->name) == 0 &&
                     std::strlen(annex->name) == sizeof annex->name - 1;
    ReplacementFile file;
    if (Begin_Unmapped_Replacement_File(&file, mapped, "w") == nullptr) return 1;
    if (Write_Annex_File_Named(file.stream, annex, cut ? existing.c_str() : nullptr) != 0) {
        Abandon_Replacement_File(&file);
        return 1;
    }
    return Commit_Replacement_File(&file);
}

} // namespace

int Write_Annex_File(std::FILE *f, const AnnexRecord *a) { return Write_Annex_File_Named(f, a, nullptr); }

int Read_Annex_File(std::FILE *f, AnnexRecord *a, int *ec2Status) {
    if (ec2Status != nullptr) *ec2Status = -1;
    if (f == nullptr || a == nullptr) return 0;
    std::rewind(f);
    int version = 0;
    if (std::fscanf(f, "NAD/Version %d", &version) != 1) return 0;
    int flag = a->flagIndex;
    if (std::fscanf(f, " %d", &flag) == 1) a->flagIndex = flag;
    char name[100];
    Read_Guillemet_String_100(f, name);
    // The name stands on the header line: a « left open does not take the
    // lines below into it. The field holds 27 characters; a longer name is cut.
    name[std::strcspn(name, "\r\n")] = '\0';
    std::memset(a->name, 0, sizeof a->name);
    std::memcpy(a->name, name, std::min(std::strlen(name), sizeof a->name - 1));
    int naDe = a->naDeSwitch;
    if (std::fscanf(f, "%d", &naDe) == 1) a->naDeSwitch = naDe;

    if (Seek_Keyword_Line_Value("#EC0", f, nullptr)) Read_EC0_Annex_Section(f, &a->ec0, 1);
    if (Seek_Keyword_Line_Value("#EC2", f, nullptr)) {
        const int status = Read_EC2_Annex_Section(f, &a->ec2);
        if (ec2Status != nullptr) *ec2Status = status == 0 ? 0 : 1;
    }
    if (Seek_Keyword_Line_Value("#EC3", f, nullptr)) Read_EC3_Annex_Section(f, &a->ec3, 1);
    if (Seek_Keyword_Line_Value("#EC5", f, nullptr)) Read_EC5_Annex_Section(f, &a->ec5, 1);
    if (Seek_Keyword_Line_Value("#EC6", f, nullptr)) Read_EC6_Annex_Section(f, &a->ec6);
    if (Seek_Keyword_Line_Value("#EC9", f, nullptr)) Read_EC9_Annex_Section(f, &a->ec9);
    return 1;
}

const char *Get_Annex_Load_Problem() { return loadProblem.c_str(); }

namespace {
AnnexLoader annexLoader = nullptr;
} // namespace

void Set_Annex_Loader(AnnexLoader loader) { annexLoader = loader; }

int Load_Annex(int fileNumber, const char *fileName, AnnexRecord *a) {
    loadProblem.clear();
    if (annexLoader != nullptr) return annexLoader(fileNumber, fileName, a);
    if (a == nullptr) return 0;
    const std::string path = Annex_File_Path(fileNumber, fileName);
    if (path.empty()) {
        loadProblem = fileNumber > 0 ? "DRAM ist nicht gesetzt" : "DATA ist nicht gesetzt";
        return 0;
    }
    InputFileProblem problem = InputFileProblem::None;
    std::FILE *f = Open_Bounded_Input_File(path.c_str(), kBoundAnnexFile, "r", &problem);
    if (f == nullptr) {
        loadProblem = std::string(Get_Input_File_Problem_Text(problem)) + ": " + path;
        return 0;
    }
    int ec2Status = -1;
    if (Read_Annex_File(f, a, &ec2Status) == 0) {
        std::fclose(f);
        loadProblem = "keine NAD-Datei: " + path;
        return 0;
    }
    a->userDefined = fileNumber > 0 ? 1 : 0;
    Load_EC1_Annex_Tables(fileNumber, a->name, &a->ec1);
    Apply_EC1_Variant(&a->ec1, a->naDeSwitch);
    // The switch of the header overrides whatever a section body carries.
    Set_EC2_Annex_Switch(&a->ec2, a->naDeSwitch);
    Set_EC3_Annex_Switch(&a->ec3, a->naDeSwitch);
    Set_EC5_Annex_Switch(&a->ec5, a->naDeSwitch);
    Set_EC6_Annex_Switch(&a->ec6, a->naDeSwitch);
    Set_EC9_Annex_Switch(&a->ec9, a->naDeSwitch);
    std::fclose(f);
    if (ec2Status == -1) loadProblem = "kein Abschnitt #EC2: " + path;
    if (ec2Status == 1) loadProblem = std::string("Abschnitt #EC2 unvollständig: "_cp) + path;
    if (ec2Status != 0) return 0;
    if (const std::string implausible = Find_Implausible_Annex_Value(*a); !implausible.empty()) {
        loadProblem = implausible + ": " + path;
        return 0;
    }
    if (EC2_Section_Holds_Non_Finite(a->ec2)) {
        loadProblem = std::string("Wert ohne endliche Zahl im Abschnitt #EC2: ") + path;
        return 0;
    }
    return 1;
}

int Write_Annex_File_Replacing(const char *path, const AnnexRecord *annex) {
    if (path == nullptr || annex == nullptr) return 1;
    return Replace_Annex_File_Keeping_Name(Map_Host_Path(path), annex);
}

int Write_Unmapped_Annex_File_Replacing(const std::string &path, const AnnexRecord *annex) {
    return Replace_Annex_File_Keeping_Name(path, annex);
}

int Save_User_Annex(int fileNumber, const AnnexRecord *annex) {
    const std::string path = fileNumber >= 1 ? Annex_File_Path(fileNumber, nullptr) : std::string();
    if (path.empty()) return annex == nullptr ? -1 : 1;
    if (annex == nullptr) return std::remove(Map_Host_Path(path.c_str()).c_str()) == 0 ? 0 : -1;
    return Write_Annex_File_Replacing(path.c_str(), annex);
}

void Get_German_EC2_Annex(AnnexRecordEC2 *record) {
    if (record == nullptr) return;
    if (!germanEC2ScratchLoaded) {
        Set_EC2_Annex_Defaults(&germanEC2Scratch.ec2);
        // A file refused for an implausible factor lends none of its values: the EC values stand.
        if (Load_Annex(0, "Deutschland", &germanEC2Scratch) != 1 &&
            (!Find_Implausible_EC2_Value(germanEC2Scratch.ec2).empty() ||
             EC2_Section_Holds_Non_Finite(germanEC2Scratch.ec2)))
            Set_EC2_Annex_Defaults(&germanEC2Scratch.ec2);
        germanEC2ScratchLoaded = true; // never tried again in this run
    }
    Copy_EC2_Annex_Record(record, &germanEC2Scratch.ec2);
}

void Reset_German_EC2_Scratch() {
    germanEC2ScratchLoaded = false;
    germanEC2Scratch = AnnexRecord{};
}
