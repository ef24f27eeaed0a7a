// EC0 annex record: EN 1990 defaults (Tables A1.1, A1.2(B), A2.1, A2.2, A2.3
// of EN 1990 as the system keeps them) and the "#EC0" section.
#include "nad/nad_ec0.h"

#include "foundation/stdio_table.h"
#include "nad/nad_legacy_find.h"

#include <cmath>
#include <cstring>

namespace {

void Set_Pairs(double (*target)[2], int count, const double (*values)[2]) {
    for (int i = 0; i < count; ++i)
        target[i][0] = values[i][0], target[i][1] = values[i][1];
}

void Set_Triples(double (*target)[3], int count, const double (*values)[3]) {
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k)
            target[i][k] = values[i][k];
}

} // namespace

void Set_EC0_Annex_Defaults(AnnexRecordEC0 *r) {
    if (r == nullptr) return;
    std::memset(r, 0, sizeof *r);
    static const double building[4][7][2] = {
        {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
        {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
        {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
        {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}}};
    for (int s = 0; s < 4; ++s)
        Set_Pairs(r->buildingFactors[s], 7, building[s]);
    static const double psi[12][4] = {{0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8},
                                      {0.7, 0.7, 0.6, 0.6}, {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},
                                      {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5}, {0.6, 0.2, 0, 0},
                                      {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5}};
    for (int i = 0; i < 12; ++i)
        for (int k = 0; k < 4; ++k)
            r->buildingPsi[i][k] = psi[i][k];
    // Bridge kinds: situation 0 as listed, situations 1..3 with 1.0 for every
    // sup and the inf of the permanent and prestressing kinds, 0 for
    // accidental and earthquake kinds.
    static const double bridge0[15][2] = {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0},
                                          {1.35, 0},   {1.5, 0},   {1.5, 0},   {1.45, 0},  {1.2, 0},
                                          {1.5, 0},    {1.5, 0},   {1.5, 0},   {0, 0},     {0, 0}};
    static const double bridgeOther[15][2] = {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 0},
                                              {1.0, 0},   {1.0, 0},   {1.0, 0},   {1.0, 0},   {1.0, 0},
                                              {1.0, 0},   {1.0, 0},   {1.0, 0},   {0, 0},     {0, 0}};
    Set_Pairs(r->bridgeFactors[0], 15, bridge0);
    for (int s = 1; s < 4; ++s)
        Set_Pairs(r->bridgeFactors[s], 15, bridgeOther);
    static const double road[14][3] = {{0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0},
                                       {0, 0, 0},       {0, 0.4, 0},   {0, 0, 0},     {0, 0, 0},
                                       {0.6, 0.2, 0},   {0.8, 0, 0},   {1.0, 0, 0},   {0.6, 0.6, 0.5},
                                       {0.8, 0, 0},     {1.0, 0, 1.0}};
    Set_Triples(r->roadBridgePsi, 14, road);
    static const double foot[7][3] = {{0.4, 0.4, 0},   {0, 0, 0},   {0, 0, 0},    {0.3, 0.2, 0},
                                      {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0}};
    Set_Triples(r->footBridgePsi, 7, foot);
    static const double rail[31][3] = {
        {0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1.0, 0},    {1.0, 0, 0},   {1.0, 1.0, 0},   {1.0, 0.8, 0},
        {0.8, 0.5, 0},  {1.0, 1.0, 0},  {0.8, -0.2, 0}, {0.8, 0.5, 0}, {0.8, 0.8, 0},   {0.8, 0.8, 0},
        {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0}, {0.8, 0.8, 0},   {0.8, 0.7, 0},
        {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0}, {0.8, 0.7, 0},   {0.8, 0.6, 0},
        {0.8, 0.5, 0},  {0.8, 0.5, 0},  {0.75, 0.5, 0}, {1.0, 0, 0},   {0.6, 0.6, 0.5}, {0.8, 0, 0},
        {1.0, 0, 1.0}};
    Set_Triples(r->railBridgePsi, 31, rail);
    r->railPsi1ByTracks[0] = 0.8, r->railPsi1ByTracks[1] = 0.7, r->railPsi1ByTracks[2] = 0.6;
    r->subVersion = 0;
}

