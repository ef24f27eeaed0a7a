// Annex files: writing, reading by section keyword, and loading into a record.
#include "nad/nad_files.h"

#include "foundation/files.h"
#include "foundation/quoted.h"
#include "host/cp850.h"
#include "host/env.h"
#include "host/paths.h"
#include "nad/nad_ec2_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

namespace {

std::string loadProblem;

AnnexRecord germanEC2Scratch;
bool germanEC2ScratchLoaded = false;

// A plausible range of a group of factors of the EC2 section, with the
// reason the user is told when a value lies outside it.
struct FactorRange {
    const char *name;
    std::initializer_list<double> values;
    double low, high;
    bool lowOpen;       // low itself is outside
    bool twoDecimals;   // the report prints the factor with two decimals
    const char *reason; // CP850
};

const char *const kPartialFactorReason =
    "Teilsicherheitsbeiwerte liegen zwischen 1,0 und 3,0 mit zwei Nachkommastellen: unter 1,0 läge der "_cp
    "Bemessungswert über dem charakteristischen Wert, und der Bericht druckt den Beiwert, mit dem bemessen "_cp
    "wird"_cp;
const char *const kReductionReason =
    "der Beiwert mindert eine Festigkeit und liegt in (0; 1]: über 1 läge der Bemessungswert über f_ck/gamma_c"_cp;

// The first value of the EC2 section outside its plausible range, as the
// text of the load problem; empty when every value is plausible. A design
// on such a value would divide by nought, design a resistance far too large
// or print a factor it did not use.
std::string Find_Implausible_EC2_Value(const AnnexRecordEC2 &r) {
    const FactorRange ranges[] = {
        {"gamma_c",
         {r.gammaC[0], r.gammaC[1], r.gammaC[2], r.gammaC[3], r.gammaCSls},
         1.0,
         3.0,
         false,
         true,
         kPartialFactorReason},
        {"gamma_s",
         {r.gammaS[0], r.gammaS[1], r.gammaS[2], r.gammaS[3], r.gammaSSls},
         1.0,
         3.0,
         false,
         true,
         kPartialFactorReason},
        {"gamma_c (EN 1992-2)",
         {r.gammaCBridge[0], r.gammaCBridge[1], r.gammaCBridge[2], r.gammaCBridge[3]},
         1.0,
         3.0,
         false,
         true,
         kPartialFactorReason},
        {"gamma_s (EN 1992-2)",
         {r.gammaSBridge[0], r.gammaSBridge[1], r.gammaSBridge[2], r.gammaSBridge[3]},
         1.0,
         3.0,
         false,
         true,
         kPartialFactorReason},
        {"gamma_F,fat", {r.gammaFFat}, 1.0, 3.0, false, true, kPartialFactorReason},
        {"gamma_CE", {r.gammaCE}, 1.0, 3.0, false, true, kPartialFactorReason},
        {"gamma_M,fi", {r.gammaMFi}, 1.0, 3.0, false, true, kPartialFactorReason},
        {"alpha_cc", {r.alphaCc, r.alphaCcBridge}, 0.0, 1.0, true, false, kReductionReason},
        {"alpha_ct", {r.alphaCt, r.alphaCtBridge}, 0.0, 1.0, true, false, kReductionReason},
        {"alpha_cc,pl", {r.alphaCcPl}, 0.0, 1.0, true, false, kReductionReason},
        {"alpha_ct,pl", {r.alphaCtPl}, 0.0, 1.0, true, false, kReductionReason},
        {"alpha_lcc", {r.alphaLcc}, 0.0, 1.0, true, false, kReductionReason},
        {"alpha_lct", {r.alphaLct}, 0.0, 1.0, true, false, kReductionReason},
        {"k_1 (6.8.7)",
         {r.k1Fatigue, r.k1FatigueBridge},
         0.0,
         1.0,
         true,
         false,
         "die Grenze der Druckspannung unter Ermüdung ist ein Teil von f_cd und liegt in (0; 1]"_cp},
        {"nu (6.2.2)", {r.nuShear}, 0.0, 1.0, true, false, kReductionReason},
        {"nu_1", {r.nu1, r.nu1Bridge}, 0.0, 1.0, true, false, kReductionReason},
        {"C_Rd,c",
         {r.cRdC, r.cRdCBridge},
         0.0,
         0.5,
         true,
         false,
         "C_Rd,c liegt in (0; 0,5]: empfohlen sind 0,18, die nationalen Anhänge nehmen 0,15 bis 0,18"_cp},
        {"k_1 (6.2.2)",
         {r.k1Shear, r.k1ShearBridge},
         0.0,
         0.5,
         true,
         false,
         "k_1 liegt in (0; 0,5]: empfohlen ist 0,15"},
        {"alpha_cw",
         {r.alphaCw, r.alphaCwBridge},
         0.0,
         1.25,
         true,
         false,
         "alpha_cw liegt in (0; 1,25]: 1,0 ohne Vorspannung, höchstens 1,25 mit ihr"_cp},
        {"cot theta",
         {r.cotThetaMin, r.cotThetaMax, r.cotThetaMinBridge, r.cotThetaMaxBridge},
         1.0,
         3.0,
         false,
         false,
         "die Grenzen von cot theta liegen zwischen 1,0 (45 Grad) und 3,0"},
    };
    for (const FactorRange &g : ranges)
        for (double v : g.values) {
            const bool below = g.lowOpen ? !(v > g.low) : !(v >= g.low);
            const bool inside = std::isfinite(v) && !below && v <= g.high;
            const bool whole = !g.twoDecimals || std::fabs(v * 100.0 - std::round(v * 100.0)) < 1e-6;
            if (inside && whole) continue;
            char text[600];
            std::snprintf(text, sizeof text, "unzulässiger Wert %s = %g im Abschnitt #EC2 (%s)"_cp, g.name, v,
                          g.reason);
            return text;
        }
    if (r.cotThetaMin > r.cotThetaMax || r.cotThetaMinBridge > r.cotThetaMaxBridge)
        return "unzulässige Grenzen von cot theta im Abschnitt #EC2 (die untere liegt über der oberen)"_cp;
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

// The header name of an annex file, empty when it has none.
std::string Read_Header_Name(const std::string &path) {
    std::FILE *f = Open_Bounded_Input_File(path.c_str(), kBoundAnnexFile, "r");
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
    std::fprintf(f, "NAD/Version 1\n\n");
    std::fprintf(f, " %d ", a->flagIndex);
    // A line break in the name would put section lines into the header.
    const char *given = headerName != nullptr ? headerName : a->name;
    char name[100];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(std::strcspn(given, "\r\n")), given);
    Write_Guillemet_String(f, name);
    std::fprintf(f, " %d\n", a->naDeSwitch);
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
int Replace_Annex_File_Keeping_Name(const char *path, const AnnexRecord *annex) {
    if (path == nullptr || annex == nullptr) return 1;
    const std::string existing = Read_Header_Name(Map_Host_Path(path));
    const bool cut = existing.size() >= sizeof annex->name &&
                     existing.compare(0, sizeof annex->name - 1, annex->name) == 0 &&
                     std::strlen(annex->name) == sizeof annex->name - 1;
    ReplacementFile file;
    if (Begin_Replacement_File(&file, path, "w") == nullptr) return 1;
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

int Load_Annex(int fileNumber, const char *fileName, AnnexRecord *a) {
    loadProblem.clear();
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
    if (const std::string implausible = Find_Implausible_EC2_Value(a->ec2); !implausible.empty()) {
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
