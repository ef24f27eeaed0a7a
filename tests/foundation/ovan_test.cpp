#include "foundation/ovan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "host/testing.h"
#include "support/support.h"

namespace {

// An allocator that logs every request, hands out fresh bytes as 0xAB (so a
// missing clear shows) and fails from a chosen call on.
struct FakeAllocator {
    static inline std::map<void *, std::size_t> sizes;
    static inline std::vector<std::size_t> requests;
    static inline int callsBeforeFailure = -1; // -1: never fail

    static bool Fails() {
        if (callsBeforeFailure < 0) return false;
        if (callsBeforeFailure == 0) return true;
        --callsBeforeFailure;
        return false;
    }
    static void *Reallocate(const char *, int, const char *tag, void *old, std::size_t size) {
        EXPECT_STREQ(tag, "null");
        requests.push_back(size);
        if (Fails()) return nullptr;
        auto *block = static_cast<unsigned char *>(std::malloc(size));
        std::memset(block, 0xAB, size);
        if (old) {
            std::memcpy(block, old, std::min(size, sizes[old]));
            sizes.erase(old);
            std::free(old);
        }
        sizes[block] = size;
        return block;
    }
    static char *Duplicate(const char *, int, const char *, const char *text) {
        requests.push_back(std::strlen(text) + 1);
        if (Fails()) return nullptr;
        char *copy = static_cast<char *>(std::malloc(std::strlen(text) + 1));
        std::strcpy(copy, text);
        sizes[copy] = std::strlen(text) + 1;
        return copy;
    }
    static void Release(const char *, int, const char *, void *pointer) {
        sizes.erase(pointer);
        std::free(pointer);
    }
    static constexpr CountedAllocator kTable{&Reallocate, &Duplicate, &Release};
};

class CountedAllocation : public ::testing::Test {
  protected:
    void SetUp() override {
        FakeAllocator::sizes.clear();
        FakeAllocator::requests.clear();
        FakeAllocator::callsBeforeFailure = -1;
        Set_Counted_Allocator(&FakeAllocator::kTable);
        Set_Alloc_Slack(0);
        Reset_Live_Block_Count();
    }
    void TearDown() override {
        EXPECT_TRUE(FakeAllocator::sizes.empty()) << "a counted block was not released";
        Set_Counted_Allocator(nullptr);
        Set_Alloc_Slack(0);
        Reset_Live_Block_Count();
        Set_Foundation_Message_Hooks(nullptr);
    }
    static bool All_Bytes(const void *p, std::size_t from, std::size_t to, unsigned char value) {
        for (std::size_t i = from; i < to; ++i)
            if (static_cast<const unsigned char *>(p)[i] != value) return false;
        return true;
    }
};

TEST_F(CountedAllocation, SlackIsAddedClearedAndTheLiveCountFollowsAllocAndFree) {
    EXPECT_EQ(Set_Alloc_Slack(-5), 0);
    EXPECT_EQ(Set_Alloc_Slack(8), 8);
    void *p = Alloc_Counted(16);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(FakeAllocator::requests.back(), 24u); // 16 + 8 slack
    EXPECT_TRUE(All_Bytes(p, 0, 24, 0));
    EXPECT_EQ(Get_Live_Block_Count(), 1);
    Free_Counted(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Get_Live_Block_Count(), 0);
    Free_Counted(&p); // already released: nothing happens
    EXPECT_EQ(Get_Live_Block_Count(), 0);

    // A total of 0 asks the allocator for nothing and counts nothing.
    Set_Alloc_Slack(0);
    const std::size_t calls = FakeAllocator::requests.size();
    EXPECT_EQ(Alloc_Counted(0), nullptr);
    EXPECT_EQ(FakeAllocator::requests.size(), calls);
    EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST_F(CountedAllocation, ResizingClearsOnlyWhatEachFormPromises) {
    struct Case {
        const char *name;
        int slack;
        int form; // 0: Realloc_Counted flag off, 1: flag on, 2: Realloc_Counted_From(old 16)
        std::size_t clearedFrom;
        std::size_t clearedTo; // bytes 16..clearedFrom stay as the allocator gave them
    };
    const Case cases[] = {
        {"flag off, no slack", 0, 0, 32, 32},
        {"flag off, slack 4", 4, 0, 32, 36},
        {"flag on", 0, 1, 0, 32},
        {"from old size 16", 0, 2, 16, 32},
        {"from old size 16, slack 4", 4, 2, 16, 36},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Set_Alloc_Slack(0);
        auto *p = static_cast<unsigned char *>(Alloc_Counted(16));
        for (int i = 0; i < 16; ++i)
            p[i] = static_cast<unsigned char>(i + 1);
        Set_Alloc_Slack(c.slack);
        if (c.form == 2)
            p = static_cast<unsigned char *>(Realloc_Counted_From(p, 32, 16));
        else
            p = static_cast<unsigned char *>(Realloc_Counted(p, 32, c.form));
        EXPECT_EQ(FakeAllocator::requests.back(), 32u + static_cast<std::size_t>(c.slack));
        EXPECT_EQ(Get_Live_Block_Count(), 1); // a resize is not a new block
        if (c.clearedFrom > 0) {
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(p[i], i + 1);
        }
        EXPECT_TRUE(All_Bytes(p, 16, c.clearedFrom, 0xAB));
        EXPECT_TRUE(All_Bytes(p, c.clearedFrom, c.clearedTo, 0));
        Free_Counted(&p);
    }
    // A resize of a null block is a new block; a total of 0 leaves the block alone.
    Set_Alloc_Slack(0);
    void *q = Realloc_Counted(nullptr, 8, 0);
    EXPECT_EQ(Get_Live_Block_Count(), 1);
    EXPECT_EQ(Realloc_Counted(q, 0, 1), nullptr);
    EXPECT_EQ(Realloc_Counted_From(q, 0, 8), nullptr);
    EXPECT_EQ(FakeAllocator::sizes.at(q), 8u);
    Free_Counted(&q);
}

TEST_F(CountedAllocation, RowMatrixIsOnePointerTableFollowedByTheRows) {
    Set_Alloc_Slack(8);
    double **m = Alloc_Row_Matrix(nullptr, 3, 2);
    ASSERT_NE(m, nullptr);
    // 3 row pointers (24 bytes) + 3 x 2 doubles (48 bytes) + 8 slack = 80.
    EXPECT_EQ(FakeAllocator::requests.back(), 80u);
    auto *base = reinterpret_cast<unsigned char *>(m);
    EXPECT_EQ(reinterpret_cast<unsigned char *>(m[0]), base + 24);
    EXPECT_EQ(reinterpret_cast<unsigned char *>(m[1]), base + 40);
    EXPECT_EQ(reinterpret_cast<unsigned char *>(m[2]), base + 56);
    EXPECT_TRUE(All_Bytes(m, 72, 80, 0)); // the slack is cleared, the doubles are not
    EXPECT_TRUE(All_Bytes(m, 24, 72, 0xAB));
    EXPECT_EQ(Get_Live_Block_Count(), 1);
    m[2][1] = 6.0;
    m = Alloc_Row_Matrix(m, 4, 2); // growing keeps the count and re-points the rows
    EXPECT_EQ(Get_Live_Block_Count(), 1);
    EXPECT_EQ(reinterpret_cast<unsigned char *>(m[0]), reinterpret_cast<unsigned char *>(m) + 32);
    EXPECT_EQ(Alloc_Row_Matrix(m, 0, 2), nullptr);
    EXPECT_EQ(Alloc_Row_Matrix(nullptr, 2, 0), nullptr);
    EXPECT_EQ(Get_Live_Block_Count(), 1);
    Free_Counted(&m);
    EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST_F(CountedAllocation, CopiesOfTextsAndDoubles) {
    Set_Alloc_Slack(8);
    char *text = Dup_String_Counted("Konsole 50%");
    EXPECT_STREQ(text, "Konsole 50%");
    EXPECT_EQ(FakeAllocator::requests.back(), 12u); // a text copy takes no slack
    EXPECT_EQ(Dup_String_Counted(nullptr), nullptr);
    EXPECT_EQ(Get_Live_Block_Count(), 1);

    const double source[3] = {1.5, -2.0, 3.25};
    double *array = nullptr;
    EXPECT_EQ(Dup_Doubles_Counted(3, &array, source), &array);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(FakeAllocator::requests.back(), 32u); // 24 + 8
    EXPECT_EQ(array[0], 1.5);
    EXPECT_EQ(array[2], 3.25);
    EXPECT_TRUE(All_Bytes(array, 24, 32, 0));
    EXPECT_EQ(Get_Live_Block_Count(), 2);
    Dup_Doubles_Counted(2, &array, source + 1); // resized, counted once
    EXPECT_EQ(array[0], -2.0);
    EXPECT_EQ(array[1], 3.25);
    EXPECT_EQ(Get_Live_Block_Count(), 2);
    Dup_Doubles_Counted(0, &array, source); // only the slack is left: 8 cleared bytes, nothing copied
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(FakeAllocator::requests.back(), 8u);
    EXPECT_TRUE(All_Bytes(array, 0, 8, 0));
    Set_Alloc_Slack(0);
    Dup_Doubles_Counted(0, &array, source); // nothing to hold: released
    EXPECT_EQ(array, nullptr);
    EXPECT_EQ(Get_Live_Block_Count(), 1);
    Free_Counted(&text);
    EXPECT_EQ(Get_Live_Block_Count(), 0);
}

TEST_F(CountedAllocation, StopAllocFailurePassesASetPointer) {
    int x = 0;
    EXPECT_EQ(Stop_Alloc_Failure(&x), &x);
}

// The stop posts through the non-allocating hook: the message library's
// hook prints here what the live count is at that moment.
void Post_Stop_With_Count(const char *text) {
    std::fprintf(stderr, "stop[%s] live=%d\n", text, Get_Live_Block_Count());
}
void Post_Ordinary(const char *text) { std::fprintf(stderr, "ordinary[%s]\n", text); }

using CountedAllocationDeathTest = CountedAllocation;

TEST_F(CountedAllocationDeathTest, AFailedRequestIsNotCountedAndEndsTheProcessWithZero) {
    struct Case {
        const char *name;
        void (*run)();
    };
    const Case cases[] = {
        {"Alloc_Counted", [] { Alloc_Counted(8); }},
        {"Realloc_Counted", [] { Realloc_Counted(nullptr, 8, 1); }},
        {"Realloc_Counted_From", [] { Realloc_Counted_From(nullptr, 8, 0); }},
        {"Alloc_Row_Matrix", [] { Alloc_Row_Matrix(nullptr, 2, 2); }},
        {"Dup_String_Counted", [] { Dup_String_Counted("x"); }},
        {"Dup_Doubles_Counted",
         [] {
             double *a = nullptr;
             const double v = 1.0;
             Dup_Doubles_Counted(1, &a, &v);
         }},
        {"Stop_Alloc_Failure", [] { Stop_Alloc_Failure(nullptr); }},
    };
    const FoundationMessageHooks hooks{&Post_Ordinary, &Post_Stop_With_Count};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                Set_Foundation_Message_Hooks(&hooks);
                FakeAllocator::callsBeforeFailure = 2; // two blocks succeed, the third request fails
                Alloc_Counted(4);
                Alloc_Counted(4);
                c.run();
                std::fprintf(stderr, "returned\n");
            },
            ::testing::ExitedWithCode(0), "stop\\[Speicher nicht aussreichend!\\] live=2\n$");
    }
}

