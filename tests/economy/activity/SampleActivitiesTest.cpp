// The stand-in's sample activities as the player receives them: each of a kind that the sample table presents.

#include "base/Enum.h"
#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity/Tables.h"
#include "framework/time/Clock.h"
#include "standin/activity/ActivityAnswers.h"
#include "tests/shell/support/GameTest.h"

namespace game::activity {
namespace {

using SampleActivitiesTest = GameTest;

TEST_F(SampleActivitiesTest, EveryKindThatThePlayerReceivesHasItsRow) {
    server.Get<standin::ActivityAnswers>()->activities = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
    EnterGame();
    const List<Ref<BaseActivity>> listed = ActivityClientLogic::singleton()->GetActivities();
    ASSERT_FALSE(listed.IsEmpty());
    for (const Ref<BaseActivity>& activity : listed)
        EXPECT_TRUE(Activity_Table::GetItemByType(activity->type)) << EnumName(activity->type);
}

} // namespace
} // namespace game::activity
