/*
 * Drives the player widgets (plates, heads, the experience bar, the level-up banner, the action
 * menu, the rank badge and the model) through the client calls that arrive from a server, and
 * checks what the screen then shows. A test enters the game with the window "Host", and most put
 * widgets into named slots below it and read texts and pictures back by path. Whatever the login
 * has to find, such as a stored level or a changed table, is set before EnterWithHost. The
 * fixture's helpers bundle the calls of one level gain, sample the counting label and register
 * menu actions that write to a shared list.
 */
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "economy/profile/widgets/PlayerIcon.h"
#include "economy/profile/widgets/PlayerUserUI.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/input/Autopilot.h"
#include "tests/economy/profile/ProfileTest.h"
#include "ui/widgets/numbers/ANumberImgUI.h"

#include <algorithm>

namespace game::profile {
namespace {

class PlayerWidgetsTest : public ProfileTest {
protected:
    // Only the last of the three calls goes through the fixture's Push, so nothing settles until
    // level, experience and level change have all been sent. OnExpChange takes the old level
    // first, OnLevelChange the new one.
    void GainLevels(int from, int to, int exp) {
        gate.Push(IPlayerUserClient::SetLevelAndExp, to, exp);
        gate.Push(IPlayerUserClient::OnExpChange, from, to, 1000);
        Push(IPlayerUserClient::OnLevelChange, to, from);
    }

    // The level label gets a slot of its own beside the bar, so "Host/bar" reads as the progress
    // alone, such as "100/500", and "Host/count" as the level alone.
    void AddBar() {
        const Ref<Label> label = Slot("count", {-220, -100})->Add<Label>();
        Factory::CreatePlayerUserExp(Slot("bar", {0, -100}, {320, 22}), PlayerUIStyle::Common)->SetTargetText(label);
    }

    /// What the bar's level label reads in turn, over the next second and a half.
    std::vector<std::string> CountedLevels() {
        // The reading before the first frame is kept, so a count from 5 to 7 gives "5", "6", "7".
        // A level that came and went within one frame would be missed.
        std::vector<std::string> levels{TextOf("Host/count")};
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            // Compared with the last reading only: a level that stays for many frames is listed
            // once, while a step back to an earlier one would be listed again.
            if (TextOf("Host/count") != levels.back())
                levels.push_back(TextOf("Host/count"));
        }
        return levels;
    }

    // Registers a menu action that leaves a trace: running it for a player adds a line such as "12
    // Corin Ash" to done. With willing false its condition refuses every player.
    void Offer(int id, bool willing = true) {
        const auto entry = New<PlayerUserMenuAction>();
        entry->SetActionID(id);
        entry->condition = [willing](const auto&) { return willing; };
        // Runs long after Offer has returned, when the entry is tapped, so the id is captured by
        // value.
        entry->action = [this, id](const Ref<PlayerInfo>& player) {
            done.push_back(Format("{0} {1}", id, player->name));
        };
        logic()->RegisterAction(entry);
    }

