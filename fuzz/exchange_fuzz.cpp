// Files written by other programs of the host: exchange objects, keyed
// parameter blocks and parameter lists, and versioned data files. Every
// count in them sizes an allocation or a loop only after it is bounded, and a
// reader that fails releases what it built (a leak shows).
#include <cstring>

#include "foundation/datafile.h"
#include "foundation/ovan.h"
#include "fuzz_support.h"
#include "kvolib/kvoblocks.h"
#include "kvolib/kvoexport.h"

namespace {

void Exchange_Objects(const std::uint8_t *data, std::size_t size) {
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) return;
    for (int i = 0; i < 64; ++i) {
        KVOExportObject *object = Read_Export_Object(f);
        if (!object) break;
        ExportAxes axes;
        Get_Object_Axes(object, &axes, i % 3, i % 2);
        ExportPayloadRecord record;
        Get_Object_Payload_Record(object, &record);
        if (record.text) (void)std::strlen(record.text);
        Free_Export_Object(object);
    }
    std::fclose(f);
    f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) return;
    if (KVOExportObject *header = Read_Export_Header_Object(f)) Free_Export_Object(header);
    std::fclose(f);
}

void Keyed_Blocks(const std::uint8_t *data, std::size_t size) {
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) return;
    KeyedParamBlock *block = Create_Keyed_Param_Block();
    const int pattern[7] = {-1, -1, -1, -1, -1, -1, 1};
    for (int i = 0; i < 64 && Read_Keyed_Param_Block(f, i % 2 ? pattern : nullptr, block); ++i) {
        double values[13];
        const int ids[3] = {13, 24, 99};
        Get_Block_Params_By_Id(block, ids, 3, values);
        Get_Block_Kmod(block);
    }
    Free_Keyed_Param_Block(block);
    std::fclose(f);
}

void Param_Lists(const std::uint8_t *data, std::size_t size) {
    for (int take = 0; take < 2; ++take) {
        std::FILE *f = kvo::fuzz::Stream_Of(data, size);
        if (f == nullptr) return;
        ParamList list{};
        Read_Param_List(f, take ? 0 : 2, take ? 0 : 3, take ? 0 : 1, &list, take);
        Free_Param_List(&list);
        std::fclose(f);
    }
}

// A reader of a small record: the data version, a structure and fields of every type.
void Data_File(const std::uint8_t *data, std::size_t size) {
    std::FILE *f = kvo::fuzz::Stream_Of(data, size);
    if (f == nullptr) return;
    Reset_Data_Version_Stack();
    if (Begin_Data_Read(f, 5.0) == 0) {
        for (int s = 0; s < 30 && Push_Structure_Version(5.0) == 0; ++s) {
            char c;
            double d;
            int i;
            char text[kDataTextSize];
            char *blob = nullptr;
            Read_Versioned_Field(&c, 'c', 1.0, 0);
            Read_Versioned_Field(&d, 'd', 1.0, 0);
            Read_Versioned_Field(&i, 'i', 2.0, 3);
            Read_Versioned_Field(text, 's', 1.0, 0);
            Read_Versioned_Field(text, 't', 1.0, 0);
            Read_Text_Field_Since(text, 1.5, "x");
            Read_Blob_Field_Since(&blob, 1.0, nullptr);
            Free_Counted(&blob);
            Read_Int_Since(1.0, 0);
        }
    }
    Reset_Data_Version_Stack();
    std::fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    Exchange_Objects(data, size);
    Keyed_Blocks(data, size);
    Param_Lists(data, size);
    Data_File(data, size);
    return 0;
}
