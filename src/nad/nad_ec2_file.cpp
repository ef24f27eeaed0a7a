// EC2 section of the annex file: the writer of the current layout and the
// reader of every layout version, both walking the table's values in the
// order of their places, with the upgrade steps of the older versions.
#include "nad/nad_ec2_file.h"

#include "foundation/stdio_table.h"
#include "nad/nad_ec2_table.h"
#include "nad/nad_scan.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

using kvo::nad::EC2Parameter;
using kvo::nad::SectionScanner;
using kvo::nad::Set_Values;

namespace {

// The one version that wrote a value out of its row: 19 put gamma_M,fi after row 11.
constexpr int kVersion19GammaMFiAfterRow = 11;

// One value of the section: a parameter's value at its place.
struct Cell {
    int slot;
    const EC2Parameter *parameter;
    std::size_t index;
};

// Every value of the table in the order of the file.
const std::vector<Cell> &Cells_In_File_Order() {
    static const std::vector<Cell> cells = [] {
        std::vector<Cell> all;
        for (const EC2Parameter &p : kvo::nad::EC2_Parameters())
            for (std::size_t i = 0; i < p.slots.size(); ++i)
                all.push_back({p.slots[i], &p, i});
        std::sort(all.begin(), all.end(), [](const Cell &a, const Cell &b) { return a.slot < b.slot; });
        return all;
    }();
    return cells;
}

int File_Row(int slot) { return slot / 100; }

bool Put_Cell(std::FILE *f, const AnnexRecordEC2 &r, const Cell &c) {
    const EC2Parameter &p = *c.parameter;
    // The table gives the blanks as one digit.
    static constexpr char kBlanks[] = "         ";
    const int blanks = p.fileBlanks != nullptr ? std::clamp(p.fileBlanks[c.index] - '0', 0, 9) : 1;
    const char *lead = kBlanks + (sizeof kBlanks - 1 - static_cast<std::size_t>(blanks));
    if (p.integer != nullptr) return Print_If_Open(f, "%s%d", lead, kvo::nad::Int(p, r)) >= 0;
    return Print_If_Open(f, "%s%lf", lead, Values(p, r)[c.index]) >= 0;
}

bool End_Row(std::FILE *f) { return std::fputs("\n", f) >= 0; }

// Reads one value into its place, or as a word into `word` where the file may
// hold one.
void Read_Cell(SectionScanner &in, AnnexRecordEC2 *r, const Cell &c, char *word, int wordSize) {
    const EC2Parameter &p = *c.parameter;
    if (word != nullptr)
        in.Token(word, wordSize);
    else if (p.integer != nullptr)
        in.Int(*p.integer(*r));
    else
        in.Double(p.doubles(*r)[c.index]);
}

// Fills what an older section lacks with the values of its time.
void Upgrade_Older_Version(AnnexRecordEC2 *r, int v) {
    if (v < 7) {
        r->vMin = r->vMin * 1.5; // older files stored the EN coefficient itself, not per gamma_c
        r->nuTorsion = r->nuShear;
        r->nuLTorsion = r->nuL;
    }
    if (v < 14) r->gammaCSls = r->gammaSSls = 1.0;
    if (v < 17 && r->naDeSwitch == 0) {
        Set_Values(r->gammaCBridge, {1.5, 1.5, 1.5, 1.2});
        Set_Values(r->gammaSBridge, {1.15, 1.15, 1.15, 1.0});
        r->rSupImmediate = r->rSupBonded = r->rInfImmediate = 1.0;
    }
    if (v < 17 && r->naDeSwitch != 0) {
        if (v < 15) {
            r->alphaCcBridge = 0.85, r->alphaCtBridge = 1.0, r->cRdCBridge = 0.15, r->vMinBridge = 0.0525;
            r->k1ShearBridge = 0.12, r->cotThetaMinBridge = 1.0, r->cotThetaMaxBridge = 1.75;
            r->alphaCwBridge = 1.0, r->nu1Bridge = 0.75, r->k1FatigueBridge = 1.0,
            r->asMinColumnBridge = 0.15;
            r->asMinColumnLowerBoundBridge = 0.003;
            r->asMinColumnBridgeMethod = 2, r->vMinBridgeMethod = 2, r->nu1BridgeMethod = 1;
        }
        if (v < 16) Set_Values(r->stressLimitK, {0.6, 0.45, 0.8, 1.0, 0.65});
        Set_Values(r->gammaCBridge, {1.5, 1.5, 1.5, 1.3});
        Set_Values(r->gammaSBridge, {1.15, 1.15, 1.15, 1.0});
        r->rSupImmediate = 1.05, r->rInfImmediate = 0.95, r->rSupBonded = 1.1, r->rInfBonded = 0.9;
    }
}

bool Token_To_Double(const char *token, double *value) {
    char *end = nullptr;
    const double v = std::strtod(token, &end);
    if (end == token) return false;
    *value = v;
    return true;
}

} // namespace

int Write_EC2_Annex_Section(std::FILE *f, const AnnexRecordEC2 *r) {
    if (f == nullptr || r == nullptr) return 1;
    bool ok = true;
    int row = 1;
    for (const Cell &c : Cells_In_File_Order()) {
        for (; ok && row < File_Row(c.slot); ++row) {
            if (row == File_Row(kvo::nad::kEC2VersionSlot))
                ok = Print_If_Open(f, " %d", kEC2SectionVersion) >= 0;
            ok = ok && End_Row(f);
        }
        ok = ok && Put_Cell(f, *r, c);
    }
    ok = ok && End_Row(f);
    return ok ? 0 : 1;
}

int Read_EC2_Annex_Section(std::FILE *file, AnnexRecordEC2 *r) {
    if (file == nullptr || r == nullptr) return 2;
    Set_EC2_Annex_Defaults(r);
    SectionScanner in(file);
    // Before the version row the one word a file may hold is reservedFactor3,
    // a number in every version but 12.
    char token[512];
    int version = 0;
    for (const Cell &c : Cells_In_File_Order())
        if (c.slot < kvo::nad::kEC2VersionSlot)
            Read_Cell(in, r, c, c.parameter->droppedInVersion12 ? token : nullptr, sizeof token);
    if (!in.ok() || !in.Int(version)) {
        Check_EC2_Annex_Methods(r, 1); // what was read must not leave an invalid choice
        return 1;
    }
    if (version != 12 && !Token_To_Double(token, &r->reservedFactor3)) {
        Check_EC2_Annex_Methods(r, 1);
        return 1;
    }
    const int v = version > kEC2SectionVersion ? kEC2SectionVersion : version;
    char dropped[512];
    bool gammaMFiRead = false;
    for (const Cell &c : Cells_In_File_Order()) {
        if (c.slot <= kvo::nad::kEC2VersionSlot || c.parameter->version > v) continue;
        if (v == 19 && !gammaMFiRead && File_Row(c.slot) > kVersion19GammaMFiAfterRow) {
            in.Double(r->gammaMFi);
            gammaMFiRead = true;
        }
        const bool word = v == 12 && c.parameter->droppedInVersion12;
        Read_Cell(in, r, c, word ? dropped : nullptr, sizeof dropped);
    }
    // A section that broke off after its version row is brought up to date
    // all the same, so that what it lacks takes the values of its time.
    Upgrade_Older_Version(r, v);
    r->subVersion = version;
    Check_EC2_Annex_Methods(r, 1);
    return in.ok() ? 0 : 1;
}
