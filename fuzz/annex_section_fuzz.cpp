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

// Records on the heap of their exact size, so that a write past one shows.
template <class Record> struct Fresh {
    Record *record = new Record{};
    ~Fresh() { delete record; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) return 0;
    kvo::fuzz::Quiet_Host();
    std::FILE *f = kvo::fuzz::Stream_Of(data + 1, size - 1);
    if (f == nullptr) return 0;
    switch (data[0] % 12) {
    case 0:
    case 1: {
        Fresh<AnnexRecordEC0> r;
        Set_EC0_Annex_Defaults(r.record);
        Read_EC0_Annex_Section(f, r.record, data[0] % 2 == 0 ? 1 : 0);
        break;
    }
    case 2: {
        Fresh<AnnexRecordEC2> r;
        Read_EC2_Annex_Section(f, r.record);
        Check_EC2_Annex_Methods(r.record, 1);
        break;
    }
    case 3:
    case 4: {
        Fresh<AnnexRecordEC3> r;
        Set_EC3_Annex_Defaults(r.record);
        Read_EC3_Annex_Section(f, r.record, data[0] % 12 == 3 ? 1 : 0);
        break;
    }
    case 5: {
        Fresh<AnnexRecordEC3_1> r;
        Set_EC3_1_Defaults(r.record);
        Read_EC3_1_Section(f, r.record);
        break;
    }
    case 6: {
        Fresh<AnnexRecordEC3_8> r;
        Set_EC3_8_Defaults(r.record);
        Read_EC3_8_Section(f, r.record);
        break;
    }
    case 7:
    case 8: {
        Fresh<AnnexRecordEC5> r;
        Set_EC5_Annex_Defaults(r.record);
        Read_EC5_Annex_Section(f, r.record, data[0] % 12 == 7 ? 1 : 0);
        break;
    }
    case 9: {
        Fresh<AnnexRecordEC6> r;
        Set_EC6_Annex_Defaults(r.record);
        Read_EC6_Annex_Section(f, r.record);
        break;
    }
    case 10: {
        Fresh<AnnexRecordEC9> r;
        Set_EC9_Annex_Defaults(r.record);
        Read_EC9_Annex_Section(f, r.record);
        break;
    }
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
