#include "economy/profile/PlayerUserLogic.h"
#include "economy/profile/api/PlayerUserInfo.h"
#include "economy/profile/api/PlayerUserMenuAction.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_list/api/IHeroCardList.h"
#include "heroes/hero_widgets/api/IHeroCard.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "records/hero/DBHero.h"
#include "social/game_wrapper/GameWrapperClientLogic.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/game_wrapper/ui/profile/PlayerPropertyPair.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/mission/MissionAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/tower/TowerAnswers.h"
#include "tests/social/game_wrapper/GameWrapperTest.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/UIMgr.h"

namespace game::game_wrapper {
namespace {

using testing::Contains;

// Gathers the ways into the windows and the readers for what they show, so that the tests
// themselves deal in hero IDs and row texts.
class ProfileUITest : public GameWrapperTest {
protected:
    /// The figure rows as "name=value".
    static std::vector<std::string> Pairs(const std::string& root) {
        // The rows keep the order in which they are found, and some tests compare that order. A
        // root without rows gives an empty list, which the test of the failing server relies on.
        std::vector<std::string> rows;
        for (const Ref<PlayerPropertyPair>& pair : NodeAt(root)->GetAllBelow<PlayerPropertyPair>())
            rows.push_back(pair->textPropName->text() + "=" + pair->textPropValue->text());
        return rows;
    }

    // Makes a new record on each call, so a test may change its own, as the one without a logout
    // time does. The logout lies three hours before the game's present time, which the card then
    // counts back to.
    static Ref<PlayerInfo> Stranger() {
        const auto info = New<PlayerInfo>();
        info->guid = Guid("00000002-0000-4000-8000-000000000002");
        info->name = "Corin Ash";
        info->user_id = 4711;
        info->level = 12;
        info->display_id = 1002;
        info->createTime = DateTime(2026, 3, 4, 10, 0, 0);
        info->lastOffLineTime = TimeMgr::singleton()->Now().AddHours(-3);
        return info;
    }