// A poster that itself runs out of memory: the guard ends the process at
// once instead of posting again.
void Post_And_Fail_Again(const char *text) {
    std::fprintf(stderr, "posting[%s]\n", text);
    Alloc_Counted(8);
    std::fprintf(stderr, "posted again\n");
}

TEST_F(CountedAllocationDeathTest, AFailureWhileStoppingEndsWithoutASecondMessage) {
    const FoundationMessageHooks hooks{&Post_Ordinary, &Post_And_Fail_Again};
    EXPECT_EXIT(
        {
            Set_Foundation_Message_Hooks(&hooks);
            FakeAllocator::callsBeforeFailure = 0;
            Alloc_Counted(8);
        },
        ::testing::ExitedWithCode(0), "posting\\[Speicher nicht aussreichend!\\]\n$");
}

TEST_F(CountedAllocationDeathTest, WithoutTheMessageLibraryTheStopUsesTheHostMessageBox) {
    EXPECT_EXIT(
        {
            kvo::host::Set_Message_Echo(true);
            FakeAllocator::callsBeforeFailure = 0;
            Alloc_Counted(8);
        },
        ::testing::ExitedWithCode(0), "\\[message\\] Speicher nicht aussreichend!");
}

TEST(FoundationMessages, PostGoesThroughTheHookOrTheHostBox) {
    kvo::host::Reset_Host();
    kvo::host::Set_Message_Echo(false);
    Set_Foundation_Message_Hooks(nullptr);
    Post_Foundation_Message("100% fertig"); // a text, never a format
    ASSERT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    EXPECT_EQ(kvo::host::Host_Log().messages[0].lines.at(0), "100% fertig");

    static std::string seen;
    const FoundationMessageHooks hooks{[](const char *text) { seen = text; }, nullptr};
    Set_Foundation_Message_Hooks(&hooks);
    Post_Foundation_Message("Lesefehler");
    EXPECT_EQ(seen, "Lesefehler");
    EXPECT_EQ(kvo::host::Host_Log().messages.size(), 1u);
    Set_Foundation_Message_Hooks(nullptr);
    kvo::host::Reset_Host();
}

