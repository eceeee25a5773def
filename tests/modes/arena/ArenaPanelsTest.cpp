/*
 * Drives the ranking, the player cards and the battle records of the arena window, and compares
 * what they show with the requests sent and the state held on both sides. A test first opens the
 * window through OpenArena, directly or by way of OpenRanking, then acts by a tap or by calling a
 * row's own method. The request shows up in `gate`, `answers` holds the server's side of the
 * arena, and Settle has to run before the effects of an answer are checked. Rows are looked up by
 * place at the moment of a check, and the player's pinned row is reached apart from the list.
 */
#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "modes/arena/Tables.h"
#include "modes/arena/api/Windows.h"
#include "modes/arena/ui/ranking/RankingListUI.h"
#include "modes/arena/ui/records/BattleRecordUI.h"
#include "records/hero/DBHero.h"
#include "tests/modes/arena/ArenaTest.h"
#include "tests/shell/support/Ledger.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game::arena {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// The ranking, the records and the player cards of the arena's window.
class ArenaPanelsTest : public ArenaTest {
protected:
    // Opens the window by its name instead of through the hub. The opening is asynchronous, so the
    // wait comes before the extra steps, and nothing may be tapped until both are done.
    void OpenArena() {
        EnterGame();
        UIMgr::singleton()->OpenAsync(ArenaMainName);
        StepUntil([] { return IsOpen(ArenaMainName); });
        Step(10);
    }
    void OpenRanking() {
        OpenArena();
        Tap("ArenaMainUI/Ranking");
        Step(20);
    }
    /// The list's row of that place, among those on the screen.
    static Ref<ArenaRankingItemUI> RowOf(int place) {
        // A place without a row in the list gives nullptr, so a test asserts the row before
        // relying on it. The pinned row lies outside this node and is not found here.
        for (const auto& row : NodeAt("ArenaMainUI/rankingList")->GetAllBelow<ArenaRankingItemUI>())
            if (row->PlayerMsg.ranking == place)
                return row;
        return nullptr;
    }
    static Ref<ArenaRankingItemUI> Pinned() { return NodeAt("ArenaMainUI/mine")->Get<ArenaRankingItemUI>(); }
    static Ref<Node> Part(const Ref<UIItemWidget>& widget, std::string_view name) {
        return widget->node()->FindBelow(name);
    }
    // A missing part, image or sprite gives "(none)", so a failed match prints a readable name
    // instead of following a null reference.
    static std::string PictureIn(const Ref<UIItemWidget>& widget, std::string_view name) {
        const Ref<Node> part = Part(widget, name);
        const Ref<Image> image = part ? part->Get<Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->texture->name : "(none)";
    }
    // Compares the button's material with the one grey material that the effect manager hands out;
    // it is the identity of the material that counts, not a colour.
    static bool IsGrey(const Ref<ArenaRankingItemUI>& row) {
        return Part(row, "Like")->GetBelow<Image>(Search::All)->material() == UIEffectMgr::singleton()->GrayMaterial();
    }
    static Ref<InputField> Motto() { return NodeAt("ArenaMainUI/cardTalk")->GetBelow<InputField>(Search::All); }
    /// As the player does: the field takes the text, then loses the focus.
    void EditMotto(const std::string& text) {
        const Ref<InputField> field = Motto();
        field->BeginEditing();
        field->SetText(text);
        field->EndEditing();
        Step(2);
        Settle();
    }
    static Ref<team::ITeam> ArenaTeam() {
        return Logic()->FindPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::ArenaMain);
    }
};

