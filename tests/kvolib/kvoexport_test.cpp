/*
 * Writes export objects to a temporary file, reads them back and compares head, text, parameter
 * list and payload record. A section begins with its marker line, objects follow one after
 * another, and an end object closes them; the reader takes them in that order from the current
 * position. Other tests look objects up by type and aux number, feed in damaged input, and derive
 * an origin with three axes from an object's doubles.
 */
#include "kvolib/kvoexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "host/env.h"
#include "support/support.h"

namespace {

// The stream lives between the base set-up and the base tear-down. A test that swaps the stream
// must store the new one in file, since that is what gets closed.
class ExportObjects : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        file = std::tmpfile();
        ASSERT_NE(file, nullptr);
    }
    void TearDown() override {
        std::fclose(file);
        HostTest::TearDown();
    }
    // Also leaves the stream at its start, which tests rely on when they read right after calling
    // it.
    std::string Contents() { return kvo::test::Stream_Contents(file); }
    std::FILE *file = nullptr;
};

TEST_F(ExportObjects, ParamPayloadAndTextRoundTrip) {
    KVOExportObject *object = Create_Export_Object(3, 12, 4, "Schnitt", kExportParamPayloadKind, nullptr);
    ASSERT_NE(object, nullptr);
    const int ints[] = {1, 2, 3};
    const char *texts[] = {"Stab 4"};
    Set_Param_Values(&object->list, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr,
                     1, nullptr);
    ExportPayloadRecord record{{5, 6, 7, 8, 9}, {0.5, 1, 2, 3, 4, 5, 6, 7.25}, "Nutzlast"};
    ASSERT_EQ(Set_Object_Payload_Record(object, &record), 1);
    // Setting a text raises the flag 268435456 in the kind word; with the payload kind 1 added,
    // 268435457 is written.
    ASSERT_EQ(Set_Export_Object_Text(object, "Zeile 1\nZeile 2"), 1);
    ASSERT_EQ(Write_Export_Section(file, kSectionObjects), 1);
    ASSERT_EQ(Write_Export_Object(file, object), 1);
    ASSERT_EQ(Write_Export_End_Object(file, 99), 1);
    const std::string bytes = Contents();
    // The kind word carries the text flag: 0x10000001.
    EXPECT_NE(bytes.find("\n268435457\n"), std::string::npos);
    EXPECT_NE(bytes.find("#ZOV_OBJECT_EOC\n"), std::string::npos);
    EXPECT_NE(bytes.find("\n#ZOV_OBJECT_EOD\n"), std::string::npos);
    EXPECT_EQ(bytes.rfind("\n#ZOV_OBJECTS\n", 0), 0u);

    ASSERT_EQ(Seek_Export_Section(file, kSectionObjects, 1), 1);
    KVOExportObject *back = Read_Export_Object(file);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->head.type, 3);
    EXPECT_EQ(back->head.id, 12);
    EXPECT_EQ(back->head.aux, 4);
    EXPECT_STREQ(back->head.name, "Schnitt");
    EXPECT_STREQ(Get_Export_Object_Text(back), "Zeile 1\nZeile 2");
    // The type passed must equal the object's own; otherwise the result is 0, even where the index
    // is valid.
    EXPECT_EQ(Get_Object_Param_Int(back, 3, 2), 3);
    EXPECT_EQ(Get_Object_Param_Int(back, 4, 2), 0); // another type
    EXPECT_STREQ(Get_Object_Param_Text(back, 3, 0), "Stab 4");
    EXPECT_EQ(Get_Object_Int_2(back), 3);
    ExportPayloadRecord got{};
    ASSERT_EQ(Get_Object_Payload_Record(back, &got), 1);
    EXPECT_EQ(got.ints[4], 9);
    EXPECT_EQ(got.doubles[7], 7.25);
    EXPECT_STREQ(got.text, "Nutzlast");
    // The end object follows.
    KVOExportObject *end = Read_Export_Object(file);
    ASSERT_NE(end, nullptr);
    // Type 1, aux -1 and the name mark the end object; the id is the one given to the writer.
    EXPECT_EQ(end->head.type, 1);
    EXPECT_EQ(end->head.id, 99);
    EXPECT_EQ(end->head.aux, -1);
    EXPECT_STREQ(end->head.name, "End_Of_KVOExportBlock");
    Free_Export_Object(end);

    // A cleared record stores zeros and drops the flag.
    ASSERT_EQ(Set_Object_Payload_Record(back, nullptr), 1);
    // The record still holds 5 and the old text from the read above, so the 0 and the null show
    // that both are overwritten.
    Get_Object_Payload_Record(back, &got);
    EXPECT_EQ(got.ints[0], 0);
    EXPECT_EQ(got.text, nullptr);
    Free_Export_Object(back);
    Free_Export_Object(object);
}