// ---- Small tools ----

class SmallTools : public kvo::test::HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        Reset_Small_Tools();
        Reset_Live_Block_Count();
    }
    void TearDown() override {
        Reset_Small_Tools();
        HostTest::TearDown();
    }
};

TEST_F(SmallTools, InterpolationInAnUnsortedTable) {
    const double x[3] = {3, 1, 2}, y[3] = {30, 10, 20};
    struct Case {
        double x, expected;
    };
    // The table is y = 10x; outside it the outer pairs extrapolate the same line.
    const Case cases[] = {{2.5, 25}, {0, 0}, {4, 40}, {1, 10}, {3, 30}, {1.25, 12.5}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Interpolate_Unsorted_Table(3, x, y, c.x), c.expected) << c.x;
    EXPECT_EQ(Interpolate_Unsorted_Table(0, x, y, 2.0), 0.0);
    EXPECT_EQ(Interpolate_Unsorted_Table(1, x, y, 99.0), 30.0);
    EXPECT_EQ(Get_Live_Block_Count(), 0); // the index table is released

    // A vertical step: the sentinels by the sign of x; no step but equal points: y2.
    const double sx[2] = {1, 1}, sy[2] = {5, 7}, ey[2] = {5, 5};
    EXPECT_EQ(Interpolate_Unsorted_Table(2, sx, sy, 1.0), 1e100);
    EXPECT_EQ(Interpolate_Unsorted_Table(2, sx, sy, -1.0), -1e100);
    EXPECT_EQ(Interpolate_Unsorted_Table(2, sx, ey, 1.0), 5.0);
}