    /// Opens the model choice from the profile.
    void OpenModelChoice() {
        // The way starts at the hub, so the hub has to be in front. To open the choice a second
        // time from the profile, a test taps the model button itself.
        Tap("MainUI/transInfoRoot");
        Tap("PlayerPersonalUI/model");
        StepUntil([] { return IsOpen(PlayerChangeModelUIName); });
    }
    // Looks the window up on each call, so the helpers below also work after it was closed and
    // opened again.
    static Ref<View> ModelChoice() { return UIMgr::singleton()->FindView<View>(PlayerChangeModelUIName); }
    static Ref<hero_widgets::IHeroCard> CardOf(int heroID) {
        return ModelChoice()->node()->GetBelow<hero_list::IHeroCardList>(Search::All)->FindHeroCard(heroID);
    }
    void TapCard(int heroID) {
        // A failed ASSERT leaves only this helper and not the test that called it. It keeps the
        // next line from using a card that is not there.
        ASSERT_TRUE(CardOf(heroID)) << heroID;
        // Calls the card's click handler directly, so the card's place in the scrolling list does
        // not matter.
        CardOf(heroID)->MyTransform()->CallMethod("HeroCardClick");
        Settle();
    }
    // One marker node serves the whole list and hangs below the chosen card, so its parent is the
    // answer. While it is inactive nothing is chosen, and the result is null.
    static Ref<Node> MarkedCard() {
        const Ref<Node> marker = ModelChoice()->node()->FindBelow("objSeleceted");
        return marker->active() ? marker->parent() : nullptr;
    }
    /// What the player card's entry for a team does.
    static void ShowTeamOf(const Ref<PlayerInfo>& info) {
        // Runs the action from the menu's list without opening the menu. Were there no action with
        // ID 1, nothing would open.
        for (const Ref<profile::PlayerUserMenuAction>& action : profile::PlayerUserLogic::singleton()->GetMenuActions())
            if (action->ActionID() == 1)
                action->action(info);
    }
};

// The stand-in's arena has the player at 12 with 20 likes; two of the 19 keepsake parts are collected.
TEST_F(ProfileUITest, ThePortraitOnTheHubOpensTheOwnProfile) {
    EnterGame();
    Tap("MainUI/transInfoRoot");
    ASSERT_TRUE(IsOpen(PlayerPersonalUIName));
    EXPECT_THAT(TextsOf("PlayerPersonalUI/TopTitle"), Contains("Profile"));
    EXPECT_EQ(TextOf("PlayerPersonalUI/transIconRoot/textName"), "Traveller");
    EXPECT_EQ(TextOf("PlayerPersonalUI/transIconRoot/textUnion"), "No guild");
    // The player's number says what it is.
    EXPECT_FALSE(IsShown("PlayerPersonalUI/transIconRoot/textUID"));
    EXPECT_EQ(TextOf("PlayerPersonalUI/txtUID"), ToString(Player::Me()->baseInfo()->user_id));
    EXPECT_EQ(TextOf("PlayerPersonalUI/txtCreateTime"), Player::Me()->baseInfo()->createTime.ToString("yyyy-MM-dd"));
    // The order of the rows is checked too. Two of the 19 parts are 10.526 percent, shown as
    // 10.53%.
    EXPECT_THAT(Pairs("PlayerPersonalUI/transDataRoot"),
                testing::ElementsAre("Heroes=8", "Heroes collected=50%", "Achievement points=30",
                                     "Achievements done=25%", "Keepsakes=2", "Keepsakes collected=10.53%",
                                     "Popularity=20", "Arena rank=12"));
    // The PC channel has account settings and a centre, and no customer service.
    EXPECT_EQ(TextOf("PlayerPersonalUI/btnSwitchAccounObj"), "Switch account");
    EXPECT_TRUE(IsShown("PlayerPersonalUI/personCenterObj"));
    EXPECT_FALSE(IsShown("PlayerPersonalUI/customServerObj"));
    // The model has to be drawn before its rectangle can be measured.
    Step(3);
    const std::optional<Rect> model = DrawnRectOf(*autopilot::Find("PlayerPersonalUI/modelRoot"));
    // The rectangle is optional, so it is checked before it is read on the next line.
    ASSERT_TRUE(model);
    EXPECT_THAT(OffTheScreen({{"model", *model}}), testing::IsEmpty()) << "its feet stay on the screen";
    Screenshot("PlayerPersonalUI");

    // The head and setting windows open over the profile, and closing each leads back to it. Only
    // Back closes the profile itself.
    Tap("PlayerPersonalUI/portrait");
    EXPECT_TRUE(IsOpen("HeadSettingUI"));
    Tap("HeadSettingUI/Close");
    Tap("PlayerPersonalUI/setting");
    EXPECT_TRUE(IsOpen(GameSettingUIName));
    Tap("GameSettingUI/Close");
    Tap("PlayerPersonalUI/Back");
    EXPECT_FALSE(IsOpen(PlayerPersonalUIName));
}

TEST_F(ProfileUITest, AGuildMembersProfileNamesTheGuild) {
    // Has to come before EnterGame(), as the player is to be a member from the login on.
    server.Get<standin::GuildAnswers>()->JoinAtStart("SilverOaks", guild::EMemberPosition::Member);
    EnterGame();
    Tap("MainUI/transInfoRoot");
    ASSERT_TRUE(IsOpen(PlayerPersonalUIName));
    EXPECT_EQ(TextOf("PlayerPersonalUI/transIconRoot/textUnion"), "SilverOaks");
    const Ref<profile::PlayerUnionInfo> info = wrapper()->GetPlayerUnionInfo();
    // Title and ID are empty for a member as well, so neither can tell whether a player has a
    // guild.
    EXPECT_EQ(info->unionTitle, "");
    EXPECT_EQ(info->unionID, "");
}

// The stand-in's model is 1003, listed and not owned; 1008 is owned, of quality 5, at level 8; 1004 of quality 3 at
// level 12; 1010 is neither owned nor listed.
TEST_F(ProfileUITest, TheModelChoiceMarksTheModelAndSendsOnlyAnAllowedNewOne) {
    EnterGame();
    OpenModelChoice();
    EXPECT_EQ(MarkedCard(), CardOf(1003)->MyTransform()) << "a listed hero may stand for the player unowned";
    Screenshot("PlayerChangeModelUI");

    // A refused tap gives its reason as a tip and leaves the choice as it was. That is why the
    // confirm below still stands for 1003.
    TapCard(1008);
    EXPECT_THAT(Tips(), ElementsAre("This hero has to reach level 30 first."));
    EXPECT_EQ(MarkedCard(), CardOf(1003)->MyTransform()) << "the marker stays";
    TapCard(1010);
    EXPECT_THAT(Tips(), Contains("You do not have this hero yet."));

    // Confirming the model that is already set closes the window with a tip and sends nothing.
    Tap("PlayerChangeModelUI/confirm");
    EXPECT_THAT(Tips(), Contains("This hero is your model already."));
    EXPECT_FALSE(IsOpen(PlayerChangeModelUIName));
    EXPECT_EQ(gate.CallsOf(profile::IGameWrapperServer::ChangePlayerModel).Count(), 0);

    // Closing the choice leads back to the profile, so the second way in starts here and not at
    // the hub.
    Tap("PlayerPersonalUI/model");
    StepUntil([] { return IsOpen(PlayerChangeModelUIName); });
    TapCard(1004);
    EXPECT_EQ(MarkedCard(), CardOf(1004)->MyTransform());
    Tap("PlayerChangeModelUI/confirm");
    Settle();
    EXPECT_FALSE(IsOpen(PlayerChangeModelUIName));
    // The single entry also shows that neither the refused taps nor the unchanged choice sent
    // anything.
    EXPECT_THAT(gate.CallsOf(profile::IGameWrapperServer::ChangePlayerModel), ElementsAre(std::tuple(1004)));
    EXPECT_EQ(Player::Me()->baseInfo()->display_id, 1004);
}

// The marker's label over a card of the first row shows whole inside the list, on a 16:9 and a 4:3 screen.
TEST_F(ProfileUITest, TheModelMarkerShowsWholeOnTheFirstRow) {
    EnterGame();
    OpenModelChoice();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        // The new size needs some steps to reach the layout, so all rectangles and nodes are taken
        // after the wait, anew for each size.
        backend.size = size;
        StepSeconds(1);
        const Ref<Node> grid = ModelChoice()->node()->FindBelow("grid");
        const Rect list = ScreenRectOf(*grid->FindBelow("viewport"));
        const List<Ref<Node>> cards = grid->FindBelow("content")->children();
        ASSERT_GT(cards.Count(), 0);
        int marked = 0;
        for (const Ref<Node>& card : cards) {
            // Cards with the same upper edge as the first form the first row. This holds however
            // many cards fit side by side at either size.
            if (ScreenRectOf(*card).top() != ScreenRectOf(*cards[0]).top())
                continue; // a later row
            card->CallMethod("HeroCardClick");
            Settle();
            // A refused click leaves the marker on the card chosen before, so its place has to be
            // checked before it is measured.
            if (MarkedCard() != card)
                continue; // a hero that may not stand for the player
            ++marked;
            const Ref<Node> marker = ModelChoice()->node()->FindBelow("objSeleceted");
            const Rect label = ScreenRectOf(*marker->GetBelow<Label>(Search::All)->node());
            // The screen's y grows upwards: top() is the upper edge and y the lower one. Together
            // the two checks keep the label's full height inside the list.
            EXPECT_LE(label.top(), list.top());
            EXPECT_GE(label.y, list.y);
        }
        // Without this, a row in which every hero is refused would pass with nothing measured. The
        // count starts anew for each size.
        EXPECT_GT(marked, 0);
    }
}

TEST_F(ProfileUITest, AModelWithoutACardIsNotPreselectedAndConfirmingNothingKeepsTheChoiceOpen) {
    // Set on the server before the login, so the client comes in with a model that has no card in
    // the list.
    server.player->baseInfo->display_id = 0;
    EnterGame();
    OpenModelChoice();
    log.ExpectError("playerinfo display_id is unavailable. current is 0,are you old player?");
    EXPECT_FALSE(MarkedCard());
    // With nothing chosen the window stays open for another try, unlike the confirm of an
    // unchanged model, which closes it.
    Tap("PlayerChangeModelUI/confirm");
    EXPECT_THAT(Tips(), ElementsAre("Choose a hero first."));
    EXPECT_TRUE(IsOpen(PlayerChangeModelUIName));
    Tap("PlayerChangeModelUI/cancel");
    EXPECT_FALSE(IsOpen(PlayerChangeModelUIName));
    EXPECT_EQ(gate.CallsOf(profile::IGameWrapperServer::ChangePlayerModel).Count(), 0);
}

// Percent takes a number that is already a percentage, Ratio a share of one: 40 and 0.4 mean the
// same. Mixing them up is off by a factor of 100. Decimals beyond the second are cut from the
// text, and whole numbers show none.
TEST_F(ProfileUITest, FiguresReadAsPercentagesWithAtMostTwoDecimals) {
    EXPECT_EQ(PlayerPropertyPair::Percent(40), "40%");
    EXPECT_EQ(PlayerPropertyPair::Ratio(0.25f), "25%");
    EXPECT_EQ(PlayerPropertyPair::Percent(33.333f), "33.33%");
    EXPECT_EQ(PlayerPropertyPair::Ratio(0.5f), "50%");
}

TEST_F(ProfileUITest, AnotherPlayersCardShowsWhatTheServerSays) {
    // Empties the middle one of three entries. The later ones must not move up: heroes are
    // expected in slots 1 and 3, with slot 2 empty.
    answers->summary->heroBattleData[1] = nullptr; // 1001, none, 1003
    answers->summary->achivementPoint = 3;
    answers->summary->tokenCollect = 0.5f;
    EnterGame();
    ShowTeamOf(Stranger());
    StepUntil([] { return IsOpen(PlayerUserTeamInfoUIName); });
    // Opening the card asks the server exactly once.
    EXPECT_EQ(gate.CountOf(profile::IGameWrapperServer::GetPlayerUserDefaultData), 1);
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/textName"), "Corin Ash");
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/textLevel"), "Level 12");
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/textCreateTime"), "2026-03-04");
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/lastTime"), "Last seen 3 小时 ago");
    // No arena rank was set, and the card shows dashes for it. Three heroes are counted although
    // only two slots are filled, so the count does not come from the heads on the card.
    EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"),
                testing::ElementsAre("Battle value=12345", "Arena rank=---", "Heroes=3", "Achievement points=3",
                                     "Keepsakes collected=50%"));
    std::vector<bool> heads;
    for (int slot = 1; slot <= 4; ++slot)
        heads.push_back(static_cast<bool>(
            NodeAt("PlayerUserTeamInfoUI/slot" + game::ToString(slot))->GetBelow<hero_widgets::IHeroHeadCard>()));
    EXPECT_THAT(heads, ElementsAre(true, false, true, false)) << "an empty entry leaves its slot empty";
    Screenshot("PlayerUserTeamInfoUI");
    Tap("PlayerUserTeamInfoUI/Close");

