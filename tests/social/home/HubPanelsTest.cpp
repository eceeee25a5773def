/*
 * Enters the game in each test, drives the hub by taps, direct calls and messages pushed through
 * the gate, then checks which panels open, what they read and what goes back to the server. Taps
 * and pushes may need some frames to show, so the tests step or settle before they look. The gate
 * serves both directions: Push plays the server towards the client, and CountOf tells how often
 * the client called the server.
 */
#include "social/home/ui/HubPanels.h"
#include "base/DateTime.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/Windows.h"
#include "economy/growth_fund/api/IGrowFundLogic.h"
#include "economy/profile/api/Windows.h"
#include "engine/device/Device.h"
#include "framework/time/Clock.h"
#include "modes/main_line/api/Windows.h"
#include "modes/oracle/api/Windows.h"
#include "records/profile/Remote.h"
#include "records/system_open/Remote.h"
#include "records/team/Remote.h"
#include "social/home/api/IMainSceneLogic.h"
#include "social/home/ui/MainUI.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/widgets/cards/ICardModel.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

#include <gmock/gmock.h>

namespace game::home {
namespace {

using system_open::ISystemOpenClient;

class HubPanelsTest : public GameTest {};

TEST_F(HubPanelsTest, TheAdventureEntryLeadsToTheMainLine) {
    EnterGame();
    Tap("MainUI/Adventure");
    StepUntil([] { return IsOpen(AdventureUI::UIName); });
    Screenshot("Adventure");
    Tap("AdventureUI/MainLine");
    StepUntil([] { return IsOpen(main_line::MainLineName); });
    // It closes the main line only, and says so: the panel that opened it is there again.
    EXPECT_EQ(TextOf("MainLineUI/ReturnMain"), "Back");
    Tap("MainLineUI/ReturnMain");
    EXPECT_TRUE(IsOpen(AdventureUI::UIName));
    Tap("AdventureUI/Back");
    Settle();
    EXPECT_FALSE(IsOpen(AdventureUI::UIName));
}

// The adventure page covers part of the screen only: the hub stays drawn below it, and a level-up banner stays up.
TEST_F(HubPanelsTest, TheAdventurePageLeavesTheLevelUpBannerUp) {
    EnterGame();
    // The new level comes first: the player stands at 30 and rises to 31. The banner has to be up
    // before the page opens, or the test would not show that the page leaves a standing banner
    // alone.
    gate.Push(profile::IPlayerUserClient::OnLevelChange, 31, 30);
    StepUntil([] { return IsOpen(profile::PlayerLevelUpName); });
    Open(AdventureUI::UIName);
    Step(3);
    EXPECT_TRUE(IsOpen(profile::PlayerLevelUpName));
    EXPECT_TRUE(UIMgr::singleton()->FindView<View>(UIMgr::MainSceneName)->Visible());
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("AdventureOverALevelUp{0}", size.x));
    }
}

// Each row turns a field into a bool, so that a failure can name the feature. The list is written
// by hand: a logic added to the hub is checked only once it has a row here. Presence is checked
// for all sixteen, identity for team and growth fund.
TEST_F(HubPanelsTest, TheHubGathersTheLogicsOfAllSixteenFeatures) {
    EnterGame();
    const Ref<IMainSceneLogic> hub = GetPlayerLogic<IMainSceneLogic>();
    const std::vector<std::pair<const char*, bool>> fields{
        {"team", bool(hub->teamLogic)},
        {"money", bool(hub->moneyLogic)},
        {"mail", bool(hub->mailLogic)},
        {"main line", bool(hub->mainLineLogic)},
        {"system open", bool(hub->systemOpenLogic)},
        {"activity", bool(hub->activityLogic)},
        {"offline report", bool(hub->offlineReportLogic)},
        {"privilege", bool(hub->privilegeLogic)},
        {"shop", bool(hub->shopLogic)},
        {"pay shop", bool(hub->payShopLogic)},
        {"pop-up gift", bool(hub->ejectGiftLogic)},
        {"wheel war", bool(hub->wheelWarClientLogic)},
        {"god grid", bool(hub->godGridLogic)},
        {"player user", bool(hub->playerUserLogic)},
        {"growth fund", bool(hub->growFundLogic)},
        {"oracle", bool(hub->oracleLogic)},
    };
    // EXPECT goes on after a failure, so one run names all the empty fields.
    for (const auto& [name, filled] : fields)
        EXPECT_TRUE(filled) << name;
    // Each is the player's own logic of that feature.
    EXPECT_EQ(hub->teamLogic.Lock(), FindPlayerLogic<team::ITeamLogic>());
    EXPECT_EQ(hub->growFundLogic.Lock(), FindPlayerLogic<growth_fund::IGrowFundLogic>());
}

