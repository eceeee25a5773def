#include "economy/profile/api/ValueRows.h"
#include "economy/profile/ui/HeadIconUI.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/InputField.h"
#include "framework/time/TimeMgr.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/economy/profile/ProfileTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"

namespace game::profile {
namespace {

class ProfileWindowsTest : public ProfileTest {
protected:
    void Submit(const std::string& name) {
        At<InputField>("input_name")->SetText(name);
        Tap("UIChangeName/btn_enter");
    }

    /// The path of that portrait's or frame's cell.
    static std::string Cell(int id) {
        const std::string name = Format("cell{0}", id);
        for (const Ref<HeadIconUI>& cell : NodeAt("HeadSettingUI")->GetAllBelow<HeadIconUI>())
            cell->node()->SetName(Format("cell{0}", cell->node()->GetBelow<RedPointParentID>()->m_id));
        return name;
    }

    bool HasRedPoint(int id) {
        RedPointManager::singleton()->Excute();
        return !NodeAt(Cell(id) + "/redParent")->GetAllBelow<Image>().IsEmpty();
    }
};

// Its digits are pictures that load over a few frames: until they are there the banner is not seen, and its time
// counts from when it is.
TEST_F(ProfileWindowsTest, TheLevelUpBannerIsSeenOnlyWithItsDigitsAndForItsTimeFromThen) {
    EnterGame();
    logic()->ShowPlayerLevelUp(36);
    bool seen = false;
    for (int frame = 0; frame < 60 && !seen; ++frame) {
        Step();
        const Ref<Window> window = UIMgr::singleton()->Find(PlayerLevelUpName);
        const Ref<Node> banner = window && window->view() ? window->view()->node()->FindBelow("banner") : nullptr;
        if (!banner || !banner->activeInTree())
            continue;
        seen = banner->Get<CanvasGroup>()->alpha() > 0;
        const Ref<Node> digits = banner->FindBelow("ANumberImgUI");
        EXPECT_EQ(seen, digits && digits->activeInTree()) << "frame " << frame;
    }
    ASSERT_TRUE(seen);
    StepSeconds(1.4);
    EXPECT_TRUE(IsOpen(PlayerLevelUpName));
    StepSeconds(0.6);
    EXPECT_FALSE(IsOpen(PlayerLevelUpName));
}

TEST_F(ProfileWindowsTest, APlayerWithoutANameIsAskedForOne) {
    stored.name = "";
    EnterGame();
    StepUntil([] { return IsOpen(UIChangeNameName); });
    Tap("UIChangeName/btn_random");
    EXPECT_NE(At<InputField>("input_name")->text(), "");
    Submit("Rowan");
    Tap("MessageBox/OK");
    EXPECT_FALSE(IsOpen(UIChangeNameName));
    EXPECT_EQ(me()->name, "Rowan");
}

TEST_F(ProfileWindowsTest, RenamingStaysOpenUntilTheServerAgrees) {
    EnterWithHost();
    Factory::CreatePlayerUserUI(Slot("plate", {-500, 280}), me(), PlayerUIStyle::Personal, PlayerUserUIFlag_All);
    Tap("Host/Rename");
    Step();

    Submit("Traveller");
    EXPECT_EQ(TextOf("text_error"), "That is your name already.");
    Submit("12.5");
    EXPECT_THAT(TextOf("text_error"), testing::HasSubstr("2 to 7"));
    Submit("Rowan");
    Tap("MessageBox/Cancel");
    EXPECT_EQ(gate.CountOf(IPlayerUserServer::ChangePlayerName), 0);

    Submit(answers.TakenName);
    EXPECT_THAT(TextsOf("MessageBox"), Contains("Change your name for 50 diamonds?"));
    Tap("MessageBox/OK");
    EXPECT_EQ(TextOf("text_error"), "That name is taken.");
    EXPECT_EQ(TextOf("Host/textName"), "Traveller");
    Screenshot("UIChangeName");

    Submit("Rowan");
    Tap("MessageBox/OK");
    EXPECT_FALSE(IsOpen(UIChangeNameName));
    EXPECT_EQ(TextOf("Host/textName"), "Rowan");
}

// A price row without a number reads as the price that serves without it, at both ends: the box asks 50 diamonds
// and the server takes them.
TEST_F(ProfileWindowsTest, ARenamePriceRowWithoutANumberCostsTheDiamondsThatTheBoxAsks) {
    SetTable("value", SampleWith("value", {{rows::changeNameCost, {{"value", "none"}}}}));
    EnterWithHost();
    log.ExpectError("Value Table ParseInt  error. id:4505");
    Factory::CreatePlayerUserUI(Slot("plate", {-500, 280}), me(), PlayerUIStyle::Personal, PlayerUserUIFlag_All);
    Tap("Host/Rename");
    Step();
    Ledger ledger(*this);
    Submit("Rowan");
    EXPECT_THAT(TextsOf("MessageBox"), Contains("Change your name for 50 diamonds?"));
    Tap("MessageBox/OK");
    EXPECT_EQ(TextOf("Host/textName"), "Rowan");
    ledger.ExpectChanged({{"SystemYB", -50}});
}

// Every rename is answered, and only one that the server takes is charged: the field stops at the longest name's 14
// letters, a name a wide letter past either bound is refused for its length, one of digits and full stops for its form
// and the player's own name as held, a player who cannot pay is offered diamonds, and the dialog stays as it was for
// each refusal and for a call that is never answered. A name that the window refuses itself is sent past it, by the
// logic's request, to see the server refuse it as well.
TEST_F(ProfileWindowsTest, ARenameIsChargedOnlyWhenTheServerTakesIt) {
    const std::string lengths = "A name needs 4 to 14 letters, or 2 to 7 Chinese characters.";
    EnterWithHost();
    Factory::CreatePlayerUserUI(Slot("plate", {-500, 280}), me(), PlayerUIStyle::Personal, PlayerUserUIFlag_All);
    Tap("Host/Rename");
    Step();
    At<InputField>("input_name")->SetText("Abcdefghijklmnop");
    EXPECT_EQ(At<InputField>("input_name")->text(), "Abcdefghijklmn");

    std::vector<NameCheckError> answered;
    logic()->onNameChangeEvent.Add(
        login, [&answered](const Ref<NameChangeResult>& result) { answered.push_back(result->error); });
    const auto money = server.Get<standin::MoneyAnswers>();
    using Currency = standin::MoneyAnswers::Currency;
    using enum NameCheckError;
    const struct {
        const char* name;
        NameCheckError expected;
        const char* shown = nullptr; // on the error line
        bool past = false;           // the window's own checks
        bool paying = true;
    } cases[] = {
        {"Abc", LengthInvalild, lengths.c_str()},                                              // 3 wide: one short
        {"Abcdefghijklm\u4e2d", LengthInvalild, lengths.c_str()},                              // 15 wide: one past
        {"\u4e2d\u6587\u4e2d\u6587\u4e2d\u6587\u4e2d\u6587", LengthInvalild, lengths.c_str()}, // 16 wide in 8
        {"", LengthInvalild, lengths.c_str(), true},
        {"12.345", WrongFormat, "That name has characters that are not allowed.", true},
        {"Traveller", SameName, "That name is taken.", true}, // the player's own
        {"Rowan", standin::ProfileAnswers::Unpaid, nullptr, false, false},
        {"\u4e2d\u6587", None},       // 4 wide: the shortest
        {"Abcdefghijkl\u4e2d", None}, // 14 wide: the longest
    };
    std::string current = "Traveller";
    for (const auto& [name, expected, shown, past, paying] : cases) {
        SCOPED_TRACE(name);
        const int64_t diamonds = money->Record(Currency::SystemYB)->count;
        const int64_t bought = money->Record(Currency::RechargeYB)->count;
        if (!paying)
            money->Record(Currency::SystemYB)->count = money->Record(Currency::RechargeYB)->count = 0;
        if (!IsOpen(UIChangeNameName)) {
            Tap("Host/Rename");
            Step();
        }
        Ledger ledger(*this);
        answered.clear();
        if (past) {
            At<InputField>("input_name")->SetText(name);
            logic()->ChangeName(name);
        } else {
            Submit(name);
        }
        Tap("MessageBox/OK");
        EXPECT_THAT(answered, ElementsAre(expected));
        if (expected == None) {
            ledger.ExpectChanged({{"SystemYB", -50}});
            EXPECT_FALSE(IsOpen(UIChangeNameName));
            EXPECT_EQ(TextOf("Host/textName"), name);
            EXPECT_EQ(stored.name, name);
            current = name;
            // The next rename comes once the days between two have passed.
            SetClock(clock.LocalNow().AddDays(rows::RenameIntervalOtherwise));
            Settle();
            continue;
        }
        ledger.ExpectChanged();
        EXPECT_TRUE(IsOpen(UIChangeNameName));
        EXPECT_EQ(TextOf("Host/textName"), current);
        EXPECT_EQ(stored.name, current);
        if (shown) {
            EXPECT_EQ(TextOf("text_error"), shown);
            for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
                backend.size = size;
                Screenshot(Format("UIChangeName.refused{0}.{1}", std::string_view(name).size(), size.x));
            }
        } else {
            EXPECT_FALSE(IsShown("UIChangeName/text_error"));
            EXPECT_THAT(TextsOf("MessageBox"), Contains(testing::HasSubstr("diamonds")));
            Tap("MessageBox/Cancel");
            money->Record(Currency::SystemYB)->count = diamonds;
            money->Record(Currency::RechargeYB)->count = bought;
        }
    }
    EXPECT_EQ(gate.CountOf(IPlayerUserServer::ChangePlayerName), std::size(cases));
}

// The server keeps the days between two renames that its value row gives, across logins: a second rename inside them
// is answered with none of the window's codes and charged nothing, and the window stays open and silent; once they
// have passed, the next is taken. A clock set back before the rename is inside them; a row of no days keeps none.
TEST_F(ProfileWindowsTest, ARenameInsideTheIntervalSinceTheLastIsRefusedAndChargedNothing) {
    EnterWithHost();
    Factory::CreatePlayerUserUI(Slot("plate", {-500, 280}), me(), PlayerUIStyle::Personal, PlayerUserUIFlag_All);
    std::vector<NameCheckError> answered;
    const auto listen = [&] {
        logic()->onNameChangeEvent.Add(
            login, [&answered](const Ref<NameChangeResult>& result) { answered.push_back(result->error); });
    };
    listen();
    const auto rename = [&](const std::string& name) {
        if (!IsOpen(UIChangeNameName)) {
            Tap("Host/Rename");
            Step();
        }
        answered.clear();
        Submit(name);
        Tap("MessageBox/OK");
    };
    rename("Rowan");
    ASSERT_THAT(answered, ElementsAre(NameCheckError::None));
    const DateTime renamed = clock.LocalNow();

    const struct {
        const char* when;
        TimeSpan after;
        bool relogin = false;
    } refused[] = {
        {"40 s after", TimeSpan::FromSeconds(40)},
        {"after a relogin", TimeSpan::FromDays(1), true},
        {"a second short of the interval",
         TimeSpan::FromDays(rows::RenameIntervalOtherwise) - TimeSpan::FromSeconds(1)},
        {"with the clock set back before the rename", TimeSpan::FromDays(-1)},
    };
    for (const auto& [when, after, relogin] : refused) {
        SCOPED_TRACE(when);
        SetClock(renamed + after);
        Settle();
        if (relogin) {
            Relogin();
            EnterWithHost();
            Factory::CreatePlayerUserUI(Slot("plate", {-500, 280}), me(), PlayerUIStyle::Personal,
                                        PlayerUserUIFlag_All);
            listen();
        }
        Ledger ledger(*this);
        rename("Briarwood");
        EXPECT_THAT(answered, ElementsAre(standin::ProfileAnswers::TooSoon));
        ledger.ExpectChanged();
        EXPECT_TRUE(IsOpen(UIChangeNameName));
        EXPECT_FALSE(IsShown("UIChangeName/text_error"));
        EXPECT_EQ(TextOf("Host/textName"), "Rowan");
        EXPECT_EQ(stored.name, "Rowan");
    }
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        StepSeconds(0.2);
        Screenshot(Format("UIChangeName.tooSoon.{0}", size.x));
    }
    backend.size = {1280, 720};