TEST_F(ArenaPanelsTest, RowsShowTheirPlaceAsPictureOrNumberAndOfferLikesToTheTopTenAndThePlayer) {
    OpenRanking();
    // Version 0 asks for the whole list, and a single request is expected for opening the panel.
    EXPECT_THAT(gate.CallsOf(IArenaServer::RequestRankingList), ElementsAre(std::tuple{0u}));
    // The counter is split over two labels that read together as "(20/20)"; a like changes the
    // left one.
    EXPECT_EQ(TextOf("ArenaMainUI/likesLeft"), "(20");
    EXPECT_EQ(TextOf("ArenaMainUI/likesAll"), "/20)");
    const struct {
        int place;
        const char* picture; // none: the place as text
    } cases[] = {{1, "jjc_1"}, {2, "jjc_2"}, {3, "jjc_3"}, {4, nullptr}, {5, nullptr}};
    for (const auto& [place, picture] : cases) {
        SCOPED_TRACE(place);
        const Ref<ArenaRankingItemUI> row = RowOf(place);
        ASSERT_TRUE(row);
        // Picture and number exclude each other: place 3 has "jjc_3" and no text, place 4 has the
        // text "4" and no picture.
        EXPECT_EQ(Part(row, "rankImage")->active(), picture != nullptr);
        EXPECT_EQ(Part(row, "rankText")->active(), picture == nullptr);
        if (picture)
            EXPECT_THAT(PictureIn(row, "rankImage"), EndsWith(picture));
        else
            EXPECT_EQ(TextIn(row, "rankText"), std::to_string(place));
        EXPECT_TRUE(Part(row, "likes")->active());
        EXPECT_EQ(TextIn(row, "given"), "0/3") << "before the first like";
    }

    // Further down the likes stop at 10; the pinned row at 12 keeps them, without its own like button, and shows the
    // own team's value in place of the reply's 0.
    Drag("ArenaMainUI/rankingList", {0, 560});
    Step(30);
    const Ref<ArenaRankingItemUI> tenth = RowOf(10), eleventh = RowOf(11);
    // Both rows are needed at once, as the limit is checked on its two sides: place 10 still has
    // likes, place 11 has none.
    ASSERT_TRUE(tenth && eleventh);
    EXPECT_TRUE(Part(tenth, "likes")->active());
    EXPECT_FALSE(Part(eleventh, "likes")->active());
    const Ref<ArenaRankingItemUI> pinned = Pinned();
    EXPECT_EQ(pinned->PlayerMsg.ranking, 12);
    EXPECT_TRUE(Part(pinned, "likes")->active());
    EXPECT_FALSE(Part(pinned, "Like")->active());
    // The value must be above 0, or the next check could not tell the own team's value from the 0
    // in the reply.
    ASSERT_GT(Logic()->MyBattleValue(), 0);
    EXPECT_EQ(TextIn(pinned, "value"), std::to_string(Logic()->MyBattleValue()));
    Screenshot("ArenaRankingFurtherDown");
}

TEST_F(ArenaPanelsTest, LikesCountUpToThreeForOnePlayerAndStopWhenNoneAreLeft) {
    OpenRanking();
    const Ref<ArenaRankingItemUI> fourth = RowOf(4);
    ASSERT_TRUE(fourth);
    // The gold is read from the reward row of place 12, the liking player's own place, and not
    // from that of the liked player at 4.
    const int gold = RankingTable::singleton()->FindRewardByPlace(12)->like_goldnum;
    ASSERT_EQ(gold, 20);

    EXPECT_EQ(TextIn(Pinned(), "given"), "0/3");
    // Calls the row's method directly; the tap on the button itself is covered by the test of the
    // gold paid.
    fourth->DianZan();
    Settle();
    EXPECT_THAT(gate.CallsOf(IArenaServer::DianZanPlayer), ElementsAre(std::tuple{At(4)}));
    EXPECT_EQ(TextIn(RowOf(4), "given"), "(1)");
    EXPECT_EQ(TextIn(RowOf(5), "given"), "(0)");
    // The first like changes the form of the count on the other rows too: the pinned row read
    // "0/3" before and reads "(0)" now.
    EXPECT_EQ(TextIn(Pinned(), "given"), "(0)") << "the player's own row, as every other row not liked";
    // Counted once: the row and the held list both go from 7 to 8.
    EXPECT_EQ(TextIn(RowOf(4), "today"), "8");
    // The row's entry and the logic's list are checked apart, because a like added to both through
    // shared data would show 9 instead of 8.
    EXPECT_EQ(RowOf(4)->PlayerMsg.likeCount_today, 8);
    ArenaPlayerData held;
    ASSERT_TRUE(Logic()->rankingListSet->TryGetArenaPlayer(At(4), held));
    EXPECT_EQ(held.likeCount_today, 8);
    EXPECT_EQ(TextOf("ArenaMainUI/likesLeft"), "(19");
    EXPECT_THAT(Tips(), Contains(Format("Liked! You earned {0} gold.", gold)));
    EXPECT_FALSE(IsGrey(RowOf(4)));

    // Likes two and three are settled one by one, so that each finds the count left by the one
    // before. With the third the button turns grey, for this player's row and not for the next.
    RowOf(4)->DianZan();
    Settle();
    RowOf(4)->DianZan();
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::DianZanPlayer), 3);
    EXPECT_EQ(TextIn(RowOf(4), "given"), "(3)");
    EXPECT_TRUE(IsGrey(RowOf(4)));
    EXPECT_FALSE(IsGrey(RowOf(5)));
    Screenshot("ArenaRankingLiked");

    // The fourth like is stopped on the client: the number of requests stays at 3 and a tip gives
    // the reason.
    RowOf(4)->DianZan();
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::DianZanPlayer), 3);
    EXPECT_THAT(Tips(), Contains("You can like one player at most 3 times a day."));

    // Place 5 has not been liked yet, so the limit of three for one player cannot be what stops
    // this like; the empty count is.
    Logic()->leftDianZanCount = 0;
    RowOf(5)->DianZan();
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::DianZanPlayer), 3);
    EXPECT_THAT(Tips(), Contains("You have no likes left today."));
}

