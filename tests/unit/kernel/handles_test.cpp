// The handle table: every handle dealt out once, none 0 or 0xFFFF, and a full table an answer
// of 0 rather than an endless search, told once a session.
#include "handles.h"

#include <gtest/gtest.h>

#include <set>

namespace plat {
namespace {

TEST(HandleTable, DealsEveryHandleOnceThenGivesZeroAndSaysSoOnce)
{
    HandleAllocator handles;
    int reports = 0;
    handles.setFullReport([&] { ++reports; });
    std::set<uint16_t> dealt;
    for (std::size_t i = 0; i < HandleAllocator::kCapacity; ++i) {
        const uint16_t handle = handles.allocate();
        ASSERT_NE(handle, 0);
        ASSERT_NE(handle, 0xFFFF);
        ASSERT_TRUE(dealt.insert(handle).second) << "handle " << handle << " dealt twice";
    }
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(handles.allocate(), 0);
    EXPECT_EQ(handles.allocate(), 0);
    EXPECT_EQ(reports, 1);

    // A handle let go is the one free handle, found again however far the search has to go.
    const uint16_t freed = *std::next(dealt.begin(), 100);
    handles.release(freed);
    EXPECT_EQ(handles.allocate(), freed);
    EXPECT_EQ(handles.allocate(), 0);
    EXPECT_EQ(reports, 1);

    // A new session starts with an empty table, and would say it again.
    handles.reset();
    EXPECT_EQ(handles.liveCount(), 0u);
    EXPECT_NE(handles.allocate(), 0);
}

// What a host client's window takes stops short of the reserve, which the machine's own windows
// still have; it is told once a session.
TEST(HandleTable, KeepsItsReserveForTheMachinesOwnWindows)
{
    HandleAllocator handles;
    int reserveReports = 0;
    handles.setReserveReport([&] { ++reserveReports; });
    std::size_t dealt = 0;
    {
        const HandleAllocator::KeepingReserve keeping(handles);
        while (handles.allocate() != 0) ASSERT_LE(++dealt, HandleAllocator::kCapacity);
        EXPECT_EQ(handles.allocate(), 0);
    }
    EXPECT_EQ(dealt, HandleAllocator::kCapacity - HandleAllocator::kReserve);
    EXPECT_EQ(reserveReports, 1);
    for (std::size_t i = 0; i < HandleAllocator::kReserve; ++i) ASSERT_NE(handles.allocate(), 0);
    EXPECT_EQ(handles.allocate(), 0);
    EXPECT_EQ(reserveReports, 1);
}

} // namespace
} // namespace plat
