#include "economy/activity_stage/ActivityStageClientLogic.h"
#include "economy/activity_stage/Tables.h"
#include "framework/time/Clock.h"
#include "records/activity_stage/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/activity_stage/ActivityStageAnswers.h"
#include "tables/TableMgr.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <gmock/gmock.h>

namespace game::activity_stage {
namespace {

using activity::ActivityEnum;
using testing::ElementsAre;

constexpr int Moon = 1;

class ActivityStageLogicTest : public GameTest {
protected:
    // The filter's cast gives null for another kind of activity, so the entry at index 0 can be
    // cast without a check. All this happens in the constructor, ahead of the EnterGame in each
    // test.
    ActivityStageLogicTest() {
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll([](const Ref<activity::BaseActivity>& act) { return !As<ActivityStageActivity>(act); });
        server.Get<standin::ActivityAnswers>()->activities = all;
        moon = As<ActivityStageActivity>(all[0]);
    }
    static Ref<ActivityStageClientLogic> logic() { return ActivityStageClientLogic::singleton(); }
    // Fills in the chapter and the activity only. Stars, rewards and talks stay at their defaults,
    // so such a binding carries no progress.
    static Ref<ActivityBindData> Binding(int chapter, Guid activity) {
        const auto binding = New<ActivityBindData>();
        binding->activityStageID = chapter;
        binding->refActivityGuid = activity;
        return binding;
    }

