#include "standin/activity_stage/ActivityStageAnswers.h"
#include "framework/time/Clock.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/activity_stage/Remote.h"
#include "shell/player/Player.h"
#include "standin/activity/ActivityAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

namespace game::activity_stage {
namespace {

// The chapter's boxes are offered only at their stars, so the request goes to the stand-in directly. A refused one
// changes no count; a granted one pays the box's reward.

constexpr int Moon = 1; // its first box, gold 2000 and iron ore x2, opens at two stars

struct Box {
    const char* name;
    int stars; // won in the chapter's first stage
    bool taken = false;
    Ledger::Changes changes = {}; // empty when refused
};

class ActivityStageBoxAnswersTest : public GameTest, public testing::WithParamInterface<Box> {};

TEST_P(ActivityStageBoxAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Box& c = GetParam();
    const Ref<activity::BaseActivity> moon =
        standin::ActivityAnswers::Samples(Clock::Current().LocalNow()).Find([](const Ref<activity::BaseActivity>& act) {
            const auto stages = As<ActivityStageActivity>(act);
            return stages && stages->activityStageID == Moon;
        });
    server.Get<standin::ActivityAnswers>()->activities = {moon};
    EnterGame();
    const Ref<ActivityBindData> binding = server.Get<standin::ActivityStageAnswers>()->db->activityBindDic[Moon];
    binding->stageStars.Set(0, {c.stars > 0, c.stars > 1, c.stars > 2});
    if (c.taken)
        binding->stageStarRewards.Set(0, true);
    Ledger ledger(*this);
    Player::Me()->SendR(IActivityStageServer::GotStarReward, moon->guid, 0);
    Settle();
    ledger.ExpectChanged(c.changes);
}

INSTANTIATE_TEST_SUITE_P(Requests, ActivityStageBoxAnswersTest,
                         testing::Values(Box{"BelowItsStars", 1}, Box{"TakenAlready", 3, true},
                                         Box{"Granted", 2, false, {{"Gold", +2000}, {"Item_Normal 2001", +2}}}),
                         [](const testing::TestParamInfo<Box>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::activity_stage