    // The stranger's record still has its logout of three hours ago. Being online takes precedence
    // over it.
    answers->summary->isOnline = true;
    answers->summary->arenaRank = 1;
    ShowTeamOf(Stranger());
    StepUntil([] { return IsOpen(PlayerUserTeamInfoUIName); });
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/lastTime"), "Online now");
    EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"), Contains("Arena rank=1"));
}

// Its count of heroes is theirs: those of its team, all it owns.
TEST_F(ProfileUITest, AListedPlayersCardShowsItsOwnTeamOfItsLevelWhoseSumIsItsBattleValue) {
    EnterGame();
    const Ref<standin::OtherPlayers> others = server.Get<standin::OtherPlayers>();
    // A guild member, a friend, a dungeon room's and a tower ranking's.
    for (const Ref<PlayerInfo>& other :
         {others->Find("Fern"), others->Find("Cobalt"), server.Get<standin::DungeonAnswers>()->Player("Oren"),
          server.Get<standin::TowerAnswers>()->serverRanking[4]->player}) {
        ASSERT_TRUE(other);
        SCOPED_TRACE(other->name.str());
        ShowTeamOf(other);
        StepUntil([] { return IsOpen(PlayerUserTeamInfoUIName); });
        int64_t sum = 0;
        int heroes = 0;
        // A team may have empty entries. They are left out of the sum and the count, just as they
        // leave a slot on the card empty.
        for (const Ref<hero::HeroBattleDataExt>& hero : others->TeamOf(other->guid))
            if (hero) {
                EXPECT_EQ(hero->dbHero->level, other->level);
                sum += hero->battleValue;
                ++heroes;
            }
        // A floor for the team's size: with no heroes at all, the sums and counts below would
        // agree at zero and prove nothing.
        EXPECT_GE(heroes, 3);
        // The same sum has to stand in three places: the heroes of the team, the player's record
        // and the card.
        EXPECT_EQ(other->battleValue, sum);
        EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"), Contains(Format("Battle value={0}", sum)));
        EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"), Contains(Format("Heroes={0}", heroes)));
        int heads = 0;
        // Goes through all nine slots, so a head in a place beyond the first few is counted as
        // well.
        for (int slot = 1; slot <= 9; ++slot)
            heads += NodeAt("PlayerUserTeamInfoUI/slot" + game::ToString(slot))->GetBelow<hero_widgets::IHeroHeadCard>()
                         ? 1
                         : 0;
        EXPECT_EQ(heads, heroes);
        Tap("PlayerUserTeamInfoUI/Close");
    }
}

