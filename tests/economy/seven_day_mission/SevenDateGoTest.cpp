// The go-to buttons of the sample's seven-day calendar and event tracks, through the welfare window: every mission row
// that a page lists opens the window of its switch row, which is the screen where its condition is met, and a row that
// no screen of the game does (a share) keeps no switch, so that its button writes the one line of an unknown switch and
// opens nothing.

#include "economy/activity/ActivityClientLogic.h"
#include "economy/activity/api/Windows.h"
#include "economy/seven_day_mission/ui/SevenDateWidgets.h"
#include "engine/input/Autopilot.h"
#include "framework/time/Clock.h"
#include "records/seven_day_mission/Activities.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/seven_day_mission/SevenDateMissionAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>

namespace game::seven_day_mission {
namespace {

using activity::ActivityEnum;
using activity::BaseActivity;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int CalendarTrack = 1;
constexpr int NoSwitch = -1;
/// The screen where a player meets each condition of the sample's missions: battles won on the main line, words said in
/// the chat's rooms, summons at the banners.
const std::map<int, std::string> ScreenOfCondition{
    {1, "MainLine"}, {4, "UIChatRoom"}, {5, "UIChatRoom"}, {8, "GetCardUI"}};

class SevenDateGoTest : public GameTest {
protected:
    // The sample's calendar and event tracks, the player made a week ago and with nothing done, so that every day is
    // open and every mission waits with its go-to.
    SevenDateGoTest() {
        game::List<Ref<BaseActivity>> all = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
        all.RemoveAll([](const Ref<BaseActivity>& act) {
            return act->type != ActivityEnum::SevenDateMission && act->type != ActivityEnum::ActivityMission;
        });
        server.Get<standin::ActivityAnswers>()->activities = all;
        server.player->baseInfo->createTime = Clock::Current().LocalNow().AddDays(-7);
        server.Get<standin::SevenDateMissionAnswers>()->db->getMissionRewardDic.Clear();
        server.Get<standin::SevenDateMissionAnswers>()->db->sumPoint = 0;
        const Ref<standin::StatisticsAnswers> counters = server.Get<standin::StatisticsAnswers>();
        for (const int statistics : {1, 3, 4, 5, 8, 9})
            counters->Count(statistics) = 0;
    }

    /// The activity whose page lists the missions of that "Grow" group.
    Ref<BaseActivity> PageOf(int group) {
        const standin::SampleTable& tracks = server.Table("acticitytask");
        for (const Ref<BaseActivity>& act : server.Get<standin::ActivityAnswers>()->activities) {
            const int track = act->type == ActivityEnum::SevenDateMission ? CalendarTrack : std::stoi(act->data.str());
            if (tracks.HasRow(track) && tracks.Int(track, "group") == group)
                return act;
        }
        return nullptr;
    }
    /// The welfare window on that activity's tab, with the day of the row chosen where the page has days.
    void OpenOn(const Ref<BaseActivity>& act, int day) {
        UIMgr::singleton()->CloseAllExpectMainUI();
        StepUntil([] { return !IsOpen(activity::UIActivityName); });
        activity::ActivityClientLogic::singleton()->OpenActivity(act->type);
        StepUntil([] { return IsOpen(activity::UIActivityName); });
        Tap(Format("UIActivity/Tab{0}", server.Get<standin::ActivityAnswers>()->activities.IndexOf(act)));
        Step(3);
        StepUntil([] { return !NodeAt("UIActivity")->GetAllBelow<SevenDateMissionItem>().IsEmpty(); });
        if (day >= 1) {
            const game::List<Ref<SevenDateItem>> tabs = NodeAt("UIActivity")->GetAllBelow<SevenDateItem>();
            ASSERT_GE(tabs.Count(), day);
            tabs[day - 1]->Select();
            Step(2);
        }
    }
    static Ref<SevenDateMissionItem> Line(int growId) {
        return NodeAt("UIActivity")
            ->GetAllBelow<SevenDateMissionItem>()
            .Find([&](const Ref<SevenDateMissionItem>& line) {
                return line->init && line->data && line->data->m_id == growId;
            });
    }
};

TEST_F(SevenDateGoTest, EveryMissionsGoOpensItsScreenAndAShareOnlyWritesTheUnknownSwitch) {
    StartMessaging(); // the chat's rooms, which its window joins
    EnterGame();
    StepToHome();
    const standin::SampleTable& grows = server.Table("Grow");
    const standin::SampleTable& switches = server.Table("SystemSwitch");
    int opened = 0, shares = 0;
    std::set<std::string> shown;
    for (const int id : grows.ids()) {
        const Ref<BaseActivity> page = PageOf(grows.Int(id, "type"));
        if (!page || grows.Int(id, "task1") == -1)
            continue; // listed on no page
        SCOPED_TRACE(Format("Grow {0}", id));
        OpenOn(page, grows.Int(id, "Days"));
        const Ref<SevenDateMissionItem> line = Line(id);
        ASSERT_TRUE(line);
        ASSERT_TRUE(line->gotoObj->activeInTree());
        log.TakeErrors();
        WaitOutClickBlock();
        const std::optional<Vector2> go = autopilot::TapPoint(line->gotoBtn);
        ASSERT_TRUE(go);
        TapAt(*go);
        Settle();
        Step(3);
        const int menu = grows.Int(id, "menu_id1");
        if (menu == NoSwitch) {
            ++shares;
            EXPECT_EQ(grows.Int(id, "task1"), 3) << "only a share has no screen";
            EXPECT_THAT(log.TakeErrors(), ElementsAre("switch template id -1 not exist"));
            EXPECT_TRUE(IsOpen(activity::UIActivityName));
            continue;
        }
        ++opened;
        ASSERT_TRUE(switches.HasRow(menu));
        const std::string window = switches.Text(menu, "name");
        const auto meets = ScreenOfCondition.find(grows.Int(id, "task1"));
        ASSERT_NE(meets, ScreenOfCondition.end()) << "condition " << grows.Int(id, "task1");
        EXPECT_EQ(window, meets->second) << "the screen of its condition";
        StepUntil([&] { return IsOpen(window); });
        EXPECT_TRUE(IsOpen(window)) << window;
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
        if (shown.insert(window).second) {
            StepSeconds(1);
            Screenshot("SevenDateGo." + window);
        }
    }
    EXPECT_EQ(shares, 7);
    EXPECT_GT(opened, 0);
}

} // namespace
} // namespace game::seven_day_mission