    SetClock(renamed + TimeSpan::FromDays(rows::RenameIntervalOtherwise));
    Settle();
    Ledger ledger(*this);
    rename("Briarwood");
    EXPECT_THAT(answered, ElementsAre(NameCheckError::None));
    ledger.ExpectChanged({{"SystemYB", -50}});
    EXPECT_FALSE(IsOpen(UIChangeNameName));
    EXPECT_EQ(TextOf("Host/textName"), "Briarwood");

    SetTable("value", SampleWith("value", {{rows::changeNameInterval, {{"value", "0"}}}}));
    rename("Corvina");
    EXPECT_THAT(answered, ElementsAre(NameCheckError::None)) << "a row of no days";
}

// A longest name of no letters, one below the field's least: the field still stops, at one letter, where a limit of
// none would take any name.
TEST_F(ProfileWindowsTest, ALongestNameRowOfNoLettersLeavesTheFieldOne) {
    SetTable("value", SampleWith("value", {{rows::player_name_max_length, {{"value", "0"}}}}));
    EnterWithHost();
    Factory::CreatePlayerUserUI(Slot("plate", {-500, 280}), me(), PlayerUIStyle::Personal, PlayerUserUIFlag_All);
    Tap("Host/Rename");
    Step();
    At<InputField>("input_name")->SetText("Rowan");
    EXPECT_EQ(At<InputField>("input_name")->text(), "R");
}