// Another player's card counts what he has collected as the player's own card counts it: his achievement points, and
// his keepsake parts as a share of all the 19 parts of the table, so that two parts read 10.53% on either card. More
// parts than the table holds are all of them; a roster player given none has those of his level (60 at rank 1: two
// points a level, a part every six levels).
TEST_F(ProfileUITest, AnotherPlayersCardCountsHisCollectionAsTheOwnCardDoes) {
    EnterGame();
    const Ref<standin::OtherPlayers> others = server.Get<standin::OtherPlayers>();
    // One player with the two rows his card has to show, written as Pairs() gives them.
    struct Case {
        Ref<PlayerInfo> player;
        const char* points;
        const char* keepsakes;
    };
    // 40 parts are held to the table's 19 and read 100%. The ranked player of level 60 has 60 * 2
    // = 120 points and 60 / 6 = 10 parts, and 10 of 19 are 52.63%.
    for (const Case& c :
         {Case{others->Named("Corwen", {.level = 30, .heroes = {.count = 3}, .achievements = 25, .keepsakes = 2}),
               "Achievement points=25", "Keepsakes collected=10.53%"},
          Case{others->Named("Hoard", {.level = 30, .heroes = {.count = 3}, .achievements = 0, .keepsakes = 40}),
               "Achievement points=0", "Keepsakes collected=100%"},
          Case{others->Ranked(1), "Achievement points=120", "Keepsakes collected=52.63%"}}) {
        SCOPED_TRACE(c.player->name.str());
        ShowTeamOf(c.player);
        StepUntil([] { return IsOpen(PlayerUserTeamInfoUIName); });
        EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"), Contains(c.points));
        EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"), Contains(c.keepsakes));
        // The card has to be closed before the next round, or the wait would end at once on the
        // card of the player before.
        Tap("PlayerUserTeamInfoUI/Close");
    }
}