TEST_F(ArenaPanelsTest, ALikePaysTheGoldItsTipNamesAndEveryListOfTheRankingCountsIt) {
    OpenRanking();
    // Created after the ranking is open, so that the changes it reports start from here.
    Ledger ledger(*this);
    TapAt(*autopilot::TapPoint(Part(RowOf(4), "Like")));
    Settle();
    ASSERT_THAT(Tips(), Contains("Liked! You earned 20 gold."));
    ledger.ExpectChanged({{"Gold", +20}});
    EXPECT_EQ(TextIn(RowOf(4), "today"), "8");

    // Fetched again, as changes since the list's version and whole: the liked player has it.
    Logic()->RequestRankingList({});
    Settle();
    ArenaPlayerData held;
    ASSERT_TRUE(Logic()->rankingListSet->TryGetArenaPlayer(At(4), held));
    EXPECT_EQ(held.likeCount_today, 8);
    // Sent past the logic, so the answer is the server's full list and not the client's merged
    // one. Its players are in order of place, which puts place 4 at index 3.
    const auto whole = Await(Player::Me()->SendR(IArenaServer::RequestRankingList, uint64_t{0}).task());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->players[3].likeCount_today, 8);
    EXPECT_EQ(whole->players[3].likeCount_Sum, held.likeCount_Sum);

    // What the window does not offer, the stand-in refuses too: a fourth like of one player, one beyond the tenth
    // place, and one without a like left.
    for (int i = 0; i < 2; ++i) {
        // With the tapped like these make three for place 4, and leave 20 - 3 = 17 likes for the
        // day.
        RowOf(4)->DianZan();
        Settle();
    }
    // Two likes at 20 gold. The first 20 are not in it, as the ledger counts from its previous
    // check.
    ledger.ExpectChanged({{"Gold", +40}});
    // Each case leaves one reason to refuse: place 4 has its three likes, place 11 is beyond the
    // tenth, and place 5 meets a count of 0 left.
    const struct {
        int place;
        int left;
    } refused[] = {{4, 17}, {11, 17}, {5, 0}};
    for (const auto& [place, left] : refused) {
        answers->db->leftDianZanCount = left;
        // Sent directly, because the client's own checks would stop such a like before any
        // request. A refusal must also leave the count of likes as it was.
        EXPECT_FALSE(Await(Player::Me()->SendR(IArenaServer::DianZanPlayer, At(place)).task())->isSuccess) << place;
        EXPECT_EQ(answers->db->leftDianZanCount, left);
    }
    ledger.ExpectChanged();
    // 7 at the start and three accepted likes make 10; the refused ones added nothing.
    EXPECT_EQ(answers->At(4).likeCount_today, 10);

    // The likes of today start again at their refresh, and the ranking is told.
    answers->ResetLikes();
    // The client's list learns of the reset through this request. Today's count falls to 0 while
    // the sum of all likes stays equal to the server's.
    Logic()->RequestRankingList({});
    Settle();
    ASSERT_TRUE(Logic()->rankingListSet->TryGetArenaPlayer(At(4), held));
    EXPECT_EQ(held.likeCount_today, 0);
    EXPECT_EQ(held.likeCount_Sum, answers->At(4).likeCount_Sum);
    ledger.ExpectSameAfterRelogin();
}

