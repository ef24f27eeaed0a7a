// Growable array of untyped pointers of the exchange library: items by
// index, growth in steps of at least 10 slots, empty slots null, sort and
// search through caller callbacks. The array never owns what its items point
// to; freeing it frees only the slot block. As everywhere in the exchange
// library, 1 means success and 0 or null failure.
#pragma once

struct PtrArray {
    void **items; // the slot block, owned; null while capacity is 0
    int count;    // slots in use: items[0 .. count-1]
    int capacity; // slots allocated; those from count on are null
};

// Sort: compare(itemA, itemB) on two non-null items. Searches: see below.
using PtrArrayCompare = int (*)(const void *a, const void *b);
using PtrArrayMatch = int (*)(const void *item, const void *key);

PtrArray *Create_Ptr_Array(int capacity);
// Sets up an existing record; its old block is not released.
int Init_Ptr_Array(PtrArray *array, int capacity);
void Clear_Ptr_Array(PtrArray *array);
void Free_Ptr_Array(PtrArray *array);
// Below 1 releases the block; otherwise resizes (new slots null, the count
// cut to the capacity). 0 when memory is short (the array unchanged).
int Set_Ptr_Array_Capacity(PtrArray *array, int capacity);
int Get_Ptr_Array_Count(const PtrArray *array);
int Get_Ptr_Array_Capacity(const PtrArray *array);
void *Get_Ptr_Array_Item(const PtrArray *array, int i);
// Stores into slot i (growing; the count becomes i + 1 when i is at or beyond
// it) and returns the slot's previous item; null for i < 0 or no memory.
void *Set_Ptr_Array_Item(PtrArray *array, int i, void *item);
// Inserts before item i, or stores at i when i is at or beyond the count.
// Returns the item; null for i < 0 or no memory.
void *Insert_Ptr_Array_Item(PtrArray *array, int i, void *item);
void *Remove_Ptr_Array_Item(PtrArray *array, int i);
// Null items sort after all others; equal items keep no defined order.
void Sort_Ptr_Array(PtrArray *array, PtrArrayCompare compare);
// compare(address of item, address of key) == 0 at the first match: its
// index and item; else index = count and null.
void *Visit_Ptr_Array_Items(const PtrArray *array, const void *key, PtrArrayCompare compare, int *index);
// Binary search over an array sorted by compare(address of item, address of
// key); without a match index is the insertion position and the result null.
void *Search_Ptr_Array_Sorted(const PtrArray *array, const void *key, PtrArrayCompare compare, int *index);
// The first item with match(item, key) non-zero and its index; else index = count.
void *Search_Ptr_Array(const PtrArray *array, const void *key, PtrArrayMatch match, int *index);