// The own card counts the achievement points by the client's own count, so that it shows what the own profile shows:
// an achievement that the records name twice counts once, and one that the rows lack counts nothing.
TEST_F(ProfileUITest, TheOwnCardCountsTheAchievementPointsAsTheProfileDoes) {
    using mission::MissionEnum::eMissionMainType;
    Ref<mission::MissionData>& done =
        server.Get<standin::MissionAnswers>()->db->missionDatas.GetOrAdd(eMissionMainType::AchieveMent);
    if (!done)
        done = New<mission::MissionData>();
    // 1001 stands here twice and may count once, and 9999 has no row and counts nothing. The 15
    // points therefore come from 1001 and 2001 alone.
    done->finished = {1001, 1001, 2001, 9999};
    EnterGame();
    ShowTeamOf(server.player->baseInfo);
    StepUntil([] { return IsOpen(PlayerUserTeamInfoUIName); });
    EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"), Contains("Achievement points=15"));
    // Reads the figure behind the own profile as well, so the card and the profile cannot drift
    // apart unnoticed.
    EXPECT_EQ(GameWrapperClientLogic::singleton()->GetPlayerUserData()->missionCount, 15) << "as the profile counts";
}

TEST_F(ProfileUITest, NoLogoutTimeNeverReadsAsLastSeen) {
    EnterGame();
    ShowTeamOf(server.player->baseInfo); // the own card: the stand-in knows the player who asks is online
    StepUntil([] { return IsOpen(PlayerUserTeamInfoUIName); });
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/lastTime"), "Online now");
    EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"),
                Contains(Format("Heroes={0}", server.Get<standin::HeroAnswers>()->heroes->allHeroData.Count())));
    // What the player's own profile shows of his collection.
    EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"), Contains("Achievement points=30"));
    EXPECT_THAT(Pairs("PlayerUserTeamInfoUI/propertyTrans"), Contains("Keepsakes collected=10.53%"));
    Tap("PlayerUserTeamInfoUI/Close");

    const Ref<PlayerInfo> never = Stranger();
    // A default DateTime stands for no logout time. Counting from it would give a meaningless
    // span, so the line is expected to stay empty.
    never->lastOffLineTime = DateTime();
    ShowTeamOf(never);
    StepUntil([] { return IsOpen(PlayerUserTeamInfoUIName); });
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/lastTime"), "") << "offline with no logout time: no time to count from";
}