TEST_F(ArenaPanelsTest, TheOwnCardShowsTheTeamAndSavesANewMottoOrKeepsTheOldOne) {
    OpenRanking();
    Tap("ArenaMainUI/mine/Look");
    Step(10);
    EXPECT_TRUE(IsShown("ArenaMainUI/card"));
    const Ref<team::ITeam> team = ArenaTeam();
    int64_t sum = 0;
    int heroes = 0;
    // The team's list can hold null entries, which are skipped; the remaining heroes give both the
    // sum for the card and the number of head cards expected.
    for (const Ref<hero::HeroBattleDataExt>& hero : team->GetHeroBattleDataExts())
        if (hero) {
            sum += hero->battleValue;
            ++heroes;
        }
    ASSERT_GT(heroes, 0);
    EXPECT_EQ(TextOf("ArenaMainUI/cardValue"), std::to_string(sum));
    EXPECT_EQ(TextOf("ArenaMainUI/cardRank"), "12");
    int filled = 0;
    // Slots r0 to r8 are counted as filled when they have a child. This compares the number of
    // heroes, not which hero stands in which slot.
    for (int slot = 0; slot < 9; ++slot)
        filled += NodeAt("ArenaMainUI/cardTeam")->FindBelow(Format("r{0}", slot))->children().IsEmpty() ? 0 : 1;
    EXPECT_EQ(filled, heroes) << "a head card in a slot for each hero, in the card's mirrored order";
    ASSERT_TRUE(IsShown("ArenaMainUI/cardTalk"));
    EXPECT_EQ(Motto()->text(), "Come and try");
    EXPECT_EQ(TextIn(Pinned(), "talk"), "Come and try") << "a short motto fits its row whole";
    EXPECT_FALSE(Part(Pinned(), "more")->active());
    Screenshot("ArenaOwnCard");

    // Forty characters are the most: the player is told at once, and ending the edit sends the line.
    const std::string longest = "Stand your ground and the arena is yours";
    ASSERT_EQ(longest.size(), 40u);
    // The steps of EditMotto are written out here because the tip about the length must be seen
    // before the edit ends and the motto is sent.
    Motto()->BeginEditing();
    Motto()->SetText(longest);
    EXPECT_THAT(Tips(), Contains("Your motto is at its longest."));
    Motto()->EndEditing();
    Step(2);
    Settle();
    EXPECT_THAT(gate.CallsOf(IArenaServer::SetArenaRankingTalk), ElementsAre(std::tuple{longest}));
    EXPECT_THAT(Tips(), Contains("Your motto was saved."));
    EXPECT_EQ(Logic()->myTalkContent, longest);
    // The row shows the first 22 characters, up to the space after "and", and one more space; the
    // "more" mark then tells that the motto goes on.
    EXPECT_EQ(TextIn(Pinned(), "talk"), "Stand your ground and  ");
    EXPECT_TRUE(Part(Pinned(), "more")->active());

    // The refused motto is still sent, hence two requests. Field, logic and pinned row must all be
    // back at the former line afterwards; "Short" would fit the row whole, so a leftover of it
    // would show.
    answers->talkAccepted = false;
    EditMotto("Short");
    EXPECT_EQ(gate.CountOf(IArenaServer::SetArenaRankingTalk), 2);
    EXPECT_THAT(Tips(), Contains("Your motto could not be saved."));
    EXPECT_EQ(Motto()->text(), longest);
    EXPECT_EQ(Logic()->myTalkContent, longest);
    EXPECT_EQ(TextIn(Pinned(), "talk"), "Stand your ground and  ");
}

TEST_F(ArenaPanelsTest, WithoutAMottoTheOwnCardHintsAtItAndLeavingTheFieldSendsNothing) {
    // The motto is held in two places, the player's extra data and the ranking entry at 12. Both
    // are emptied before the game is entered, so the panel never receives the old line.
    answers->extra->talkContent = "";
    answers->At(12).talkContent = "";
    OpenRanking();
    Tap("ArenaMainUI/mine/Look");
    Step(10);
    ASSERT_TRUE(IsShown("ArenaMainUI/cardTalk"));
    const Ref<InputField> field = Motto();
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(field->placeholder);
    EXPECT_TRUE(field->placeholder->activeInTree());
    EXPECT_EQ(field->placeholder->Get<Label>()->text(), ClientText(758));
    // Begins and ends an edit without setting a text: an unchanged empty motto must not lead to a
    // request.
    field->BeginEditing();
    field->EndEditing();
    Step(2);
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::SetArenaRankingTalk), 0);
    EXPECT_EQ(field->text(), "");
    Screenshot("ArenaOwnCardNoMotto");
}

