// The section bodies of an annex file (EC0, EC2, EC3 with its parts 1-1 and
// 1-8, EC5, EC6, EC9) in the annex-file form and the old list form. The
// first byte picks the reader, the rest is the body it reads.
#include "fuzz_support.h"
#include "nad/nad_ec0.h"
#include "nad/nad_ec2_file.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec6_ec9.h"
#include "nad/nad_legacy.h"

namespace {

// One record on the heap of its exact size (so that a write past it shows),
// set to its defaults and read.
template <class Record, class Defaults, class Reader>
void Read_Into_Fresh(std::FILE *f, Defaults defaults, Reader read) {
    Record *record = new Record{};
    defaults(record);
    read(f, record);
    delete record;
}

void No_Defaults(void *) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    kvo::fuzz::Quiet_Host();
    std::FILE *f = kvo::fuzz::Stream_Of(data + 1, size - 1);
    if (f == nullptr) return 0;
    const int annexForm = 1, listForm = 0;
    switch (data[0] % 12) {
    case 0:
        Read_Into_Fresh<AnnexRecordEC0>(f, Set_EC0_Annex_Defaults, [&](std::FILE *s, AnnexRecordEC0 *r) {
            Read_EC0_Annex_Section(s, r, annexForm);
        });
        break;
    case 1:
        Read_Into_Fresh<AnnexRecordEC0>(f, Set_EC0_Annex_Defaults, [&](std::FILE *s, AnnexRecordEC0 *r) {
            Read_EC0_Annex_Section(s, r, listForm);
        });
        break;
    case 2:
        Read_Into_Fresh<AnnexRecordEC2>(f, No_Defaults, [](std::FILE *s, AnnexRecordEC2 *r) {
            Read_EC2_Annex_Section(s, r);
            Check_EC2_Annex_Methods(r, 1);
        });
        break;
    case 3:
    case 4:
        Read_Into_Fresh<AnnexRecordEC3>(f, Set_EC3_Annex_Defaults, [&](std::FILE *s, AnnexRecordEC3 *r) {
            Read_EC3_Annex_Section(s, r, data[0] % 12 == 3 ? annexForm : listForm);
        });
        break;
    case 5:
        Read_Into_Fresh<AnnexRecordEC3_1>(f, Set_EC3_1_Defaults, Read_EC3_1_Section);
        break;
    case 6:
        Read_Into_Fresh<AnnexRecordEC3_8>(f, Set_EC3_8_Defaults, Read_EC3_8_Section);
        break;
    case 7:
    case 8:
        Read_Into_Fresh<AnnexRecordEC5>(f, Set_EC5_Annex_Defaults, [&](std::FILE *s, AnnexRecordEC5 *r) {
            Read_EC5_Annex_Section(s, r, data[0] % 12 == 7 ? annexForm : listForm);
        });
        break;
    case 9:
        Read_Into_Fresh<AnnexRecordEC6>(f, Set_EC6_Annex_Defaults, Read_EC6_Annex_Section);
        break;
    case 10:
        Read_Into_Fresh<AnnexRecordEC9>(f, Set_EC9_Annex_Defaults, Read_EC9_Annex_Section);
        break;
    case 11: {
        double *factors = new double[kLegacyLoadFactors]();
        Read_Legacy_Load_Factors(f, factors);
        delete[] factors;
        break;
    }
    }
    std::fclose(f);
    return 0;
}
