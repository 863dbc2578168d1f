// Which _NET_ACTIVE_WINDOW requests raise a window: a tool's always, a program's only after the
// person's own action in that program.
#include "focus_stealing.h"

#include <gtest/gtest.h>

#include <ostream>

namespace x11 {
namespace {

// The source indication in _NET_ACTIVE_WINDOW: 1 is an ordinary application, and 0 comes from
// clients that do not state one.
constexpr uint32_t kApplication = 1;

// A time of 0 means the request carries none. In last, the number is the server time of the
// person's latest action and the flag says whether it was in the asking program; nullopt means
// there has been no action yet.
struct ActivationCase {
    const char* name;
    uint32_t source;
    uint32_t time;
    std::optional<PersonsAction> last;
    bool honoured;
};

std::ostream& operator<<(std::ostream& out, const ActivationCase& c)
{
    return out << c.name;
}

class Activation : public testing::TestWithParam<ActivationCase> {};

TEST_P(Activation, FollowsOnlyThePersonsOwnAction)
{
    const ActivationCase& c = GetParam();
    EXPECT_EQ(honoursActivation(c.source, c.time, c.last), c.honoured);
}

// A pager's request passes whatever the action was. A program's request needs an action in that
// program and a time not before it: 4000 against 4000 passes, 3000 does not, and a missing time is
// let through. Times are compared by their wrapped difference: 10 - 0xFFFFFFF0 is 26 in 32 bits,
// so the request is 26 ms later although its number is smaller.
INSTANTIATE_TEST_SUITE_P(
    Cases, Activation,
    testing::Values(
        ActivationCase{"ToolWithoutAction", kActivationFromPager, 0, std::nullopt, true},
        ActivationCase{"ToolAfterActionElsewhere", kActivationFromPager, 5, PersonsAction{9, false},
                       true},
        ActivationCase{"ProgramBeforeAnyAction", kApplication, 5000, std::nullopt, false},
        ActivationCase{"ProgramAfterActionElsewhere", kApplication, 5000, PersonsAction{9, false},
                       false},
        ActivationCase{"ProgramAfterActionInIt", kApplication, 5000, PersonsAction{4000, true},
                       true},
        ActivationCase{"ProgramAtTheActionsTime", kApplication, 4000, PersonsAction{4000, true},
                       true},
        ActivationCase{"ProgramWithARequestOlderThanTheAction", kApplication, 3000,
                       PersonsAction{4000, true}, false},
        ActivationCase{"ProgramWithoutATime", kApplication, 0, PersonsAction{4000, true}, true},
        ActivationCase{"OldClientWithoutSource", 0, 0, std::nullopt, false},
        // Server time wraps around after 49 days: a request just after the wrap follows an
        // action just before it.
        ActivationCase{"AcrossTheWrapOfServerTime", kApplication, 10,
                       PersonsAction{0xFFFFFFF0u, true}, true}),
    [](const testing::TestParamInfo<ActivationCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and requires them
        // to be unique, so a new case needs a name of that form.
        return std::string(info.param.name);
    });

// A hidden window keeps its placing whether or not it has a time, even a minute later. Once
// visible it needs a time, and the limit is exclusive: at 5000 + kPlacedSettleMs - 1 the placing
// still holds, one millisecond later it does not.
TEST(RestoredPlacing, HoldsWhileHiddenAndAWhileAfterItShows)
{
    struct Case {
        const char* name;
        std::optional<uint64_t> placedAt;
        bool visible;
        uint64_t now;
        bool kept;
    };
    for (const Case& c : {Case{"NeverPlacedByAnother", std::nullopt, true, 100, false},
                          Case{"HiddenAndNeverPlaced", std::nullopt, false, 100, true},
                          Case{"PlacedAndStillHidden", 100, false, 100 + 60000, true},
                          Case{"JustShown", 5000, true, 5001, true},
                          Case{"ShownALittleBefore", 5000, true, 5000 + kPlacedSettleMs - 1, true},
                          Case{"SettledSinceItShowed", 5000, true, 5000 + kPlacedSettleMs, false}})
        EXPECT_EQ(keepsItsPlacing(c.placedAt, c.visible, c.now), c.kept) << c.name;
}

TEST(PersonsAction, TheLaterOfTwoCountsAcrossTheWrapOfServerTime)
{
    // Each action is a server time and a window number, and the different numbers show which of
    // the two came back. Early and late are passed in both orders, so the answer cannot depend on
    // the position of the argument.
    const SeenAction early{100, 1}, late{200, 2}, beforeWrap{0xFFFFFFF0u, 3}, afterWrap{10, 4};
    EXPECT_EQ(laterAction(early, late)->hwnd, 2);
    EXPECT_EQ(laterAction(late, early)->hwnd, 2);
    EXPECT_EQ(laterAction(beforeWrap, afterWrap)->hwnd, 4);
    // A missing action loses to one that exists, and two missing ones give none, so a caller has
    // to check the result before using it.
    EXPECT_EQ(laterAction(std::nullopt, early)->hwnd, 1);
    EXPECT_EQ(laterAction(early, std::nullopt)->hwnd, 1);
    EXPECT_FALSE(laterAction(std::nullopt, std::nullopt));
}

} // namespace
} // namespace x11