    std::vector<std::string> done;
};

TEST_F(PlayerWidgetsTest, APlateFollowsOnlyTheOwnPlayerAndOnlyBelowAView) {
    EnterWithHost();
    const PlayerUserUIFlag flags = PlayerUserUIFlag_All | PlayerUserUIFlag_BattleValue;
    Factory::CreatePlayerUserUI(Slot("own", {-500, 260}), me(), PlayerUIStyle::Main, flags);
    // The two extra flags add "4711" and "No guild" to the texts; the own plate, without them,
    // shows neither.
    Factory::CreatePlayerUserUI(Slot("other", {-100, 260}), Stranger(), PlayerUIStyle::Chat,
                                PlayerUserUIFlag_All | PlayerUserUIFlag_UID | PlayerUserUIFlag_UNION);
    Factory::CreatePlayerUserUI(Slot("headless", {300, 260}), me(), PlayerUIStyle::Personal, PlayerUserUIFlag_Name);
    // This node has no parent and so no view above it: the plate is filled once, and the pushes
    // below leave its 18656 and 30 as they are.
    Factory::CreatePlayerUserUI(Node::Create("loose"), me(), flags);

    EXPECT_THAT(TextsOf("Host/own"), ElementsAre("Traveller", "18656", "30"));
    EXPECT_THAT(PictureAt("Host/own/imgPhoto"), EndsWith("Wren"));
    EXPECT_THAT(PictureAt("Host/own/frameIcon"), EndsWith("Bronze"));
    EXPECT_THAT(PictureAt("Host/other/frameIcon"), EndsWith("Gold"));
    EXPECT_THAT(TextsOf("Host/headless"), ElementsAre("Traveller", "Level 30"));
    AddBar();
    Await(Factory::CreatePlayerModel(Slot("model", {400, -100}), At<View>("Host")->resources()));
    logic()->CreatePlayerRisker(Slot("rank", {-500, 140}));

    Push(IPlayerUserClient::OnBattleValueChange, int64_t{999'999});
    Push(IPlayerUserClient::OnLevelChange, 31, 30);
    EXPECT_THAT(TextsOf("Host/own"), ElementsAre("Traveller", "999999", "31"));
    // The level pushed is the own player's, so the stranger's plate keeps its 12.
    EXPECT_THAT(TextsOf("Host/other"), ElementsAre("Corin Ash", "4711", "No guild", "12"));
    EXPECT_THAT(TextsOf("loose"), ElementsAre("Traveller", "18656", "30"));
    Screenshot("PlayerLevelUp");
    StepSeconds(2); // the banner covers the plates
    Screenshot("PlayerWidgets");
}

TEST_F(PlayerWidgetsTest, APlateSetUpAgainFollowsOnlyThePlayerItShows) {
    EnterWithHost();
    const auto plate = Cast<PlayerUserUI>(
        Factory::CreatePlayerUserUI(Slot("plate", {-300, 260}), me(), PlayerUIStyle::Main, PlayerUserUIFlag_Name));
    const auto head = Cast<PlayerIcon>(Factory::CreatePlayerIcon(Slot("head", {300, 260}), me()));
    const auto mine = New<PlayerUserInfo>(me());
    const auto other = New<PlayerUserInfo>(Stranger());
    // Counted while both widgets show the own player, so their handlers are included and the same
    // number must come back at the end.
    const int handlers = logic()->onLevelUpEvent.Count();

    // From here both widgets show the stranger, and the rename and the level 31 pushed next must
    // pass them by.
    plate->InitInfo(other, PlayerUserUIFlag_Name, PlayerUIStyle::Main);
    head->InitIcon(other, PlayerUIStyle::Common);
    const auto renamed = New<NameChangeResult>();
    renamed->name = "Rowan";
    Push(IPlayerUserClient::OnNameChange, renamed);
    Push(IPlayerUserClient::OnLevelChange, 31, 30);
    EXPECT_EQ(TextOf("Host/plate/textName"), "Corin Ash");
    EXPECT_EQ(TextOf("Host/head"), "12");

    // Set up twice on purpose: a repeat for the same player must not add a second handler. The
    // info was made before the rename and still has to give "Rowan".
    plate->InitInfo(mine, PlayerUserUIFlag_Name, PlayerUIStyle::Main);
    plate->InitInfo(mine, PlayerUserUIFlag_Name, PlayerUIStyle::Main);
    head->InitIcon(mine, PlayerUIStyle::Common);
    Push(IPlayerUserClient::OnLevelChange, 32, 31);
    EXPECT_EQ(TextOf("Host/plate/textName"), "Rowan");
    EXPECT_EQ(TextOf("Host/head"), "32");
    EXPECT_EQ(logic()->onLevelUpEvent.Count(), handlers) << "one handler each, however often they were set up";
}

// A head given only its pictures, then each way of changing them: another portrait keeps the frame, through the frame's
// line for a row of none; a portrait below 1 is the default one; a model's head, a parent and a picture by name are
// taken and change nothing, and a model of no row is logged.
TEST_F(PlayerWidgetsTest, AHeadsPicturesChangeOnlyByTheirRows) {
    EnterWithHost();
    const auto head = Cast<PlayerIcon>(Factory::CreatePlayerIcon(Slot("head", {300, 260}), Stranger()));
    head->InitIcon(27, 1001, PlayerUIStyle::Chat); // the stranger wears 28 and 1003
    EXPECT_THAT(PictureAt("Host/head/imgPhoto"), EndsWith("Brann"));
    EXPECT_THAT(PictureAt("Host/head/frameIcon"), EndsWith("Bronze"));

    const std::string noFrame = "PlayerIcon.ChangePohto Headportrait_Table.singleton.GetItemByID -1 is null";
    head->SetTex(26);
    log.ExpectError(noFrame);
    EXPECT_THAT(PictureAt("Host/head/imgPhoto"), EndsWith("Wren"));
    EXPECT_THAT(PictureAt("Host/head/frameIcon"), EndsWith("Bronze"));
    // Each of these two calls logs the missing frame line once, hence the count of two below.
    head->SetTex(28);
    head->SetTex(0);
    EXPECT_EQ(std::ranges::count_if(log.TakeErrors(),
                                    [&](const std::string& line) { return line.find(noFrame) != std::string::npos; }),
              2);
    EXPECT_THAT(PictureAt("Host/head/imgPhoto"), EndsWith("Wren")) << "the default portrait";

    // Starts the calls that change nothing from portrait 28 instead of the default, so that a fall
    // back to the default would show as well.
    head->SetTex(28);
    log.ExpectError(noFrame);
    head->SetTexByModel(1001);
    head->SetTexByModel(99999);
    log.ExpectError("missing element in model resid = 99999");
    head->SetParentObj(host.Lock());
    head->SetTex(std::string("Brann"));
    // The head still hangs in its own slot, not directly in the host it was just given.
    EXPECT_EQ(head->node()->parent()->name(), "head");
    EXPECT_THAT(PictureAt("Host/head/imgPhoto"), EndsWith("Isolt"));
    EXPECT_THAT(PictureAt("Host/head/frameIcon"), EndsWith("Bronze"));
}

TEST_F(PlayerWidgetsTest, TheBarFillsOnceForEachLevel) {
    // Written to the server's record before entering, so the login already brings level 5 with 100
    // experience.
    stored.level = 5;
    stored.exp = 100;
    EnterWithHost();
    Factory::CreatePlayerIcon(Slot("head", {}), me());
    AddBar();
    EXPECT_EQ(TextOf("Host/bar"), "100/500");

    GainLevels(5, 7, 175);
    // The head jumps straight to the new level, while the bar's label still has to count through
    // 6.
    EXPECT_EQ(TextOf("Host/head"), "7");
    EXPECT_THAT(CountedLevels(), ElementsAre("5", "6", "7"));
    EXPECT_EQ(TextOf("Host/bar"), "175/700");
    // 175 of the 700 that level 7 needs is a quarter.
    EXPECT_FLOAT_EQ(At<Slider>("Host/bar")->value(), 0.25f);

    GainLevels(7, 9, 90);
    EXPECT_THAT(CountedLevels(), ElementsAre("7", "8", "9")) << "a second gain starts afresh";

    // The label was left at 9, yet the count must begin at the old level that is pushed, 79.
    GainLevels(79, 80, 0);
    EXPECT_THAT(CountedLevels(), ElementsAre("79", "80"));
    EXPECT_EQ(At<Slider>("Host/bar")->value(), 1) << "the last level needs nothing";
}

TEST_F(PlayerWidgetsTest, TheBannerClosesOnTimeOrForAFullScreenWindow) {
    EnterWithHost();
    GainLevels(5, 7, 0);
    StepSeconds(1);
    // Comes while the first banner is still up: the same banner goes on to 8, and its time is not
    // started again.
    GainLevels(7, 8, 0);
    StepSeconds(0.8);
    EXPECT_EQ(At<ANumberImgUI>("PlayerLevelUp")->NowNum(), 8);
    EXPECT_TRUE(IsOpen(PlayerLevelUpName));
    // Now two seconds have been stepped since the first gain but only one since the second, and
    // the banner is gone.
    StepSeconds(0.2);
    EXPECT_FALSE(IsOpen(PlayerLevelUpName));

    GainLevels(8, 9, 0);
    EXPECT_TRUE(IsOpen(PlayerLevelUpName));
    // Reuses the host's layout under another name; what matters is that this window is marked full
    // screen.
    UIMgr::singleton()->RegUI(UIConfig("Page", "UI/Host").MakeFullScreen());
    Open("Page");
    EXPECT_FALSE(IsOpen(PlayerLevelUpName));
}

TEST_F(PlayerWidgetsTest, AnOpenOfflineReportHoldsTheBannerBack) {
    EnterWithHost();
    // Has to be open before the level change arrives, since that is when the banner would come up.
    Open("OffLineReportUI");
    Push(IPlayerUserClient::OnLevelChange, 31, 30);
    // Too short for a banner to have run out, as one is still open after 1.8 seconds in the test
    // before, so a closed one here was held back.
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(PlayerLevelUpName));
}

TEST_F(PlayerWidgetsTest, AnotherPlayersHeadOpensTheAllowedActions) {
    // The profile (1), the friend list (2, 3, 5) and the guilds (6 to 10) register theirs as they load, and the first
    // of an id holds. Row 1 gains an entry that no feature offers.
    SetTable("PlayerUserMenu", "id|Funcs|note\n1|1#2#4#5#10#12|Anywhere\n");
    // Entries 10 and 12 share one text, so the label can't tell which was tapped; the id written
    // to done can.
    SetTable("PlayerUserMenuItem", "id|strID|btnStyle\n1|230301|Normal\n2|230302|Normal\n3|230303|Danger\n"
                                   "4|230304|Normal\n5|230305|Danger\n10|230310|Normal\n12|230310|Normal\n");
    EnterWithHost();
    // Neither 4 nor 7 may be listed: 4 is in row 1 but its condition refuses, and 7 is willing but
    // not in the row.
    Offer(4, false);
    Offer(12);
    Offer(12);
    Offer(7);
    Factory::CreatePlayerIcon(Slot("own", {}), me());
    // The two strangers' heads sit near opposite corners, so the menu has to open to the right of
    // one and to the left of the other.
    Factory::CreatePlayerIcon(Slot("left", {-590, 310}), Stranger());
    Factory::CreatePlayerIcon(Slot("right", {590, -310}), Stranger());
    Factory::CreatePlayerIcon(Slot("robot", {0, 200}), Stranger())->SetRobot(true, 3101);

    Tap("Host/own/imgPhoto");
    EXPECT_FALSE(IsShown("PlayerUserMenu"));

    Tap("Host/left/imgPhoto");
    Step(2);
    Rect menu = ScreenRectOf(*NodeAt("objPop"));
    EXPECT_NEAR(menu.min().x, ScreenRectOf(*NodeAt("Host/left")).max().x, 0.1);
    // Height 720 is the top edge of the screen: the menu ends there and does not run past it.
    EXPECT_NEAR(menu.max().y, 720, 0.1);
    // Back closes the menu alone; the window below it stays open.
    PressBack();
    EXPECT_FALSE(IsShown("PlayerUserMenu"));
    EXPECT_TRUE(IsOpen("Host"));

    Tap("Host/right/imgPhoto");
    Screenshot("PlayerUserMenu");
    Step(2);
    menu = ScreenRectOf(*NodeAt("objPop"));
    EXPECT_NEAR(menu.max().x, ScreenRectOf(*NodeAt("Host/right")).min().x, 0.1);
    EXPECT_NEAR(menu.min().y, 0, 0.1);
    EXPECT_THAT(TextsOf("actionRoot"),
                ElementsAre("Whisper", "View profile", "Add friend", "Block", "Invite to guild"));
    // The buttons are found by their style's name, and the last "Normal" one is the invitation.
    // There may be no point to tap, so the result is checked before it is used.
    const std::optional<Vector2> invite = autopilot::TapPoint(autopilot::FindAll("actionRoot/Normal").Last());
    ASSERT_TRUE(invite);
    TapAt(*invite);
    Step(2);
    // One line although 12 was offered twice: a tap runs a single action.
    EXPECT_THAT(done, ElementsAre("12 Corin Ash"));

    Tap("Host/robot/imgPhoto");
    EXPECT_FALSE(IsShown("PlayerUserMenu"));
    // A robot's head answers with one tip in place of the menu.
    EXPECT_EQ(Tips().size(), 1u);
}

TEST_F(PlayerWidgetsTest, TheRankBadgeFollowsTheRankAndListsThemAll) {
    EnterWithHost();
    // Pushed before the badge exists, so the badge must read the missing rank when it is made and
    // hide its root.
    Push(IPlayerUserClient::OnRiskerChange, 0); // no rank yet
    logic()->CreatePlayerRisker(Slot("rank", {}));
    Step(2);
    EXPECT_FALSE(IsShown("Host/rank/root"));

    Push(IPlayerUserClient::OnRiskerChange, 1);
    Push(IPlayerUserClient::OnRiskerChange, 2);
    EXPECT_THAT(TextsOf("Host/rank"), ElementsAre("Scout"));
    Tap("Host/rank/root");
    // The description lists a condition for all five ranks, not just for the one reached.
    EXPECT_EQ(TextsOf("UIRiskerDescription/levelcondition").size(), 5u);
    EXPECT_THAT(TextsOf("UIRiskerItem"), Contains("Reach level 60"));
    Screenshot("UIRiskerDescription");
}

TEST_F(PlayerWidgetsTest, OnlyTheOwnModelFollowsTheChoiceOfModel) {
    EnterWithHost();
    const Ref<ResourceSet> resources = At<View>("Host")->resources();
    // Without a player given, the model is the own player's; the other one gets the stranger's
    // 1002 and must keep it.
    const auto own = Await(Factory::CreatePlayerModel(Slot("own", {-300, 0}), resources));
    const auto other = Await(Factory::CreatePlayerModel(Slot("other", {300, 0}), resources, Stranger()));
    EXPECT_TRUE(IsShown("Host/own/Wren"));

    Push(IPlayerUserClient::OnDisplayChange, 1005);
    // The new model takes some frames to load, so the test waits for its node before it looks at
    // the ids.
    StepUntil([] { return IsShown("Host/own/Sable"); });
    EXPECT_EQ(own->ModelId(), 1005);
    EXPECT_EQ(other->ModelId(), 1002);
    EXPECT_THAT(Tips(), ElementsAre("You have a new companion."));

    Cast<IPlayerModel>(own)->SetModelAction(LihuiAnim_Enum::happy);
    // The same action again is not sent a second time: the server gets one call, with model 1005
    // and 5 for happy.
    Cast<IPlayerModel>(own)->SetModelAction(LihuiAnim_Enum::happy);
    Settle();
    EXPECT_THAT(gate.CallsOf(IPlayerUserServer::SetModelAction), ElementsAre(std::tuple(1005, 5)));

    // No model has the id 7: the push is logged as an error and the model shown stays.
    Push(IPlayerUserClient::OnDisplayChange, 7);
    log.ExpectError("modelTable-GetItemByID 7 is null");
    EXPECT_EQ(own->ModelId(), 1005);
}

} // namespace
} // namespace game::profile
