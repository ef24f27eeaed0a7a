/*
 * Keeps a growable array of pointers it does not own: removing, clearing or freeing drops the
 * pointers and leaves the items alone. Storing and inserting first make room through one growth
 * step, which can move the slot block, so a pointer to a slot does not outlive them. Slots from
 * count up to capacity are kept null, which lets an item be stored beyond the end with empty slots
 * in between. Searches are linear, or binary for an array that is already in the order of the
 * compare.
 */
#include "kvolib/ptrarr.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "foundation/memhooks.h"

namespace {
// Resizes the slot block to capacity slots (at least 1), the new ones null.
// 1, or 0 with the array unchanged when memory is short.
int Resize_Slots(PtrArray *array, int capacity) {
    if (static_cast<std::size_t>(capacity) > std::numeric_limits<std::size_t>::max() / sizeof(void *))
        return 0;
    auto **slots =
        static_cast<void **>(KVO_REALLOC(array->items, static_cast<std::size_t>(capacity) * sizeof(void *)));
    if (!slots) return 0;
    // Runs only when growing; the null slots it adds are what later gaps consist of.
    for (int i = array->capacity; i < capacity; ++i)
        slots[i] = nullptr;
    array->items = slots;
    array->capacity = capacity;
    // Shrinking below the count drops the last items from the array without freeing them.
    if (array->count > capacity) array->count = capacity;
    return 1;
}

// Room for slot i: the larger of i + 1 and capacity + 10.
int Make_Room(PtrArray *array, int i) {
    if (i < array->capacity) return 1;
    // The largest int is refused because i + 1 would overflow; the step below is capped for the
    // same reason.
    if (i == std::numeric_limits<int>::max()) return 0;
    const int step = array->capacity > std::numeric_limits<int>::max() - 10 ? std::numeric_limits<int>::max()
                                                                            : array->capacity + 10;
    // Growing by at least ten saves a reallocation per append: at capacity 10, index 10 leads to
    // 20 slots and index 35 to 36.
    return Resize_Slots(array, i + 1 > step ? i + 1 : step);
}

int Compare_Slots(const void *a, const void *b, void *context) {
    const void *itemA = *static_cast<void *const *>(a);
    const void *itemB = *static_cast<void *const *>(b);
    // Empty slots sort behind all items and equal to each other, so the caller's compare never
    // receives null from a sort.
    if (!itemA || !itemB) return (itemA == nullptr) - (itemB == nullptr);
    return (*static_cast<PtrArrayCompare *>(context))(itemA, itemB);
}

void Store_Index(int *index, int value) {
    if (index) *index = value;
}
} // namespace

// The record comes from the allocation hooks and is released with Free_Ptr_Array; if the slots
// cannot be had, it is freed again and null returned.
PtrArray *Create_Ptr_Array(int capacity) {
    auto *array = static_cast<PtrArray *>(KVO_MALLOC(sizeof(PtrArray)));
    if (!array) return nullptr;
    *array = PtrArray{nullptr, 0, 0};
    if (!Init_Ptr_Array(array, capacity)) {
        KVO_FREE(array);
        return nullptr;
    }
    return array;
}

// Overwrites the record without releasing anything, so it must not hold a slot block yet. A
// capacity of 0 or less is valid and allocates nothing until the first item is stored.
int Init_Ptr_Array(PtrArray *array, int capacity) {
    if (!array) return 0;
    *array = PtrArray{nullptr, 0, 0};
    if (capacity <= 0) return 1;
    return Resize_Slots(array, capacity);
}

// Leaves an empty, reusable array and keeps the record, as needed for one that was not allocated
// by Create_Ptr_Array.
void Clear_Ptr_Array(PtrArray *array) {
    if (!array) return;
    KVO_FREE(array->items);
    *array = PtrArray{nullptr, 0, 0};
}

void Free_Ptr_Array(PtrArray *array) {
    if (!array) return;
    KVO_FREE(array->items);
    KVO_FREE(array);
}

int Set_Ptr_Array_Capacity(PtrArray *array, int capacity) {
    if (!array) return 0;
    // A capacity below 1 empties the array, since the resize step needs at least one slot.
    if (capacity < 1) {
        Clear_Ptr_Array(array);
        return 1;
    }
    return Resize_Slots(array, capacity);
}

int Get_Ptr_Array_Count(const PtrArray *array) { return array ? array->count : 0; }
int Get_Ptr_Array_Capacity(const PtrArray *array) { return array ? array->capacity : 0; }

void *Get_Ptr_Array_Item(const PtrArray *array, int i) {
    // The bound is the count, not the capacity. Null is also the answer for an empty slot inside
    // the count.
    if (!array || i < 0 || i >= array->count) return nullptr;
    return array->items[i];
}