TEST_F(ProfileWindowsTest, ARenameThatGetsNoAnswerLeavesTheDialogAndThePurse) {
    gate.Withhold(IPlayerUserServer::ChangePlayerName);
    EnterWithHost();
    Factory::CreatePlayerUserUI(Slot("plate", {-500, 280}), me(), PlayerUIStyle::Personal, PlayerUserUIFlag_All);
    Tap("Host/Rename");
    Step();
    int answered = 0;
    logic()->onNameChangeEvent.Add(login, [&answered](const Ref<NameChangeResult>&) { ++answered; });
    Ledger ledger(*this);
    Submit("Rowan");
    Tap("MessageBox/OK");
    StepSeconds(2);
    EXPECT_EQ(gate.CountOf(IPlayerUserServer::ChangePlayerName), 1);
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(IsOpen(UIChangeNameName));
    EXPECT_FALSE(IsShown("UIChangeName/text_error"));
    EXPECT_EQ(TextOf("Host/textName"), "Traveller");
    ledger.ExpectChanged();
}

TEST_F(ProfileWindowsTest, AGrantedPortraitIsNewThenWornThenExpires) {
    EnterGame();
    const int now = TimeMgr::singleton()->totalSecond();
    Push(IPlayerUserClient::UpdateHeadData, 31, now + 90'000);
    Push(IPlayerUserClient::UpdateHeadData, 32, now + 30);
    Open(HeadSettingUIName);
    Step(2);
    EXPECT_TRUE(IsShown(Cell(26) + "/UseObj")) << "the default stands for none";
    EXPECT_FALSE(IsShown("SetUseBtn"));
    EXPECT_FALSE(HasRedPoint(31));

    Tap("HeadSettingUI/Close"); // the hub becomes the top window
    Step(2);
    OpenHost();
    Factory::CreatePlayerIcon(Slot("own", {-560, 280}), me()->Clone());
    Factory::CreatePlayerIcon(Slot("other", {560, 280}), Stranger());
    Open(HeadSettingUIName);
    Step(2);
    EXPECT_TRUE(HasRedPoint(31));
    EXPECT_FALSE(HasRedPoint(26));
    EXPECT_FALSE(HasRedPoint(35));
    Tap(Cell(31));
    Tap(Cell(31));
    EXPECT_FALSE(HasRedPoint(31));
    EXPECT_THAT(gate.CallsOf(IPlayerUserServer::LookHeadShow), ElementsAre(std::tuple(31)));
    EXPECT_EQ(TextOf("timeLimit"), "Lasts 1 d");
    Screenshot("HeadSettingUI");

    Tap("SetUseBtn");
    EXPECT_THAT(PictureAt("Host/own/imgPhoto"), EndsWith("MossWolf"));
    EXPECT_THAT(PictureAt("Host/other/imgPhoto"), EndsWith("Isolt"));
    EXPECT_TRUE(IsShown(Cell(31) + "/UseObj"));
    EXPECT_FALSE(IsShown("SetUseBtn"));

    EXPECT_FALSE(At<Image>(Cell(32) + "/icon")->material());
    SetClock(clock.LocalNow().AddSeconds(60));
    Tap(Cell(32));
    EXPECT_TRUE(At<Image>(Cell(32) + "/icon")->material()) << "grey";
    EXPECT_EQ(TextOf("timeLimit"), "Lasts 24 h 0 min");
    EXPECT_EQ(TextOf("SetUseBtn"), "Locked");
    Tap("SetUseBtn");
    EXPECT_EQ(gate.CountOf(IPlayerUserServer::ChangePlayerHeadImage), 1);
    EXPECT_EQ(gate.CountOf(IPlayerUserServer::LookHeadShow), 1);
}

// A frame is new by its own grant: one granted is marked on the frames' page, the starting frame and portrait are
// not, though everybody owns them.
TEST_F(ProfileWindowsTest, AGrantedFrameIsNewAndTheStartingFrameAndPortraitAreNot) {
    EnterGame();
    Push(IPlayerUserClient::UpdateHeadData, 1004, TimeMgr::singleton()->totalSecond() + 90'000);
    Open(HeadSettingUIName);
    Step(2);
    Tap("HeadSettingUI/Close"); // the hub's turn at the top counts what is new
    Step(2);
    Open(HeadSettingUIName);
    Step(2);
    EXPECT_FALSE(HasRedPoint(26));
    Tap("HeadSettingUI/Frames");
    Step(2);
    EXPECT_TRUE(HasRedPoint(1004));
    EXPECT_FALSE(HasRedPoint(1001));
    EXPECT_FALSE(HasRedPoint(1005)) << "not granted";
    Screenshot("HeadSettingUI-frames-new");
}

TEST_F(ProfileWindowsTest, ARefusedFrameIsNotWorn) {
    gate.Answer(IPlayerUserServer::ChangePlayerHeadFrame, false);
    EnterGame();
    Open(HeadSettingUIName);
    Tap("HeadSettingUI/Frames");
    Tap(Cell(1002));
    Tap("SetUseBtn");
    log.ExpectError("服务端设置头像失败");
    EXPECT_TRUE(IsShown(Cell(1001) + "/UseObj"));
    Screenshot("HeadSettingUI-frames");
}

TEST_F(ProfileWindowsTest, ThePlayerCardWritesIntoTheWindowsLabels) {
    EnterGame();
    UIMgr::singleton()->Open(PlayerUserInfoUIName, Stranger());
    EXPECT_THAT(TextsOf("PlayerUserInfoUI/userinfoRoot"), IsEmpty());
    EXPECT_EQ(TextOf("usrName"), "Corin Ash");
    EXPECT_EQ(TextOf("usrLevel"), "Level 12");
    EXPECT_EQ(TextOf("userUID"), "4711");
    Screenshot("PlayerUserInfoUI");
}

} // namespace
} // namespace game::profile
