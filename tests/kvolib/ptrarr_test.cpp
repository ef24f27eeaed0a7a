/*
 * Exercises a growable array of untyped pointers through its C-style functions, and through the
 * record's own fields where the accessors would hide a slot. The items are string literals, so
 * results are compared either by pointer or, through a copy into strings, as a whole list. Each
 * test builds its own arrays and releases them at its end, so none relies on what another left
 * behind.
 */
#include "kvolib/ptrarr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Items are C strings; the array never owns them.
const char *const A = "A";
const char *const B = "B";
const char *const C = "C";
const char *const D = "D";

// The array stores void pointers, so the const is cast away here. Nothing may write through an
// item, because the literals are read-only.
void *Item(const char *s) { return const_cast<char *>(s); }

// Reads up to the count only, so spare capacity never shows. A null item becomes the text "null",
// since a std::string must not be built from a null pointer.
std::vector<std::string> Contents(const PtrArray *array) {
    std::vector<std::string> out;
    for (int i = 0; i < Get_Ptr_Array_Count(array); ++i) {
        const auto *s = static_cast<const char *>(Get_Ptr_Array_Item(array, i));
        out.emplace_back(s ? s : "null");
    }
    return out;
}

// Reads the fields directly: the getter returns null for an index at or past the count, which
// would hide a stale pointer left in a spare slot.
bool Slots_Beyond_Count_Are_Null(const PtrArray *array) {
    for (int i = array->count; i < array->capacity; ++i)
        if (array->items[i]) return false;
    return true;
}

// Receives the items themselves, not the addresses of their slots as with qsort. strcmp must not
// get a null, so the sort has to place null items without calling this.
int Compare_Items(const void *a, const void *b) {
    return std::strcmp(static_cast<const char *>(a), static_cast<const char *>(b));
}
// The searches pass the addresses of the item and of the key.
int Compare_Addresses(const void *item, const void *key) {
    return std::strcmp(*static_cast<const char *const *>(item), *static_cast<const char *const *>(key));
}
// Nonzero means a match here, the reverse of the strcmp-style callbacks, and item and key arrive
// directly. The null test must come first, before the letter is read.
int Match_First_Letter(const void *item, const void *key) {
    return item && static_cast<const char *>(item)[0] == static_cast<const char *>(key)[0];
}

TEST(PtrArray, CreateClearAndCapacity) {
    PtrArray *array = Create_Ptr_Array(5);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(Get_Ptr_Array_Count(array), 0);
    EXPECT_EQ(Get_Ptr_Array_Capacity(array), 5);
    EXPECT_TRUE(Slots_Beyond_Count_Are_Null(array));

    // Setting index 3 makes the count 4, with nulls in slots 0 to 2.
    Set_Ptr_Array_Item(array, 3, Item(A));
    EXPECT_EQ(Set_Ptr_Array_Capacity(array, 2), 1); // cuts the count
    EXPECT_EQ(Get_Ptr_Array_Count(array), 2);
    EXPECT_EQ(Set_Ptr_Array_Capacity(array, 8), 1); // new slots null
    EXPECT_EQ(Get_Ptr_Array_Capacity(array), 8);
    // Covers slots 2 to 7, including slot 3, which held A before the cut.
    EXPECT_TRUE(Slots_Beyond_Count_Are_Null(array));
    EXPECT_EQ(Set_Ptr_Array_Capacity(array, 0), 1);
    EXPECT_EQ(array->items, nullptr);
    EXPECT_EQ(Get_Ptr_Array_Capacity(array), 0);
    Free_Ptr_Array(array);

    // A negative capacity gives a valid record without item storage, which still has to be freed.
    PtrArray *empty = Create_Ptr_Array(-3);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->items, nullptr);
    EXPECT_EQ(Get_Ptr_Array_Capacity(empty), 0);
    Free_Ptr_Array(empty);

    PtrArray record{};
    EXPECT_EQ(Init_Ptr_Array(&record, 3), 1);
    Set_Ptr_Array_Item(&record, 0, Item(B));
    Clear_Ptr_Array(&record);
    EXPECT_EQ(record.items, nullptr);
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.capacity, 0);
}

TEST(PtrArray, SetGrowsByTheLargerOfIndexPlusOneAndTenMore) {
    PtrArray *array = Create_Ptr_Array(0);
    EXPECT_EQ(Set_Ptr_Array_Item(array, 15, Item(A)), nullptr);
    EXPECT_EQ(Get_Ptr_Array_Capacity(array), 16); // 15 + 1 beats 0 + 10
    EXPECT_EQ(Get_Ptr_Array_Count(array), 16);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(Get_Ptr_Array_Item(array, i), nullptr);
    EXPECT_EQ(Set_Ptr_Array_Item(array, 15, Item(B)), Item(A)); // the previous item
    EXPECT_EQ(Set_Ptr_Array_Item(array, 16, Item(C)), nullptr);
    EXPECT_EQ(Get_Ptr_Array_Capacity(array), 26); // 16 + 10 beats 17
    EXPECT_EQ(Get_Ptr_Array_Count(array), 17);
    EXPECT_TRUE(Slots_Beyond_Count_Are_Null(array));
    // A rejected index also returns null, so the result alone can't tell it from a slot that was
    // empty.
    EXPECT_EQ(Set_Ptr_Array_Item(array, -1, Item(D)), nullptr);
    EXPECT_EQ(Get_Ptr_Array_Item(array, -1), nullptr);
    // Index 17 is below the capacity of 26 but equals the count, and the count is the limit.
    EXPECT_EQ(Get_Ptr_Array_Item(array, 17), nullptr);
    Free_Ptr_Array(array);
}