// Unlike the adventure page, which is there again when the main line closes, this panel has to be
// gone once the chapters are open.
TEST_F(HubPanelsTest, TheTrialsPanelLeadsToTheBoardsChapters) {
    EnterGame();
    Tap("MainUI/Trials");
    Tap("MainUI_LiLian/Board");
    StepUntil([] { return IsOpen(oracle::OracleChapterSelectName); });
    EXPECT_FALSE(IsOpen(MainUI_LiLian::UIName));
}

TEST_F(HubPanelsTest, TheTeamButtonEditsTheMainLineTeamAndSavesItOnReturn) {
    EnterGame();
    Tap("MainUI/Team");
    StepUntil([] { return IsOpen(team::TeamEditorName); });
    const auto data = UIMgr::singleton()->FindView<View>(team::TeamEditorName)->Data<team::TeamEditorWindowData>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->teamType, team::TeamMapType::MainLine);
    EXPECT_EQ(data->EditTeam, FindPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::MainLine));
    EXPECT_TRUE(data->IsNormalTeam);
    Tap("TeamEditorUI/Back");
    StepUntil([] { return !IsOpen(team::TeamEditorName); });
    // Nothing was edited, so even an unchanged team is sent on return. The number of updates is
    // left open; none at all would mean that the editor closed without saving.
    EXPECT_GE(gate.CountOf(team::ITeamServer::UpdateHeros), 1);
    EXPECT_TRUE(IsShown("MainUI/Team"));
}