    Ref<ActivityStageActivity> moon;
};

TEST_F(ActivityStageLogicTest, TheChapterRowHasItsStagesInOrderAndLeavesOutANegativeOne) {
    EnterGame();
    const Ref<activitystage_ITEM> row = activitystage_Table::Find(Moon);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->stageCount(), 4);
    // Stages are counted from 0, so index 1 is the second stage, whose stage ID happens to be 5.
    // With four stages the last index is 3, and index 4 must give null.
    EXPECT_EQ(row->GetActivityStageUnitTemplateByIndex(1)->stageID(), 5);
    EXPECT_FALSE(row->GetActivityStageUnitTemplateByIndex(4));
    // The argument is the same number that Find takes, the chapter's row id, and not a position
    // from 0.
    EXPECT_EQ(logic()->GetIactivitystageTemplateByIndex(Moon), row);
    EXPECT_FALSE(logic()->GetIactivitystageTemplateByIndex(2));
    const Ref<ActivityStageUnit> first = row->stageUnits[0];
    EXPECT_THAT(first->showRewardList, ElementsAre(350, 351));
    // A star without a condition keeps its place as 0. Were it dropped, condition 9 would move to
    // the second star and no longer match the marks of star index 2.
    EXPECT_THAT(first->starConditions, ElementsAre(7, 0, 9));
    EXPECT_THAT(row->stageUnits[3]->starConditions, ElementsAre(0, 0, 0)) << "always three";
    EXPECT_EQ(row->stageUnits[1]->condition, 1);
    // The stage holds just the id of a condition; what it asks for stands in a table of its own.
    const Ref<activitystagecondition_ITEM> team = activitystagecondition_Table::Find(row->stageUnits[1]->condition);
    ASSERT_TRUE(team);
    EXPECT_EQ(ActivityConditionEnum{team->enumeration}, ActivityConditionEnum::HeroCount);
}

// A path in the chapter table that names the language's folder reads with the language's code.
TEST_F(ActivityStageLogicTest, APathOfTheLanguagesFolderReadsWithItsCode) {
    // The table is replaced before the login, and the path is read through the table's row
    // afterwards.
    SetTable("activitystage", SampleWith("activitystage", {{Moon, {{"BOSSimg1", "Texture/zh_ch/Boss1"}}}}));
    EnterGame();
    const std::string language = TableMgr::singleton()->Language();
    // An empty code would turn the expected path into one with two slashes in a row, which says
    // nothing about the replacement.
    ASSERT_FALSE(language.empty());
    EXPECT_EQ(activitystage_Table::Find(Moon)->stageUnits[0]->bossImage, "Texture/" + language + "/Boss1");
}

TEST_F(ActivityStageLogicTest, TheOpenPushBindsTheChapterOnceAndTheClosePushEndsIt) {
    EnterGame();
    ASSERT_TRUE(logic()->IsActivityStageOpen(Moon)) << "opened at the selection";
    EXPECT_EQ(logic()->GetActivityGuid(Moon), moon->guid);
    ASSERT_TRUE(logic()->GetActivityByGuid(Moon));
    EXPECT_EQ(logic()->GetActivityByGuid(Moon)->guid, moon->guid);
    List<int> opened, closed;
    logic()->onActivityStageOpenEvent.Add(login, [&](int chapter) { opened.Add(chapter); });
    logic()->onActivityStageCloseEvent.Add(login, [&](int chapter) { closed.Add(chapter); });

    // This mark shows whether the next push replaces the binding: the pushed one has a new guid
    // and no passed stage, so both the old guid and the mark must survive it.
    logic()->SetActivityStageOk(Moon, 0);
    gate.Push(IActivityStageClient::NotifyOpenActivityStage, Binding(Moon, Guid::NewGuid()));
    Settle();
    EXPECT_THAT(opened, ElementsAre(Moon)) << "raised again";
    EXPECT_EQ(logic()->GetActivityGuid(Moon), moon->guid) << "the binding stays";
    EXPECT_TRUE(logic()->IsActivityStageOk(Moon, 0));

    // Chapter 7 was never opened. Its close must raise no event, so the list below holds the Moon
    // chapter alone.
    gate.Push(IActivityStageClient::NotifyCloseActivityStage, 7);
    gate.Push(IActivityStageClient::NotifyCloseActivityStage, Moon);
    Settle();
    EXPECT_THAT(closed, ElementsAre(Moon));
    EXPECT_FALSE(logic()->IsActivityStageOpen(Moon));
    logic()->SetActivityStageOk(Moon, 1);
    EXPECT_FALSE(logic()->IsActivityStageOk(Moon, 1)) << "an unbound chapter takes no marks";
    // The close push has already taken the binding away, so this second removal finds none and
    // logs the error expected below.
    logic()->RemoveActivityBindData(Moon);
    log.ExpectError("the stage is not open, id:1");
}

TEST_F(ActivityStageLogicTest, StarsAreCountedByStageAndByChapter) {
    EnterGame();
    // A gap at star 1 tells a count of the stars won from the highest index reached: both 0 and 2
    // are won, which makes 2, not 3.
    for (const int star : {0, 2})
        logic()->SetActivityStageStar(Moon, 0, star);
    for (const int star : {0, 1, 2})
        logic()->SetActivityStageStar(Moon, 1, star);
    logic()->SetActivityStageStar(Moon, 2, 3);
    EXPECT_EQ(logic()->GetActivityStageStarCount(Moon, 0), 2);
    EXPECT_FALSE(logic()->GetActivityStageStar(Moon, 0, 1));
    EXPECT_TRUE(logic()->GetActivityStageStar(Moon, 0, 2));
    // 2 stars of stage 0 and 3 of stage 1; stage 2 adds none, as the star asked for there does not
    // exist.
    EXPECT_EQ(logic()->GotStageStarCount(Moon), 5);
    EXPECT_THAT(*logic()->data()->activityBindDic.Get(Moon)->stageStars.Find(2), ElementsAre(false, false, false))
        << "index 3 leaves an empty set of stars";
    // Reward marks go by box and talk marks by stage. Each is checked beside a neighbour that must
    // stay unset: box 0, and the talk after the same stage.
    logic()->SetActivityStageStarReward(Moon, 1);
    logic()->SetActivityStageStartTalk(Moon, 0);
    EXPECT_TRUE(logic()->GetActivityStageStarReward(Moon, 1));
    EXPECT_FALSE(logic()->GetActivityStageStarReward(Moon, 0));
    EXPECT_TRUE(logic()->GetActivityStageStartTalk(Moon, 0));
    EXPECT_FALSE(logic()->GetActivityStageEndTalk(Moon, 0));

    List<std::pair<int, int>> passed;
    logic()->OnActivityStagePass.Add(login, [&](int chapter, int stage) { passed.Add({chapter, stage}); });
    logic()->OnActivityStagePassEvent(Moon, 0);
    EXPECT_THAT(passed, ElementsAre(std::pair(Moon, 0)));
}

TEST(ActivityStageActivityTest, ACloneTakesTheChapterOnlyFromAnotherStageActivity) {
    const auto source = New<ActivityStageActivity>();
    source->activityStageID = 4;
    const auto copy = New<ActivityStageActivity>();
    copy->Clone(*source);
    EXPECT_EQ(copy->activityStageID, 4);
    // A plain activity has no chapter to hand over. The 4 from the first clone must stay and not
    // fall back to a default.
    copy->Clone(activity::BaseActivity());
    EXPECT_EQ(copy->activityStageID, 4);
}

} // namespace
} // namespace game::activity_stage
