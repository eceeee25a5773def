#include "base/Format.h"
#include "economy/mission/ui/MissionUI.h"
#include "economy/mission/ui/MissionUIItem.h"
#include "engine/canvas/text/Label.h"
#include "records/main_line/Remote.h"
#include "records/mission/Remote.h"
#include "records/summon/Remote.h"
#include "shell/player/Player.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/summon/SummonAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"

#include <gmock/gmock.h>

namespace game::mission {
namespace {

// The missions follow the counters that the server keeps of what the player does: the days of login, the battles won
// and the summons. Each mission's cell shows its counter moved by exactly what was done, and one that is done is
// collected for what its pop-up shows.

using testing::EndsWith;

constexpr int LogInOnSevenDays = 201, SummonTen = 202;
constexpr int Regular = 1003;
constexpr int WinThree = 101;
constexpr int WinThreeAtTheWeekend = 301, WinFiveInTheFirstWeek = 302, SummonTenInTheFirstWeek = 303;

class MissionCountersTest : public GameTest {
protected:
    using GameTest::GameTest;

    void OpenMissions() {
        StepToHome();
        Tap("MainUI/Missions");
        StepUntil([] { return IsOpen(MissionUI::UIName); });
        Step(2);
    }
    /// The progress that the cell of that mission shows, as "count</color>/target".
    static std::string Shown(std::string_view page, int id) {
        for (const Ref<MissionUIItem>& cell : NodeAt(page)->GetAllBelow<MissionUIItem>())
            if (cell->template_ && cell->template_->I_id() == id)
                return cell->slideCountText->text();
        return "(not listed)";
    }
    std::string Regulars() {
        Tap("MissionUI/Tab2");
        Tap("MissionUI/achievePage/toggleGroup/1");
        Step(2);
        return Shown("MissionUI/achievePage/commonObj", Regular);
    }
    /// Fights the main line's boss; whether it was won.
    bool FightTheMainLine() {
        const Ref<main_line::MainLineFightData> answer =
            Await<Ref<main_line::MainLineFightData>>(Player::Me()->SendR(main_line::IMainLineServer::StartFight));
        Settle();
        return answer && answer->status == main_line::MainLineFightStatus::Victory;
    }
};

// Saturday noon, and then Sunday, by a player made on the Friday: the week's days of login run from Monday to Monday.
class LoginDaysTest : public MissionCountersTest {
protected:
    LoginDaysTest() : MissionCountersTest(DateTime(2024, 3, 9, 12)) {}
};

TEST_F(LoginDaysTest, LoginsOnTwoDaysAfterTheDayOfMakingShowThreeOfSevenForTheWeekAndForTheRegular) {
    EnterGame();
    OpenMissions();
    Tap("MissionUI/Tab3");
    Step(2);
    EXPECT_THAT(Shown("MissionUI/weekPage", LogInOnSevenDays), EndsWith(">2</color>/7"));
    EXPECT_THAT(Regulars(), EndsWith(">2</color>/7"));

    SetClock({2024, 3, 10, 10});
    Relogin();
    EnterGame();
    OpenMissions();
    Tap("MissionUI/Tab3");
    Step(2);
    EXPECT_THAT(Shown("MissionUI/weekPage", LogInOnSevenDays), EndsWith(">3</color>/7"));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("Mission_week_logins_{0}x{1}", size.x, size.y));
    }
    EXPECT_THAT(Regulars(), EndsWith(">3</color>/7"));
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("Mission_regular_{0}x{1}", size.x, size.y));
    }
}

TEST_F(MissionCountersTest, WinningAndSummoningMoveTheirMissionsByWhatWasDone) {
    server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    EnterGame();
    StepSeconds(1); // the client's periods start with the clock's next second
    int won = 0;
    for (int fight = 0; fight < 2; ++fight)
        won += FightTheMainLine() ? 1 : 0;
    ASSERT_GT(won, 0);
    Player::Me()->SendR(summon::IGetCardServer::GetClipData, standin::SummonAnswers::TenBanner, -1);
    Settle();

    OpenMissions();
    const std::string wins = Format(">{0}</color>/", won);
    EXPECT_THAT(Shown("MissionUI/dailyPage", WinThree), EndsWith(wins + "3"));
    Tap("MissionUI/Tab1");
    Step(2);
    EXPECT_THAT(Shown("MissionUI/timedPage", WinThreeAtTheWeekend), EndsWith(wins + "3"));
    EXPECT_THAT(Shown("MissionUI/timedPage", WinFiveInTheFirstWeek), EndsWith(wins + "5"));
    EXPECT_THAT(Shown("MissionUI/timedPage", SummonTenInTheFirstWeek), EndsWith(">1</color>/10"));
    Tap("MissionUI/Tab3");
    Step(2);
    EXPECT_THAT(Shown("MissionUI/weekPage", SummonTen), EndsWith(">1</color>/10"));
}

TEST_F(MissionCountersTest, ThreeBattlesWonMakeTheDailyMissionDoneAndItPaysWhatItShows) {
    server.Get<standin::MainLineAnswers>()->bossDelay = 0;
    EnterGame();
    int won = 0;
    for (int fight = 0; fight < 6 && won < 3; ++fight)
        won += FightTheMainLine() ? 1 : 0;
    ASSERT_EQ(won, 3);
    OpenMissions();
    Ref<MissionUIItem> cell;
    for (const Ref<MissionUIItem>& each : NodeAt("MissionUI/dailyPage")->GetAllBelow<MissionUIItem>())
        if (each->template_ && each->template_->I_id() == WinThree)
            cell = each;
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->getObj->active());
    Ledger ledger(*this);
    WaitOutClickBlock();
    TapAt(autopilot::TapPoint(cell->getObj).value());
    StepUntil([] { return IsOpen("RewardUI"); });
    Step(2);
    ledger.ExpectChanged(Ledger::Shown("RewardUI/GridTarget"));
    EXPECT_TRUE(server.Get<standin::MissionAnswers>()
                    ->db->missionDatas.Get(eMissionMainType::Daily)
                    ->finished.Contains(WinThree));
}

} // namespace
} // namespace game::mission