TEST_F(HubPanelsTest, ARunningSystemSaysWhenItEndsAndAClosedOneWhenItOpens) {
    EnterGame();
    gate.Push(ISystemOpenClient::InitGlobalSystemOpenTime, server.Get<standin::SystemOpenAnswers>()->rotation);
    StepSeconds(2);
    const auto systems = FindPlayerLogic<system_open::ISystemOpenPublicLogic>();
    // Compares one system's two labels with the client's own logic, so it fits any clock. If the
    // system's condition is not met, the label is hidden and no time is read. Otherwise an open
    // system reads "Ends" with the end of its week, and a closed one "Opens" with the start.
    const auto expect = [&](int system, std::string_view label, std::string_view time) {
        if (!systems->GetConditionOpenState(system)) {
            EXPECT_FALSE(IsShown(label)) << system;
            return;
        }
        const system_open::WeekRoundTimeData week = systems->GetWeekRoundTimeData(system);
        const bool open = systems->GetOpenState(system);
        EXPECT_EQ(TextOf(label), open ? "Ends" : "Opens") << system;
        // The device's general date and time: month first, then day and year.
        EXPECT_EQ(TextOf(time), (open ? week.endTime : week.StartTime).Now.ToString("MM/dd/yyyy HH:mm:ss")) << system;
        // The expected text above comes from the same ToString, so the pattern pins the shape on
        // its own. A day-first 24/03/2024 would fail at its first digit, which has to be 0 or 1.
        EXPECT_THAT(TextOf(time),
                    testing::MatchesRegex("[01][0-9]/[0-3][0-9]/20[0-9][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))
            << system;
    };
    // Two weeks of the sample rotation.
    for (const DateTime when : {DateTime(2024, 3, 10, 12), DateTime(2024, 3, 12, 12)}) {
        // A Sunday and the Tuesday after it: two days apart, but in different weeks when a week
        // starts on Monday. The clock is set before the panel opens, so that the panel is opened
        // under the new time.
        SetClock(when);
        StepSeconds(2);
        Open(MainUI_LiLian::UIName);
        StepSeconds(1);
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            Step(2);
            Screenshot(Format("Trials{0}_{1}", size.x, when.day()));
        }
        expect(1, "MainUI_LiLian/RadaDaTimeObj", "MainUI_LiLian/RadaDaTimeTxt");
        expect(2, "MainUI_LiLian/TowerTimeObj", "MainUI_LiLian/TowerTimeTxt");
        // Closes the panel so that the next round opens it again under the other clock.
        Tap("MainUI_LiLian/Back");
        Settle();
    }
    Open(MainUI_Arena::UIName);
    StepSeconds(1);
    // Runs under the clock that the last round left, the Tuesday.
    expect(40, "MainUI_Arena/JiFenSaiTimeObj", "MainUI_Arena/JiFenSaiTimeTxt");
}

TEST_F(HubPanelsTest, AModelClickShowsItsButtonsForTwoSecondsAfterTheLastClick) {
    EnterGame();
    StepSeconds(2);
    const Ref<MainUI> hub = At<MainUI>("MainUI");
    const Ref<ICardModel> model = NodeAt("MainUI/playerRoot")->GetBelow<ICardModel>();
    ASSERT_TRUE(model);
    hub->ClickPlayerModel(model);
    Step();
    EXPECT_TRUE(IsShown("MainUI/btnSwitchModel"));
    // The emotion button depends on the model: it shows only for one that has such animations.
    EXPECT_EQ(IsShown("MainUI/emotionObj"), model->LihuiAnimAvailable());
    StepSeconds(1);
    hub->ClickPlayerModel(model);
    StepSeconds(1.5);
    EXPECT_TRUE(IsShown("MainUI/btnSwitchModel")) << "2 s after the second click";
    StepSeconds(1.5);
    EXPECT_FALSE(IsShown("MainUI/btnSwitchModel"));
    EXPECT_FALSE(IsShown("MainUI/emotionObj"));

    // Called on the hub itself, because the buttons are hidden by now. One choice makes one call
    // to the server.
    hub->OnSelectEmotionE(LihuiAnim_Enum::happy);
    Settle();
    EXPECT_EQ(gate.CountOf(profile::IPlayerUserServer::SetModelAction), 1);
}

// The two seconds have to run on game time. A timer that compared clock times would keep the
// buttons for two hours more once the clock goes back by two. The second lap starts from the clock
// that the first one left, so it ends about 22 hours ahead of the start.
TEST_F(HubPanelsTest, TheModelsButtonsKeepTheirTwoSecondsWhenTheDevicesClockIsSet) {
    EnterGame();
    StepSeconds(2);
    const Ref<MainUI> hub = At<MainUI>("MainUI");
    const Ref<ICardModel> model = NodeAt("MainUI/playerRoot")->GetBelow<ICardModel>();
    ASSERT_TRUE(model);
    for (const double hours : {-2.0, 24.0}) {
        hub->ClickPlayerModel(model);
        SetClock(Clock::Current().LocalNow().AddHours(hours));
        EXPECT_TRUE(IsShown("MainUI/btnSwitchModel")) << hours << " h";
        StepSeconds(3);
        EXPECT_FALSE(IsShown("MainUI/btnSwitchModel")) << hours << " h";
    }
}

TEST_F(HubPanelsTest, TheLinksOpenThePlatformsPages) {
    EnterGame();
    std::vector<std::string> opened;
    // Collects the addresses in the order of the taps. ElementsAre then also fails on a third
    // address or on one opened twice.
    Device::Current().onOpenAddress.Add(login, [&](const std::string& address) { opened.push_back(address); });
    Tap("MainUI/Guide");
    Tap("MainUI/fanUrlBtn");
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/guide", "https://example.org/fans"));
    EXPECT_TRUE(IsShown("MainUI/SevenDateDiscountObj")) << "a day-2 character has its discount";
    EXPECT_FALSE(IsShown("MainUI/GrowFundLeftDayObj"));
    EXPECT_FALSE(IsShown("MainUI/EjectBtn"));
    Screenshot("HubWithLinks");
}

} // namespace
} // namespace game::home