TEST_F(ExportObjects, FoundByTheirPairOfKeys) {
    PtrArray *objects = Create_Ptr_Array(4);
    // Objects a and b share aux 10, a and c share type 3, so neither number alone identifies an
    // object. Type 4 and aux 11 both occur, but not together, and give null.
    KVOExportObject *a = Create_Export_Object(3, 1, 10, "a", 0, nullptr);
    KVOExportObject *b = Create_Export_Object(4, 2, 10, "b", 0, nullptr);
    KVOExportObject *c = Create_Export_Object(3, 3, 11, "c", 0, nullptr);
    for (KVOExportObject *o : {a, b, c})
        Set_Ptr_Array_Item(objects, Get_Ptr_Array_Count(objects), o);
    EXPECT_EQ(Find_Export_Object(4, 10, objects), b); // aux 10 and type 4
    EXPECT_EQ(Find_Export_Object(3, 11, objects), c);
    EXPECT_EQ(Find_Export_Object(4, 11, objects), nullptr);
    // This key holds aux first and type second, the reverse of the argument order above. The
    // message prints the aux number as ID, which is not head.id.
    const int key[2] = {10, 3};
    EXPECT_EQ(Find_KVOExportParam_Obj(key, objects), a);
    testing::internal::CaptureStdout();
    const int missing[2] = {7, 8};
    EXPECT_EQ(Find_KVOExportParam_Obj(missing, objects), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_KVOExportParam_Obj: (type=8, ID=7) nicht gefunden\n");
    // The array just refers to the objects, so they are freed one by one.
    for (KVOExportObject *o : {a, b, c})
        Free_Export_Object(o);
    Free_Ptr_Array(objects);
}

TEST_F(ExportObjects, HeaderObject) {
    ASSERT_EQ(Write_Export_Header_Object(file, nullptr), 1);
    Contents();
    KVOExportObject *header = Read_Export_Header_Object(file);
    ASSERT_NE(header, nullptr);
    EXPECT_STREQ(header->head.name, "KVOExportObject_Header");
    EXPECT_EQ(header->head.id, 1);
    EXPECT_EQ(Get_Param_Int(&header->list, 0), 1);
    EXPECT_EQ(Get_Param_Int(&header->list, 1), CurOb_Application_Number());
    EXPECT_EQ(header->list.textCount, 6);
    Free_Export_Object(header);
    // Any other type is not a header.
    KVOExportObject *other = Create_Export_Object(5, 1, 0, "x", 0, nullptr);
    // Writing starts over at byte 0, so the reader meets the type 5 object first, whatever remains
    // of the header behind it.
    std::rewind(file);
    Write_Export_Object(file, other);
    Contents();
    EXPECT_EQ(Read_Export_Header_Object(file), nullptr);
    Free_Export_Object(other);
}

TEST_F(ExportObjects, DamagedObjectsAreRefused) {
    // After the empty case the heads are valid, so the refusal has to come from what follows them.
    // Kind 1 promises a payload after the three list counts; 268435456 is the text flag alone and
    // calls for a closing line.
    const char *cases[] = {
        "",                                              // nothing
        "0x3 1 \xAEn\xAF 0 0\nx",                        // no kind word
        "0x3 1 \xAEn\xAF 0 0\n1\n0 0 0\n",               // a payload that is not there
        "0x3 1 \xAEn\xAF 0 0\n268435456\n0 0 0\nTXB5\n", // a text flag without its end line
        "0x3 1 \xAEn\xAF 0 0\n0\n99999999 0 0\n",        // a list count beyond the bound
    };
    for (const char *bytes : cases) {
        std::fclose(file);
        file = std::tmpfile();
        std::fputs(bytes, file);
        std::rewind(file);
        EXPECT_EQ(Read_Export_Object(file), nullptr) << bytes;
    }
}

TEST_F(ExportObjects, AxesOfTypeThreeAndFourObjects) {
    KVOExportObject *object = Create_Export_Object(4, 1, 0, "System", kExportParamPayloadKind, nullptr);
    const double values[12] = {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1}; // turned by 90 degrees about z
    Set_Param_Values(&object->list, nullptr, nullptr, 0, nullptr, values, nullptr, 12, nullptr, nullptr,
                     nullptr, 0, nullptr);
    ExportAxes axes{};
    ASSERT_EQ(Get_Object_Axes(object, &axes, 0, 0), 1);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(axes.values[k], values[k]) << k;
    // The last argument 1 transposes the 3 by 3 part and leaves the origin in values 0 to 2 alone.
    // Here this exchanges values[4] = 1 and values[6] = -1.
    ASSERT_EQ(Get_Object_Axes(object, &axes, 0, 1), 1);
    const double transposed[12] = {1, 2, 3, 0, -1, 0, 1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(axes.values[k], transposed[k]) << k;
    Free_Export_Object(object);

    // Type 3: origin in doubles 1..3, axes in 4..12, the angle about the first axis in 13.
    object = Create_Export_Object(3, 1, 0, "Stab", kExportParamPayloadKind, nullptr);
    const double pi = 3.141592653589793;
    double three[14] = {0, 5, 6, 7, 1, 0, 0, 0, 1, 0, 0, 0, 1, pi / 2};
    Set_Param_Values(&object->list, nullptr, nullptr, 0, nullptr, three, nullptr, 14, nullptr, nullptr,
                     nullptr, 0, nullptr);
    // The result holds the origin at 0 and the axes at 3, 6 and 9, so values[7] and values[8] are
    // y and z of the second axis. The cosine of pi / 2 is not exactly 0 in floating point, hence
    // the tolerances below.
    Get_Object_Axes(object, &axes, 2, 0);
    EXPECT_EQ(axes.values[0], 5);
    EXPECT_EQ(axes.values[2], 7);
    // Second axis (0, cos, sin) = (0, 0, 1), third (0, -sin, cos) = (0, -1, 0).
    EXPECT_NEAR(axes.values[7], 0, 1e-15);
    EXPECT_NEAR(axes.values[8], 1, 1e-15);
    EXPECT_NEAR(axes.values[10], -1, 1e-15);
    Get_Object_Axes(object, &axes, 1, 0);
    // The stored axes turned by the same angle: the second (0, 1, 0) becomes (0, 0, 1).
    EXPECT_NEAR(axes.values[7], 0, 1e-15);
    EXPECT_NEAR(axes.values[8], 1, 1e-15);
    EXPECT_NEAR(axes.values[3], 1, 1e-15);
    Free_Export_Object(object);
    EXPECT_EQ(Get_Object_Axes(nullptr, &axes, 0, 0), 0);
    EXPECT_EQ(axes.values[3], 1); // the default
    EXPECT_EQ(Get_Object_Axes(nullptr, nullptr, 0, 0), 0);
}

TEST(ExportSections, Names) {
    EXPECT_STREQ(Get_Export_Section_Name(1), "#ZOV_HEADER");
    EXPECT_STREQ(Get_Export_Section_Name(4), "#ZOV_PARAM");
    // Numbers without a section give a placeholder name, not null.
    EXPECT_STREQ(Get_Export_Section_Name(0), "#ZOV_??????");
    EXPECT_STREQ(Get_Export_Section_Name(9), "#ZOV_??????");
    EXPECT_EQ(Write_Export_Section(nullptr, 1), 0);
}

} // namespace
