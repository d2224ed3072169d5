/*
 * Exercises LMFrameTimer, a table of LMObj items with their own intervals; Tick calls Update on
 * each item that is due. The fixture installs FakeNow as the clock through LMSetClockSource and
 * removes it in TearDown, so tests step g_now or pass explicit times to Tick. A timer built with
 * true never starts a thread timer and is ticked by the test. One built with false holds a thread
 * timer only while its table has items. The last test drives the global LMScheduler through
 * LMFrameTimerProc.
 */
#include "LMClock.h"
#include "LMFrameTimer.h"
#include "LMObj.h"
#include "LMToolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace {

DWORD g_now = 0;
DWORD FakeNow()
{
    return g_now;
}

// Counts its updates and runs an optional action inside Update.
class CountingObj : public LMObj {
public:
    CountingObj() : LMObj(1) {}
    // Returns 1 and records the time it was given. OnUpdate runs inside the timer's pass, so tests
    // use it to change the table or throw mid-pass.
    int Update(DWORD nowMs) override
    {
        ++Calls;
        LastNow = nowMs;
        if (OnUpdate)
            OnUpdate();
        return 1;
    }
    int Calls = 0;
    DWORD LastNow = 0;
    std::function<void()> OnUpdate;
};

class LMFrameTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = 1000;
        LMSetClockSource(FakeNow);
    }
    void TearDown() override { LMSetClockSource(nullptr); }

    LMFrameTimer timer{true};
};

}  // namespace

// Add returns 1 for a new item and 0 for one already present. A repeat Add with 0 keeps the old
// interval, while a nonzero one replaces it.
TEST_F(LMFrameTimerTest, AddingTwiceKeepsOneItemAndZeroKeepsTheInterval)
{
    CountingObj obj;
    EXPECT_EQ(1, timer.Add(&obj, 50));
    EXPECT_EQ(0, timer.Add(&obj, 0));
    ASSERT_EQ(1, timer.Count());
    EXPECT_EQ(50u, timer.Find(&obj)->Interval);
    EXPECT_EQ(0, timer.Add(&obj, 70));
    EXPECT_EQ(70u, timer.Find(&obj)->Interval);
    EXPECT_EQ(1, timer.Count());
}

// 11 items take capacity 20 and 21 take 30. Removing 11 leaves 10 items, still at 20, and dropping
// to 9 shrinks capacity to 10. Removing an absent item returns 0.
TEST_F(LMFrameTimerTest, CapacityMovesInStepsOfTen)
{
    std::vector<CountingObj> objs(21);
    for (int i = 0; i < 11; ++i)
        timer.Add(&objs[i], 10);
    EXPECT_EQ(20, timer.Capacity());
    for (int i = 11; i < 21; ++i)
        timer.Add(&objs[i], 10);
    EXPECT_EQ(30, timer.Capacity());
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(1, timer.Remove(&objs[i]));
    EXPECT_EQ(10, timer.Count());
    EXPECT_EQ(20, timer.Capacity());
    timer.Remove(&objs[11]);
    EXPECT_EQ(10, timer.Capacity());
    EXPECT_EQ(0, timer.Remove(&objs[0]));
}

// The pass at 1020 runs, one at 1025 returns 0 and calls nothing, and an explicit 1028, eight ms
// after the counted pass, runs again.
TEST_F(LMFrameTimerTest, PassesCloserThanEightMsDoNothing)
{
    CountingObj obj;
    timer.Add(&obj, 0);
    g_now += 20;
    EXPECT_EQ(1, timer.Tick());
    EXPECT_EQ(1, obj.Calls);
    g_now += 5;
    EXPECT_EQ(0, timer.Tick());
    EXPECT_EQ(1, obj.Calls);
    EXPECT_EQ(1, timer.Tick(g_now + 3));
    EXPECT_EQ(2, obj.Calls);
}

// With interval 40 from 1000, the pass at 1040 returns 1 without calling the item, because the
// elapsed time must exceed the interval. 1049 calls it, 1089 does not, and 1098 does.
TEST_F(LMFrameTimerTest, AnItemIsCalledOnlyAfterMoreThanItsInterval)
{
    CountingObj obj;
    timer.Add(&obj, 40);
    EXPECT_EQ(1, timer.Tick(1040));
    EXPECT_EQ(0, obj.Calls) << "exactly the interval is not enough";
    EXPECT_EQ(1, timer.Tick(1049));
    EXPECT_EQ(1, obj.Calls);
    EXPECT_EQ(1049u, obj.LastNow);
    EXPECT_EQ(1, timer.Tick(1089));
    EXPECT_EQ(1, obj.Calls);
    EXPECT_EQ(1, timer.Tick(1098));
    EXPECT_EQ(2, obj.Calls);
}

