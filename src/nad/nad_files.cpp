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

namespace {

std::string loadProblem;

AnnexRecord germanEC2Scratch;
bool germanEC2ScratchLoaded = false;

// The name of the first partial factor, strength factor or shear coefficient
// of the section that is not positive and finite, or null. A design on such
// a value would divide by nought or print a factor it did not use.
const char *Find_Unusable_EC2_Value(const AnnexRecordEC2 &r) {
    struct Group {
        const char *name;
        std::initializer_list<double> values;
    };
    const Group groups[] = {
        {"gamma_c", {r.gammaC[0], r.gammaC[1], r.gammaC[2], r.gammaC[3], r.gammaCSls}},
        {"gamma_s", {r.gammaS[0], r.gammaS[1], r.gammaS[2], r.gammaS[3], r.gammaSSls}},
        {"gamma_c (EN 1992-2)", {r.gammaCBridge[0], r.gammaCBridge[1], r.gammaCBridge[2], r.gammaCBridge[3]}},
        {"gamma_s (EN 1992-2)", {r.gammaSBridge[0], r.gammaSBridge[1], r.gammaSBridge[2], r.gammaSBridge[3]}},
        {"gamma_F,fat", {r.gammaFFat}},
        {"alpha_cc", {r.alphaCc, r.alphaCcBridge}},
        {"alpha_ct", {r.alphaCt, r.alphaCtBridge}},
        {"alpha_lcc", {r.alphaLcc}},
        {"alpha_lct", {r.alphaLct}},
        {"k_1 (6.8.7)", {r.k1Fatigue, r.k1FatigueBridge}},
        {"C_Rd,c", {r.cRdC, r.cRdCBridge}},
        {"k_1 (6.2.2)", {r.k1Shear, r.k1ShearBridge}},
        {"nu (6.2.2)", {r.nuShear}},
        {"nu_1", {r.nu1, r.nu1Bridge}},
        {"alpha_cw", {r.alphaCw, r.alphaCwBridge}},
    };
    for (const Group &g : groups)
        for (double v : g.values)
            if (!std::isfinite(v) || v <= 0) return g.name;
    return nullptr;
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

int Write_Annex_File(std::FILE *f, const AnnexRecord *a) {
    if (f == nullptr || a == nullptr) return 1;
    std::fprintf(f, "NAD/Version 1\n\n");
    std::fprintf(f, " %d ", a->flagIndex);
    // A line break in the name would put section lines into the header.
    char name[kAnnexNameSize];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(std::strcspn(a->name, "\r\n")), a->name);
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
    if (const char *field = Find_Unusable_EC2_Value(a->ec2)) {
        loadProblem =
            std::string("unzulässiger Wert "_cp).append(field).append(" im Abschnitt #EC2: "_cp) + path;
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
    ReplacementFile file;
    if (Begin_Replacement_File(&file, path, "w") == nullptr) return 1;
    if (Write_Annex_File(file.stream, annex) != 0) {
        Abandon_Replacement_File(&file);
        return 1;
    }
    return Commit_Replacement_File(&file);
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
        Load_Annex(0, "Deutschland", &germanEC2Scratch);
        germanEC2ScratchLoaded = true; // never tried again in this run
    }
    Copy_EC2_Annex_Record(record, &germanEC2Scratch.ec2);
}

void Reset_German_EC2_Scratch() {
    germanEC2ScratchLoaded = false;
    germanEC2Scratch = AnnexRecord{};
}