TEST_F(ArenaPanelsTest, ARobotsCardShowsItsEntrysValueAndItsIconSaysItIsARobot) {
    OpenRanking();
    const Ref<ArenaRankingItemUI> robot = RowOf(3);
    ASSERT_TRUE(robot && robot->PlayerMsg.isAI);
    // Another player's card is opened first, so that a head is already in place. If the robot's
    // were merely added, the count of children below would be 2.
    RowOf(4)->LookTeam();
    Step(10);
    Settle();
    robot->LookTeam();
    Step(10);
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::GetPlayerArenaTeam), 2);
    EXPECT_EQ(NodeAt("ArenaMainUI/cardHead")->children().Count(), 1) << "the robot's head in place of the player's";
    EXPECT_EQ(TextOf("ArenaMainUI/cardValue"), std::to_string(robot->PlayerMsg.battleValue));
    EXPECT_FALSE(IsShown("ArenaMainUI/cardTalk")) << "only the own motto is shown";
    Tap("ArenaMainUI/cardHead");
    EXPECT_THAT(Tips(), Contains("This is a robot. It cannot be liked or visited."));
    Screenshot("ArenaRobotCard");
}

TEST_F(ArenaPanelsTest, APlayerWithoutATeamAnswerShowsTheEntrysValueAndTheRest) {
    OpenRanking();
    // Replaces the answer before the card is opened: the request succeeds with an empty list of
    // heroes.
    gate.On(IArenaServer::GetPlayerArenaTeam, [](Guid) { return List<Ref<hero::HeroBattleDataExt>>(); });
    const Ref<ArenaRankingItemUI> player = RowOf(4);
    ASSERT_TRUE(player && !player->PlayerMsg.isAI);
    // An entry worth 0 would look the same as the sum over no heroes, and the check of the card's
    // value would prove nothing.
    ASSERT_GT(player->PlayerMsg.battleValue, 0);
    player->LookTeam();
    Step(10);
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::GetPlayerArenaTeam), 1);
    EXPECT_EQ(TextOf("ArenaMainUI/cardValue"), std::to_string(player->PlayerMsg.battleValue)) << "not the empty sum 0";
    EXPECT_EQ(TextOf("ArenaMainUI/cardRank"), "4");
    EXPECT_EQ(TextOf("ArenaMainUI/cardToday"), std::to_string(player->PlayerMsg.likeCount_today));
    EXPECT_EQ(TextOf("ArenaMainUI/cardSum"), std::to_string(player->PlayerMsg.likeCount_Sum));
}