TEST_F(LMFrameTimerTest, IntervalsSurviveTheClockWrapping)
{
    g_now = 0xFFFFFFF0u;
    CountingObj obj;
    timer.Add(&obj, 30);
    // Unsigned subtraction makes 0x10 minus 0xFFFFFFF0 equal 32, which exceeds the 30 ms interval.
    EXPECT_EQ(1, timer.Tick(0x00000010u));
    EXPECT_EQ(1, obj.Calls);
}

// adder grows the table from 3 to 52 items mid-pass, pushing capacity to 60, while remover deletes
// itself. Across both passes remover and last are each updated once, and the items added with 1000
// ms are not due by 1200.
TEST_F(LMFrameTimerTest, UpdateMayRemoveItselfOrAddManyObjects)
{
    CountingObj adder, remover, last;
    std::vector<std::unique_ptr<CountingObj>> added;
    adder.OnUpdate = [&] {
        while (added.size() < 50) {
            added.push_back(std::make_unique<CountingObj>());
            timer.Add(added.back().get(), 1000);
        }
    };
    remover.OnUpdate = [&] { timer.Remove(&remover); };
    timer.Add(&adder, 0);
    timer.Add(&remover, 0);
    timer.Add(&last, 0);
    EXPECT_EQ(1, timer.Tick(1100));
    EXPECT_EQ(1, adder.Calls);
    EXPECT_EQ(1, remover.Calls);
    EXPECT_EQ(nullptr, timer.Find(&remover));
    EXPECT_EQ(52, timer.Count());
    EXPECT_EQ(60, timer.Capacity());
    EXPECT_EQ(1, timer.Tick(1200));
    EXPECT_EQ(1, remover.Calls);
    EXPECT_EQ(1, last.Calls);
}

TEST(LMFrameTimerSelfTimed, TheThreadTimerRunsExactlyWhileTheTableHasItems)
{
    LMFrameTimer timer(false);
    CountingObj a, b;
    EXPECT_EQ(0u, timer.TimerId());
    timer.Add(&a, 10);
    EXPECT_NE(0u, timer.TimerId());
    timer.Add(&b, 10);
    timer.Remove(&a);
    EXPECT_NE(0u, timer.TimerId());
    timer.Remove(&b);
    EXPECT_EQ(0u, timer.TimerId());
    timer.Add(&a, 10);
    EXPECT_NE(0u, timer.TimerId());
    timer.Remove(&a);
}

TEST(LMFrameTimerDriven, NeverStartsATimer)
{
    LMFrameTimer timer(true);
    CountingObj a;
    timer.Add(&a, 10);
    EXPECT_EQ(0u, timer.TimerId());
}

// An exception cannot unwind through DispatchMessage on i686, so the timer's
// procedure must end it; the other objects still update on the next tick.
TEST_F(LMFrameTimerTest, AnUpdateThatThrowsEndsOnlyThatTick)
{
    CountingObj throwing;
    CountingObj quiet;
    throwing.OnUpdate = [] { throw std::bad_alloc(); };
    // The global scheduler is swapped for a driven one and restored before the counts are checked.
    std::unique_ptr<LMFrameTimer> previous = std::move(LMScheduler);
    LMScheduler = std::make_unique<LMFrameTimer>(true);
    LMScheduler->Add(&throwing, 10);
    LMScheduler->Add(&quiet, 10);
    g_now += 20;
    EXPECT_NO_THROW(LMFrameTimerProc(nullptr, WM_TIMER, 0, 0));
    throwing.OnUpdate = nullptr;
    g_now += 20;
    EXPECT_NO_THROW(LMFrameTimerProc(nullptr, WM_TIMER, 0, 0));
    LMScheduler = std::move(previous);
    // throwing runs in both ticks but quiet only in the second, because the throw ends the first
    // pass before quiet is updated.
    EXPECT_EQ(2, throwing.Calls);
    EXPECT_EQ(1, quiet.Calls);
}