TEST_F(SmallTools, PointsOfEqualXKeepTheirInputOrder) {
    // x of points 1 and 2 agree at 4 decimals; in input order point 1 (y 10)
    // comes first, so between 1.00001 and 2 the pair is point 2 (y 20) and
    // point 3 (y 30): 20 + 10 * 0.49999 / 0.99999 = 20 + 4.99994999950.
    // (Sorted by x alone, the pair would be point 1 and point 3: 19.9998.)
    const double x[4] = {0, 1.00002, 1.00001, 2}, y[4] = {0, 10, 20, 30};
    EXPECT_NEAR(Interpolate_Unsorted_Table(4, x, y, 1.5), 24.9999499995, 1e-9);
    // Below the step the pair is point 0 and point 1: 10 * 0.5 / 1.00002 = 4.99990000200.
    EXPECT_NEAR(Interpolate_Unsorted_Table(4, x, y, 0.5), 4.9999000020, 1e-9);
}

TEST_F(SmallTools, PickTestAgainstASegment) {
    struct Case {
        int tolerance, x1, y1, x2, y2, px, py, expected;
    };
    const Case cases[] = {
        {2, 0, 0, 10, 0, 5, 2, 1},                                // on the edge of the tolerance
        {1, 0, 0, 10, 0, 5, 2, 0},                                // beyond it
        {1, 0, 0, 10, 10, 5, 6, 1},                               // |10*6 - 10*5| / 14.142 = 0.707
        {0, 0, 0, 10, 10, 5, 6, 0}, {1, 0, 0, 10, 10, 12, 12, 0}, // on the line, but outside the widened box
        {1, 0, 0, 10, 0, 11, 0, 1},                               // box widened by 1 at the end
        {5, 3, 3, 3, 3, 3, 3, 0},                                 // a segment without length never matches
    };
    for (const Case &c : cases) {
        Set_Pick_Tolerance(c.tolerance);
        EXPECT_EQ(Get_Pick_Tolerance(), c.tolerance);
        EXPECT_EQ(Is_Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.expected)
            << c.px << "," << c.py << " tolerance " << c.tolerance;
    }
}

