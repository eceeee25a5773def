/*
 * Exercises the command console that a GM gets, from login to logout, by typing lines into it and
 * checking the line, the hint, the tips and the server calls. A line is either handled in the
 * client or sent to the server as a command with one parameter. What remains in the field
 * afterwards tells the outcome: it is emptied when a command was taken and kept when the line was
 * ignored or hid the console. Whether the console exists at all follows the player's permission,
 * which comes with the init data. The last two tests cover the code that moves the server's clock.
 */
#include "battle/replay/api/IBattleClientLogic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "records/battle/Remote.h"
#include "records/battle/record/BattleSetup.h"
#include "records/profile/PlayerInitData.h"
#include "resources/sets/ResourceMgr.h"
#include "social/city_walk/CityWalkLogic.h"
#include "social/game_wrapper/api/Windows.h"
#include "standin/city_walk/CityWalkAnswers.h"
#include "standin/server/StartTime.h"
#include "tests/social/game_wrapper/GameWrapperTest.h"
#include "ui/widgets/cards/CardModel.h"

namespace game::game_wrapper {
namespace {

class CheatUITest : public GameWrapperTest {
protected:
    static std::string Line() { return At<InputField>("CheatUI/charInput")->text(); }

    // Replaces the whole line, so nothing of an ignored line before it is mixed in. The key is
    // held for one frame and then released, so that the next call is a new press.
    void Enter(const std::string& line) {
        At<InputField>("CheatUI/charInput")->SetText(line);
        Input::Current().FeedKey(Key::Enter, true);
        Step();
        Input::Current().FeedKey(Key::Enter, false);
        Settle();
    }

    void PushPermission(PlayerPermissonEnum permission) {
        // The permission is written into the saved data and that same object is pushed, so what
        // the server holds and what the client receives agree.
        profileAnswers->saved->permission = permission;
        gate.Push(profile::IPlayerUserClient::SetInitData, profileAnswers->saved);
        Settle();
        Step(2);
    }
};

TEST_F(CheatUITest, AGMGetsTheConsoleAtLoginWithTheServersCommands) {
    EnterAsGM();
    EXPECT_EQ(gate.CountOf(profile::IGameWrapperServer::AskForGMCode), 1);
    Tap("CheatUI/open");
    EXPECT_EQ(TextOf("CheatUI/cheatRoot/showTop"), "Top window");
    EXPECT_EQ(TextOf("CheatUI/cheatRoot/autoGuide"), "Auto guide");
    EXPECT_FALSE(IsShown("CheatUI/objcheatHint"));
    // The button writes the command with a space after it, ready for the parameter, and the hint
    // names what to type. Nothing is run yet.
    Tap("CheatUI/cheatRoot/autoGuide");
    EXPECT_EQ(Line(), "!autoGuide ");
    EXPECT_EQ(TextOf("CheatUI/cheatHint"), "guide id");
    Screenshot("CheatUI");

    Tap("CheatUI/cheatRoot/showTop");
    EXPECT_FALSE(IsShown("CheatUI/objcheatHint"));
    // The full-width exclamation mark counts as the command sign too. The hint field then serves
    // for the result.
    Enter("！showTop");
    EXPECT_EQ(TextOf("CheatUI/cheatHint"), "MainUI") << "the name of the top view's node";
    EXPECT_EQ(Line(), "");
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("CheatUI-showTop{0}", size.x));
    }
}

TEST_F(CheatUITest, QuickSwitchGivesEveryCardModelAButtonThatSwitchesIt) {
    EnterAsGM();
    Tap("CheatUI/open");
    // Looks through all the roots of the scene each time it is called, so a card added later is
    // found too.
    const auto models = [] {
        List<Ref<CardModel>> found;
        for (const Ref<Node>& root : Engine::Current().roots())
            found.AddRange(root->GetAllBelow<CardModel>());
        return found;
    };
    // Puts a second card beside the one in the hub before the command runs, as one card alone
    // could not show that each gets its button.
    const Ref<Node> made =
        ResourceMgr::singleton()->AddGameInstanceAsSubObject(hero_widgets::PublicCardModelPath, NodeAt("MainUI"));
    made->SetLocalPosition({200, -50, 0});
    Step(2);
    Enter("!quickSwitch");
    EXPECT_EQ(Line(), "");
    ASSERT_GE(models().Count(), 2) << "the hub's and the one added";
    for (const Ref<CardModel>& model : models()) {
        const Ref<Node> button = model->node()->FindBelow("Button");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->parent(), model->node());
        EXPECT_TRUE(button->Get<Button>());
        EXPECT_TRUE(button->Get<Image>());
        EXPECT_EQ(button->localScale(), Vector3(1, 1, 1));
        EXPECT_EQ(button->localPosition(), Vector3(0, 0, 0));
    }
}