TEST_F(ProfileUITest, WithoutTheServersAnswerOnlyTheCardNameAndDateShow) {
    // Has the server call fail after the card was asked for. What the card still shows comes from
    // the PlayerInfo it was opened with.
    gate.On(profile::IGameWrapperServer::GetPlayerUserDefaultData,
            [](const Ref<PlayerInfo>&) -> Ref<profile::PlayerUserDefaultData> { throw Error("down"); });
    EnterGame();
    ShowTeamOf(Stranger());
    StepUntil([] { return IsOpen(PlayerUserTeamInfoUIName); });
    log.ExpectError("down");
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/textName"), "Corin Ash");
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/textCreateTime"), "2026-03-04");
    EXPECT_EQ(TextOf("PlayerUserTeamInfoUI/lastTime"), "");
    // There are no rows at all, rather than rows with zeros that could be taken for real figures.
    EXPECT_TRUE(Pairs("PlayerUserTeamInfoUI/propertyTrans").empty());

    // Closes the card and opens it by its name alone, which gives it no player. The window then
    // has to report this and not go on with the player of the last time.
    UIMgr::singleton()->Close(PlayerUserTeamInfoUIName);
    Step(2);
    Open(PlayerUserTeamInfoUIName);
    log.ExpectError("PlayerUserTeamInfoUI target playerInfo is null");
}

} // namespace
} // namespace game::game_wrapper