TEST_F(SmallTools, SignTimerAndClock) {
    EXPECT_EQ(Get_Sign(0.0), 1);
    EXPECT_EQ(Get_Sign(-0.0), 1);
    EXPECT_EQ(Get_Sign(2.5), 1);
    EXPECT_EQ(Get_Sign(-1e-300), -1);

    kvo::host::Use_Fixed_Clock(5000);
    EXPECT_DOUBLE_EQ(Start_Timer(2.0), 5.0);
    EXPECT_EQ(Is_Timer_Expired(), 0);
    kvo::host::Use_Fixed_Clock(6999);
    EXPECT_EQ(Is_Timer_Expired(), 0);
    kvo::host::Use_Fixed_Clock(7000); // at the deadline counts as expired
    EXPECT_EQ(Is_Timer_Expired(), 1);
}

std::vector<CallSometimesFunction> handedOver;
void Record_Hand_Over(CallSometimesFunction f) { handedOver.push_back(f); }
void First() {}
void Second() {}

TEST_F(SmallTools, CallSometimesStackHandsItsTopToTheHost) {
    handedOver.clear();
    const int live = Get_Live_Block_Count();
    Set_Call_Sometimes_Hand_Over(&Record_Hand_Over);
    Push_Call_Sometimes_Function(&First);
    Push_Call_Sometimes_Function(&Second);
    EXPECT_EQ(Get_Call_Sometimes_Depth(), 2);
    Suspend_Call_Sometimes_Function();
    EXPECT_EQ(Is_Call_Sometimes_Active(), 0);
    Resume_Call_Sometimes_Function();
    EXPECT_EQ(Is_Call_Sometimes_Active(), 1);
    Pop_Call_Sometimes_Function();
    Pop_Call_Sometimes_Function();
    Pop_Call_Sometimes_Function(); // on the empty stack: the depth stays 0
    EXPECT_EQ(Get_Call_Sometimes_Depth(), 0);
    const std::vector<CallSometimesFunction> expected = {&First, &Second, nullptr, &Second,
                                                         &First, nullptr, nullptr};
    EXPECT_EQ(handedOver, expected);

    // Growing by 10 slots at a time: one counted block, made on the first push.
    for (int i = 0; i < 25; ++i)
        Push_Call_Sometimes_Function(i % 2 ? &First : &Second);
    EXPECT_EQ(Get_Live_Block_Count(), live + 1);
    EXPECT_EQ(handedOver.back(), &Second); // i = 24
    Clear_Call_Sometimes_Functions();
    EXPECT_EQ(Get_Call_Sometimes_Depth(), 0);
    EXPECT_EQ(handedOver.back(), nullptr);
}

TEST_F(SmallTools, SectionProgramIsLookedForOnceBelowExec) {
    kvo::test::TempDir dir;
    const char *saved = std::getenv("EXEC");
    const std::string savedExec = saved ? saved : "";
    std::filesystem::create_directories(dir.file("6W-TAVO"));
    kvo::test::Write_File(dir.file("6W-TAVO/T.exe"), "x");

    setenv("EXEC", dir.path().c_str(), 1);
    EXPECT_EQ(Has_Section_Program(), 1);
    std::filesystem::remove(dir.file("6W-TAVO/T.exe"));
    EXPECT_EQ(Has_Section_Program(), 1); // remembered

    Reset_Small_Tools();
    EXPECT_EQ(Has_Section_Program(), 0); // the file is gone
    kvo::test::Write_File(dir.file("6W-TAVO/T.exe"), "x");
    EXPECT_EQ(Has_Section_Program(), 0); // not tested again

    Reset_Small_Tools();
    unsetenv("EXEC");
    EXPECT_EQ(Has_Section_Program(), 0);
    if (saved) setenv("EXEC", savedExec.c_str(), 1);
}

} // namespace