TEST_F(CheatUITest, OtherWordsGoToTheServerWithOneParameter) {
    EnterAsGM();
    Tap("CheatUI/open");
    // The line is split into the name "addGold" and the parameter "100"; the 5 after it is not
    // sent.
    Enter("!addGold 100 5");
    EXPECT_THAT(gate.CallsOf(profile::IGameWrapperServer::CheatGM), ElementsAre(std::tuple("addGold", "100")));
    EXPECT_THAT(Tips(), ElementsAre("That command was refused."));
    EXPECT_EQ(Line(), "");

    // Two spaces in a row, no command sign (twice), and a sign without a name. Each line stays in
    // the field, and the call count stays at the one from before.
    for (const std::string ignored : {"!guide  3", "a", "addGold 1", "!"}) {
        SCOPED_TRACE(ignored);
        Enter(ignored);
        EXPECT_EQ(Line(), ignored);
    }
    EXPECT_EQ(gate.CountOf(profile::IGameWrapperServer::CheatGM), 1);

    Tap("CheatUI/close");
    EXPECT_FALSE(IsShown("CheatUI/charInput"));
    // The last ignored line, "!", was still in the field when the console closed. Opening it again
    // starts with an empty one.
    Tap("CheatUI/open");
    EXPECT_EQ(Line(), "");
}

TEST_F(CheatUITest, AHideCommandHidesTheConsoleUntilTheScreenShowsAgain) {
    EnterAsGM();
    Tap("CheatUI/open");
    Enter("!hideBattleUI");
    EXPECT_FALSE(IsShown("CheatUI/charInput"));
    EXPECT_FALSE(IsShown("CheatUI/open"));
    // The event brings the console back opened as it was, with no tap on the open button.
    GetPlayerLogic<replay::IBattleClientLogic>()->OnShowGMUIEvent.Raise();
    EXPECT_TRUE(IsShown("CheatUI/charInput"));
    EXPECT_EQ(Line(), "!hideBattleUI") << "a hide command keeps the line";
}

TEST_F(CheatUITest, TheMainLineHidesTheConsoleUntilItsScreenShowsAgain) {
    EnterAsGM();
    Tap("CheatUI/open");
    // Same course as above, but this command waits for the event of the main line and not for that
    // of the battle.
    Enter("!hideMainLineUI_GreenBg");
    EXPECT_FALSE(IsShown("CheatUI/charInput"));
    GetPlayerLogic<main_line::IMainLineLogic>()->OnShowMainlineUIEvent.Raise();
    EXPECT_TRUE(IsShown("CheatUI/charInput"));
}

TEST_F(CheatUITest, ATestRaidTakesTheMainLineTeamAndTheMirrorStageFightsItself) {
    EnterAsGM();
    // (stage, own heroes, enemies, no death)
    std::vector<std::tuple<int, bool, bool, bool>> raids;
    // Records each raid asked for and answers with null, so the test sees the request alone and no
    // fight data comes back.
    gate.On(battle::IBattleServerNet::InTestRaid,
            [&](const Ref<battle::BattleRaidData>& data, bool noDie) -> Ref<battle::PlaceFightData> {
                raids.emplace_back(data->stageID, !data->heros.IsEmpty(), !data->enemyHeros.IsEmpty(), noDie);
                return nullptr;
            });
    Tap("CheatUI/open");
    Enter("!inraid 100 1");
    EXPECT_EQ(Line(), "");
    Enter("!inraid 1002 1");
    Enter("!inraid 1002");
    // Stage 100 is sent with enemies, and the 1 after it does not set noDie. Stage 1002 is sent
    // without enemies, and there the 1 does: with it noDie is true, without it false.
    EXPECT_THAT(raids, ElementsAre(std::tuple(100, true, true, false), std::tuple(1002, true, false, true),
                                   std::tuple(1002, true, false, false)));
}

TEST_F(CheatUITest, TheConsoleFollowsThePermission) {
    EnterGame();
    EXPECT_FALSE(IsOpen(CheatUIName));
    PushPermission(PlayerPermissonEnum::GM);
    EXPECT_TRUE(IsOpen(CheatUIName));
    // The same permission a second time must not ask for the command list again, hence the count
    // of 1.
    PushPermission(PlayerPermissonEnum::GM);
    EXPECT_EQ(gate.CountOf(profile::IGameWrapperServer::AskForGMCode), 1);
    PushPermission(PlayerPermissonEnum::Common);
    EXPECT_FALSE(IsOpen(CheatUIName));
    PushPermission(PlayerPermissonEnum::Common);
    EXPECT_FALSE(IsOpen(CheatUIName));
}