TEST(PtrArray, InsertAndRemoveMoveTheLaterItems) {
    PtrArray *array = Create_Ptr_Array(3);
    for (int i = 0; i < 3; ++i)
        Set_Ptr_Array_Item(array, i, Item(i == 0 ? A : (i == 1 ? B : C)));
    EXPECT_EQ(Insert_Ptr_Array_Item(array, 0, Item(D)), Item(D)); // full: grows to 13
    EXPECT_EQ(Contents(array), (std::vector<std::string>{"D", "A", "B", "C"}));
    EXPECT_EQ(Get_Ptr_Array_Capacity(array), 13);
    // Nothing moves here: the count goes from 4 to 7 and the skipped slots 4 and 5 become null
    // items.
    EXPECT_EQ(Insert_Ptr_Array_Item(array, 6, Item(A)), Item(A)); // beyond the count: stored at 6
    EXPECT_EQ(Contents(array), (std::vector<std::string>{"D", "A", "B", "C", "null", "null", "A"}));
    EXPECT_EQ(Insert_Ptr_Array_Item(array, -2, Item(A)), nullptr);

    EXPECT_EQ(Remove_Ptr_Array_Item(array, 6), Item(A)); // the last: its slot becomes null
    EXPECT_EQ(array->items[6], nullptr);
    EXPECT_EQ(Remove_Ptr_Array_Item(array, 1), Item(A));
    EXPECT_EQ(Contents(array), (std::vector<std::string>{"D", "B", "C", "null", "null"}));
    EXPECT_TRUE(Slots_Beyond_Count_Are_Null(array));
    EXPECT_EQ(Remove_Ptr_Array_Item(array, 5), nullptr);
    EXPECT_EQ(Remove_Ptr_Array_Item(array, -1), nullptr);
    Free_Ptr_Array(array);
}

TEST(PtrArray, SortPutsNullItemsLast) {
    PtrArray *array = Create_Ptr_Array(0);
    Set_Ptr_Array_Item(array, 0, Item(B));
    Set_Ptr_Array_Item(array, 1, nullptr);
    Set_Ptr_Array_Item(array, 2, Item(A));
    Sort_Ptr_Array(array, Compare_Items);
    EXPECT_EQ(Contents(array), (std::vector<std::string>{"A", "B", "null"}));

    Set_Ptr_Array_Item(array, 3, nullptr);
    Set_Ptr_Array_Item(array, 4, Item(D));
    Set_Ptr_Array_Item(array, 5, Item(C));
    // The second sort starts from A, B, null, null, D, C, so non-null items must get past a run of
    // nulls.
    Sort_Ptr_Array(array, Compare_Items);
    EXPECT_EQ(Contents(array), (std::vector<std::string>{"A", "B", "C", "D", "null", "null"}));
    Free_Ptr_Array(array);
}

TEST(PtrArray, SortedSearchGivesTheItemOrTheInsertionPosition) {
    PtrArray *array = Create_Ptr_Array(0);
    const char *sorted[5] = {"b", "d", "f", "h", "j"};
    for (int i = 0; i < 5; ++i)
        Set_Ptr_Array_Item(array, i, Item(sorted[i]));
    struct Case {
        const char *key;
        int index;
        bool found;
    };
    // The index is the number of items smaller than the key: "g" follows b, d and f, giving 3, and
    // "k" gives 5, the count.
    const Case cases[] = {
        {"a", 0, false}, {"b", 0, true},  {"c", 1, false}, {"d", 1, true},  {"g", 3, false},
        {"h", 3, true},  {"i", 4, false}, {"j", 4, true},  {"k", 5, false},
    };
    for (const Case &c : cases) {
        int index = -1;
        void *item = Search_Ptr_Array_Sorted(array, c.key, Compare_Addresses, &index);
        EXPECT_EQ(index, c.index) << c.key;
        if (c.found) {
            ASSERT_NE(item, nullptr) << c.key;
            EXPECT_STREQ(static_cast<const char *>(item), c.key);
        } else {
            EXPECT_EQ(item, nullptr) << c.key;
        }
    }
    PtrArray *none = Create_Ptr_Array(4);
    int index = -1;
    EXPECT_EQ(Search_Ptr_Array_Sorted(none, "a", Compare_Addresses, &index), nullptr);
    EXPECT_EQ(index, 0);
    Free_Ptr_Array(none);
    Free_Ptr_Array(array);
}

TEST(PtrArray, LinearVisitAndSearch) {
    PtrArray *array = Create_Ptr_Array(0);
    const char *items[3] = {"Konsole", "Balken", "Kragarm"};
    for (int i = 0; i < 3; ++i)
        Set_Ptr_Array_Item(array, i, Item(items[i]));
    // Not reset between the calls below. Each expected index differs from the one before it, so a
    // call that failed to write it would show.
    int index = -1;
    EXPECT_EQ(Visit_Ptr_Array_Items(array, "Balken", Compare_Addresses, &index), Item(items[1]));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Visit_Ptr_Array_Items(array, "Stuetze", Compare_Addresses, &index), nullptr);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Search_Ptr_Array(array, "K", Match_First_Letter, &index), Item(items[0])); // the first match
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Search_Ptr_Array(array, "Z", Match_First_Letter, &index), nullptr);
    EXPECT_EQ(index, 3);
    Free_Ptr_Array(array);
}

} // namespace