void Write_EC0_Annex_Section(std::FILE *f, const AnnexRecordEC0 *r) {
    if (f == nullptr || r == nullptr) return;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 7; ++k)
            Print_If_Open(f, " %.2f %.2f\n", r->buildingFactors[s][k][0], r->buildingFactors[s][k][1]);
    for (int i = 0; i < 12; ++i)
        Print_If_Open(f, " %.2f %.2f %.2f\n", r->buildingPsi[i][0], r->buildingPsi[i][1],
                      r->buildingPsi[i][2]);
    Print_If_Open(f, " %d\n", 5);
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 15; ++k)
            Print_If_Open(f, " %.2f %.2f\n", r->bridgeFactors[s][k][0], r->bridgeFactors[s][k][1]);
    auto triples = [f](const double(*t)[3], int n) {
        for (int i = 0; i < n; ++i)
            Print_If_Open(f, " %.2f %.2f %.2f\n", t[i][0], t[i][1], t[i][2]);
    };
    triples(r->roadBridgePsi, 14);
    triples(r->footBridgePsi, 7);
    triples(r->railBridgePsi, 31);
    triples(&r->railPsi1ByTracks, 1);
    for (int i = 0; i < 12; ++i)
        Print_If_Open(f, " %.2f", r->buildingPsi[i][3]);
}

namespace {

// Unchecked reads: a value that cannot be read keeps the one it had.
void Read_Value(std::FILE *f, double *target) {
    double v = 0;
    if (std::fscanf(f, "%lf", &v) == 1) *target = v;
}

} // namespace

void Read_EC0_Annex_Section(std::FILE *f, AnnexRecordEC0 *r, int newFormat) {
    if (f == nullptr || r == nullptr) return;
    int version = 1;
    if (newFormat == 0 && Find_Legacy_Section(f, " Lastfaktoren", "#NAD", &version) != 1) return;
    for (int k = 0; k < 7; ++k)
        Read_Value(f, &r->buildingFactors[0][k][0]), Read_Value(f, &r->buildingFactors[0][k][1]);
    if (version > 0)
        for (int s = 1; s < 4; ++s)
            for (int k = 0; k < 7; ++k)
                Read_Value(f, &r->buildingFactors[s][k][0]), Read_Value(f, &r->buildingFactors[s][k][1]);
    for (int i = 0; i < 12; ++i)
        for (int k = 0; k < 3; ++k)
            Read_Value(f, &r->buildingPsi[i][k]);
    r->subVersion = 2;
    int sub = 0;
    if (std::fscanf(f, "%d", &sub) != 1) return;
    r->subVersion = sub;
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < 15; ++k) {
            if (sub <= 3 && k == 7) continue; // older files lack the pedestrian-traffic kind
            Read_Value(f, &r->bridgeFactors[s][k][0]), Read_Value(f, &r->bridgeFactors[s][k][1]);
        }
        if (sub <= 3)
            r->bridgeFactors[s][7][0] = r->bridgeFactors[s][6][0],
            r->bridgeFactors[s][7][1] = r->bridgeFactors[s][6][1];
    }
    auto triples = [f](double(*t)[3], int n) {
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 3; ++k)
                Read_Value(f, &t[i][k]);
    };
    triples(r->roadBridgePsi, 14);
    triples(r->footBridgePsi, 7);
    triples(r->railBridgePsi, 31);
    triples(&r->railPsi1ByTracks, 1);
    if (sub >= 5)
        for (int i = 0; i < 12; ++i)
            Read_Value(f, &r->buildingPsi[i][3]);
}

namespace {

// The 383 doubles after subVersion, in record order.
constexpr int kEC0Doubles = 4 * 7 * 2 + 12 * 4 + 4 * 15 * 2 + 14 * 3 + 7 * 3 + 31 * 3 + 3;
static_assert(kEC0Doubles == 383);

const double *First_Double(const AnnexRecordEC0 *r) { return &r->buildingFactors[0][0][0]; }

} // namespace

int Compare_EC0_Annex(const AnnexRecordEC0 *a, const AnnexRecordEC0 *b) {
    if (a == nullptr || b == nullptr) return 1;
    const double *p = First_Double(a);
    const double *q = First_Double(b);
    for (int i = 0; i < kEC0Doubles; ++i)
        if (std::fabs(p[i] - q[i]) > 0.0001) return 1;
    return 0;
}

void Copy_EC0_Annex(AnnexRecordEC0 *dest, const AnnexRecordEC0 *src) {
    if (dest == nullptr || src == nullptr) return;
    std::memcpy(&dest->buildingFactors, &src->buildingFactors, kEC0Doubles * sizeof(double));
}