TEST_F(CheatUITest, AFailedListOpensTheConsoleBare) {
    // Set before the login, because that is when the list is requested.
    gate.On(profile::IGameWrapperServer::AskForGMCode, []() -> List<std::string> { throw Error("down"); });
    EnterAsGM();
    log.ExpectError("down");
    Tap("CheatUI/open");
    // The console opens all the same, with no command buttons; the input does not depend on the
    // list.
    EXPECT_TRUE(NodeAt("CheatUI/cheatRoot")->children().IsEmpty());
}

TEST_F(CheatUITest, ARelogOutClosesTheConsole) {
    EnterAsGM();
    Relogin();
    EXPECT_FALSE(IsOpen(CheatUIName));
}

// The server's clock code: it moves the stand-in's clock on by whole hours for a GM, the client takes the new time, and
// the polls meet what fell in between, as the first city of the new year.
TEST_F(CheatUITest, AGMMovesTheServersClockOnAndMeetsTheCityOfTheNewTime) {
    const DateTime night(2025, 1, 1, 0, 1);
    SetClock(night);
    EnterAsGM();
    int drawn = 0;
    const Ref<Object> hook = New<Object>();
    // Counts the redraws of the city's heroes, to show that they follow the clock and not the
    // refused commands.
    city_walk::CityWalkLogic::singleton()->onHerosRefresh.Add(hook, [&] { ++drawn; });
    Tap("CheatUI/open");
    Tap("CheatUI/cheatRoot/addHours");
    EXPECT_EQ(Line(), "!addHours ");
    EXPECT_EQ(TextOf("CheatUI/cheatHint"), "hours");

    // Zero, a negative, a fraction, a word, a number with a letter, no number, one hour over the
    // bound of 8784, a number too large for 32 bits, and the name in the wrong case.
    const std::string refused[] = {"!addHours 0",     "!addHours -2",          "!addHours 1.5",
                                   "!addHours seven", "!addHours 7h",          "!addHours",
                                   "!addHours 8785",  "!addHours 99999999999", "!addhours 7"};
    for (const std::string& line : refused) {
        SCOPED_TRACE(line);
        // Waits for the last tip to go, so that the one checked below belongs to this line.
        StepUntil([] { return Tips().empty(); });
        Enter(line);
        EXPECT_THAT(Tips(), ElementsAre("That command was refused."));
        // Time runs on a little with the frames, so the clock is compared with an hour later and
        // not for equality.
        EXPECT_LT(Clock::Current().LocalNow(), night.AddHours(1));
    }
    EXPECT_EQ(drawn, 0);

    StepUntil([] { return Tips().empty(); });
    Enter("!addHours 7");
    Step(3);
    EXPECT_THAT(Tips(), IsEmpty());
    // 00:01 and seven hours make 07:01 on the same day.
    EXPECT_EQ(TimeMgr::singleton()->Now().hour(), 7);
    EXPECT_EQ(TimeMgr::singleton()->Now().day(), 1);
    // One redraw for the whole jump, not one for each hour passed.
    EXPECT_EQ(drawn, 1);
    const auto& city = city_walk::CityWalkLogic::singleton()->GetPublicData()->cityHeros;
    ASSERT_FALSE(city.IsEmpty());
    EXPECT_EQ(city.Count(), server.Get<standin::CityWalkAnswers>()->db->cityHeros.Count());

    // The bound itself is taken: a leap year's hours on.
    Enter("!addHours 8784");
    Step(3);
    // 8784 hours are 366 days. Since 2025 has 365, 1 January 2025 leads to 2 January 2026.
    EXPECT_EQ(TimeMgr::singleton()->Now().date(), DateTime(2026, 1, 2));
    EXPECT_THAT(Tips(), IsEmpty());
}

TEST_F(CheatUITest, TheClockCodeIsRefusedToACommonPlayerAndPastTheLatestTime) {
    const DateTime start(2025, 1, 1, 0, 1);
    SetClock(start);
    EnterGame();
    // Called on the wrapper directly, since a common player has no console to type into. The
    // refusal therefore does not rest on the window being absent.
    wrapper()->CheckGM("addHours", "7");
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("That command was refused."));
    EXPECT_LT(Clock::Current().LocalNow(), start.AddMinutes(1));

    // However often it was moved, the clock never passes the latest time that the server keeps its dates within.
    const DateTime late = standin::LatestStart().AddHours(-1);
    // One hour short of the latest time, so a move of two would pass it by one. No frame runs
    // before the check, which is why the clock can be compared for equality.
    clock.Set(late);
    EXPECT_FALSE(server.MoveClockOn(TimeSpan::FromHours(2)));
    EXPECT_EQ(Clock::Current().LocalNow(), late);
    clock.Set(start);
}

} // namespace
} // namespace game::game_wrapper