// The records start empty; then the player beats 3 and loses to 7, holds against 14, and loses the place to the one
// below.
TEST_F(ArenaPanelsTest, RecordsListTheNewestFirstWithTheirMarksArrowsAndReplays) {
    OpenArena();
    Tap("ArenaMainUI/Records");
    Step(20);
    EXPECT_TRUE(IsShown("ArenaMainUI/noRecords"));
    EXPECT_TRUE(NodeAt("ArenaMainUI/recordRows")->GetAllBelow<BattleRecoordItemUI>().IsEmpty());
    // The panel is closed because it asks for its records as it opens; the later tap then brings
    // the new ones.
    Tap("ArenaMainUI/records/Close");
    Step(10);

    // Names are taken before the fights, as a win moves players: once the player has beaten 3,
    // that place is the player's own.
    const std::string won = answers->At(3).info->name.str(), lost = answers->At(7).info->name.str();
    // A second apart, as the panel orders them by their time.
    ASSERT_TRUE(Fought(3)->isChallengeSuccess);
    StepSeconds(1);
    ASSERT_FALSE(Fought(7)->isChallengeSuccess);
    StepSeconds(1);
    // Read before the overtaking for the same reason. The player stands at 3 by now, and the
    // overtaking puts the one from 5 there and the player at 5.
    const std::string held = answers->At(14).info->name.str(), passed = answers->At(5).info->name.str();
    ASSERT_TRUE(answers->Held(14));
    StepSeconds(1);
    ASSERT_TRUE(answers->Overtake(5, 3));
    Tap("ArenaMainUI/Records");
    Step(20);
    EXPECT_FALSE(IsShown("ArenaMainUI/noRecords"));
    const List<Ref<BattleRecoordItemUI>> rows = NodeAt("ArenaMainUI/recordRows")->GetAllBelow<BattleRecoordItemUI>();
    ASSERT_EQ(rows.Count(), 4);
    // In the panel's order, the latest event first. A change of 0 has no arrow, and a replay is
    // offered for the player's own attacks but not for the defences.
    const struct {
        std::string name;
        const char *kind, *result, *arrow, *change;
        bool replay;
    } cases[] = {
        {passed, "shou", "jjc_shibai", "jjc_down", "2", false}, // a defence lost, from 3 to 5
        {held, "shou", "jjc_shnegli", nullptr, "0", false},     // a defence held
        {lost, "gong", "jjc_shibai", nullptr, "0", true},       // a lost attack
        {won, "gong", "jjc_shnegli", "jjc_up", "9", true},      // a won attack, from 12 to 3
    };
    for (int index = 0; index < 4; ++index) {
        const auto& expected = cases[index];
        SCOPED_TRACE(expected.name);
        const Ref<BattleRecoordItemUI>& row = rows[index];
        EXPECT_EQ(TextIn(row, "name"), expected.name);
        EXPECT_THAT(PictureIn(row, "kind"), EndsWith(expected.kind));
        EXPECT_THAT(PictureIn(row, "result"), EndsWith(expected.result));
        EXPECT_EQ(Part(row, "arrow")->active(), expected.arrow != nullptr);
        if (expected.arrow)
            EXPECT_THAT(PictureIn(row, "arrow"), EndsWith(expected.arrow));
        EXPECT_EQ(TextIn(row, "change"), expected.change);
        EXPECT_EQ(Part(row, "Replay")->active(), expected.replay);
        EXPECT_EQ(Part(row, "noReplay")->active(), !expected.replay);
    }
    EXPECT_EQ(Logic()->Ranking(), 5) << "the push of the lost place";
    Screenshot("ArenaRecordRows");
}

TEST_F(ArenaPanelsTest, AReplayEndsStraightBackInTheArenaWithTheRecordsOpen) {
    OpenArena();
    // Fought on the server's side without the battle windows, which leaves exactly one record to
    // replay.
    ASSERT_TRUE(Fought(3));
    Tap("ArenaMainUI/Records");
    Step(20);
    const Ref<BattleRecoordItemUI> won = NodeAt("ArenaMainUI/recordRows")->GetAllBelow<BattleRecoordItemUI>()[0];
    // Kept before the replay starts, since the window that holds the row closes for it.
    const Guid replayed = won->recordGuid;
    won->ViewBattle();
    Settle();
    EXPECT_THAT(gate.CallsOf(IArenaServer::ViewBattle), ElementsAre(std::tuple{replayed}));
    // The window must be seen closed first. It is still open with its records when the replay is
    // asked for, so the condition below would otherwise hold at once, before any fight.
    StepUntil([] { return !IsOpen(ArenaMainName); });
    bool resultShown = false;
    const auto backInTheRecords = [&] {
        // Remembers a result window from any earlier poll, so one that has closed again by the
        // time the arena is back still fails the test.
        resultShown = resultShown || IsOpen("RewardUI") || IsOpen(ArenaFightVictoryName);
        return IsOpen(ArenaMainName) && IsShown("ArenaMainUI/records");
    };
    StepThroughFight(backInTheRecords);
    EXPECT_FALSE(resultShown);
    Step(20);
    // Watching a replay adds no record of its own.
    EXPECT_EQ(NodeAt("ArenaMainUI/recordRows")->GetAllBelow<BattleRecoordItemUI>().Count(), 1);
    EXPECT_EQ(gate.CountOf(IArenaServer::GetBattleRecordDatas), 2) << "the panel asks again as it opens";
}

} // namespace
} // namespace game::arena