void *Set_Ptr_Array_Item(PtrArray *array, int i, void *item) {
    if (!array || i < 0 || !Make_Room(array, i)) return nullptr;
    // The previous item is returned so that its owner can release it; null can mean an empty slot,
    // a new position or a failure.
    void *previous = i < array->count ? array->items[i] : nullptr;
    array->items[i] = item;
    // With count 3, storing at 5 makes the count 6 and leaves slots 3 and 4 null.
    if (i >= array->count) array->count = i + 1;
    return previous;
}

void *Insert_Ptr_Array_Item(PtrArray *array, int i, void *item) {
    if (!array || i < 0) return nullptr;
    // At or behind the end nothing has to move; the item lands at index i itself, with null slots
    // before it if i is larger than the count.
    if (i >= array->count) {
        if (!Make_Room(array, i)) return nullptr;
        array->items[i] = item;
        array->count = i + 1;
        return item;
    }
    // Room for one more slot is made before anything moves, so a failure leaves the order intact.
    // Inserting at 1 with count 3 then shifts two pointers, and memmove is needed as the ranges
    // overlap.
    if (!Make_Room(array, array->count)) return nullptr;
    std::memmove(array->items + i + 1, array->items + i,
                 static_cast<std::size_t>(array->count - i) * sizeof(void *));
    array->items[i] = item;
    ++array->count;
    return item;
}

void *Remove_Ptr_Array_Item(PtrArray *array, int i) {
    if (!array || i < 0 || i >= array->count) return nullptr;
    void *removed = array->items[i];
    std::memmove(array->items + i, array->items + i + 1,
                 static_cast<std::size_t>(array->count - i - 1) * sizeof(void *));
    // The freed last slot is nulled, or a later store beyond the end would bring the old pointer
    // back into the count.
    array->items[--array->count] = nullptr;
    return removed;
}

void Sort_Ptr_Array(PtrArray *array, PtrArrayCompare compare) {
    if (!array || !compare || array->count < 2) return;
    // The runtime's quicksort with the compare as context: no module state,
    // so sorts may nest.
    qsort_r(array->items, static_cast<std::size_t>(array->count), sizeof(void *), Compare_Slots, &compare);
}

// Needs no order and stops at the first slot for which compare gives 0. On a miss the index
// becomes the count.
void *Visit_Ptr_Array_Items(const PtrArray *array, const void *key, PtrArrayCompare compare, int *index) {
    const int count = Get_Ptr_Array_Count(array);
    for (int i = 0; compare && i < count; ++i) {
        if (compare(&array->items[i], &key) == 0) {
            Store_Index(index, i);
            return array->items[i];
        }
    }
    Store_Index(index, count);
    return nullptr;
}

// Needs the array sorted by the same compare. On a miss the index is where the key would be
// inserted to keep the order; among equal items, which one is returned is not fixed.
void *Search_Ptr_Array_Sorted(const PtrArray *array, const void *key, PtrArrayCompare compare, int *index) {
    const int count = Get_Ptr_Array_Count(array);
    if (count == 0 || !compare) {
        Store_Index(index, 0);
        return nullptr;
    }
    void *const *items = array->items;
    // The last slot is tested first, so a key beyond it is settled with one compare and gets the
    // count as its index.
    int result = compare(&items[count - 1], &key);
    if (result == 0) {
        Store_Index(index, count - 1);
        return items[count - 1];
    }
    if (result < 0) {
        Store_Index(index, count);
        return nullptr;
    }
    result = compare(&items[0], &key);
    if (result >= 0) {
        Store_Index(index, 0);
        return result == 0 ? items[0] : nullptr;
    }
    // items[lo] < key < items[hi]
    int lo = 0, hi = count - 1;
    // For 10, 20, 30, 40 and key 25, the middle 1 moves lo to 1 and the middle 2 moves hi to 2;
    // the loop ends and 2 is the insert position.
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        result = compare(&items[mid], &key);
        if (result == 0) {
            Store_Index(index, mid);
            return items[mid];
        }
        if (result < 0)
            lo = mid;
        else
            hi = mid;
    }
    Store_Index(index, hi);
    return nullptr;
}

void *Search_Ptr_Array(const PtrArray *array, const void *key, PtrArrayMatch match, int *index) {
    const int count = Get_Ptr_Array_Count(array);
    for (int i = 0; match && i < count; ++i) {
        // Here a nonzero result is a hit, unlike a compare's 0. Empty slots are passed on too, so
        // match has to accept a null item.
        if (match(array->items[i], key)) {
            Store_Index(index, i);
            return array->items[i];
        }
    }
    Store_Index(index, count);
    return nullptr;
}
