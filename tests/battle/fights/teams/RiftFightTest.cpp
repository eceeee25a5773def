// The rift's seat challenges, fought by the stand-in from the rift team and the seat's holder or the room's monsters.

#include "battle/team/api/Windows.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/api/Windows.h"
#include "records/friends/FriendData.h"
#include "records/rift/Remote.h"
#include "records/team/Remote.h"
#include "standin/friends/FriendAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/rift/RiftAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tests/battle/fights/teams/FightTest.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessgeBoxRequest.h"

namespace game::rift {
namespace {

using battle::FightResult;
using testing::Contains;

constexpr int SmallRoom = 1; // of kind 1, Corvin on seat 1
constexpr int HeldSeat = 1;
constexpr int EmptySeat = 3;
constexpr int DropReward = 3703;

class RiftFightTest : public FightTest {
protected:
    static Ref<ShiKongLieXiLogic> Logic() { return ShiKongLieXiLogic::singleton(); }
    Guid Room(int index) const { return answers->maps.Get(1)[index]; }
    void EnterRoom() {
        EnterGame();
        StepSeconds(2); // the calendar starts its periods with its first tick
        Logic()->EnterShiKongLieXi([] {});
        StepUntil([] { return IsOpen(ShiKongLieXiName); });
        // An open window gets a few more steps before the tap, and the room likewise before the
        // test goes on.
        Step(10);
        Tap(Format("ShiKongLieXiUI/room{0}", SmallRoom));
        StepUntil([] { return IsOpen(ShiKongLieXiRoomName); });
        Step(10);
    }
    const standin::RiftAnswers::Holder& Holder() const {
        return *answers->rooms.Find(Room(SmallRoom))->seats[HeldSeat];
    }
    void ChallengeHeld() {
        // The challenge names the holder it is aimed at; for an empty seat the test below passes
        // an empty GUID and false instead.
        Logic()->Challenge(1, Room(SmallRoom), HeldSeat, Holder().player->guid, true);
        Settle();
    }

    // Initialised after the base class, whose server it reads, and anew for each test, as gtest
    // builds a fixture object per test.
    const Ref<standin::RiftAnswers> answers = server.Get<standin::RiftAnswers>();
};

TEST_F(RiftFightTest, AHeldSeatIsFoughtByTheRiftTeamAgainstItsHoldersHeroesAndItsDropArrives) {
    EnterRoom();
    // Copied before the challenge, because Holder() shows the winner's heroes afterwards.
    std::map<int, int> holder;
    for (int place = 0; place < Holder().heroes.Count(); ++place)
        holder[place + 1] = Holder().heroes[place]->dbHero->cardId;
    const List<Reward> drop = server.Get<standin::RewardAnswers>()->RewardsOf(DropReward);
    ASSERT_FALSE(drop.IsEmpty());
    // Added sums the counts per currency or item, so a drop that names one twice is still expected
    // right: 100 held with rewards of 20 and 30 makes 150.
    const Holding before = Holdings(drop);
    ChallengeHeld();
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sceneType, battle::PlaceSceneType::SKLX);
    EXPECT_EQ(Cards(*record, 1), TeamCards(team::TeamMapType::ShiKongLieXi));
    EXPECT_EQ(Cards(*record, 2), holder);
    EXPECT_EQ(record->winCamp, FightResult::Victory);
    EXPECT_EQ(Holdings(drop), Added(before, drop));
    EXPECT_TRUE(TableMgr::singleton()->_Stage->GetItemByID(record->stageID)) << "the fight has its own ground";
    // The seat is held by the heroes who took it.
    std::map<int, int> holding;
    // The index is worked out before the map inserts the entry, so the first hero gets 1, the next
    // 2.
    for (const auto& hero : Holder().heroes)
        holding[static_cast<int>(holding.size()) + 1] = hero->dbHero->cardId;
    // The seat lists its heroes without gaps, while the team may have some. Renumbering closes
    // them: slots 1 and 3 become 1 and 2.
    std::map<int, int> team;
    for (const auto& [slot, card] : TeamCards(team::TeamMapType::ShiKongLieXi))
        team[static_cast<int>(team.size()) + 1] = card;
    EXPECT_EQ(holding, team);
    EXPECT_EQ(Logic()->dbData->rewardItem->heroBattleData->dbHero->cardId, team[1]);
    StepIntoFight();
    StepSeconds(4.5);
    Screenshot("RiftFight");
}

TEST_F(RiftFightTest, AnEmptySeatIsFoughtAgainstTheRoomsMonsters) {
    EnterRoom();
    Logic()->Challenge(1, Room(SmallRoom), EmptySeat, Guid(), false);
    Settle();
    ASSERT_TRUE(Received());
    EXPECT_EQ(Cards(*Received(), 1), TeamCards(team::TeamMapType::ShiKongLieXi));
    std::map<int, int> monsters;
    const standin::SampleTable& kinds = server.Table("fracture");
    // The columns run from Monster01 to Monster05. One without a card takes up no slot, so the
    // monsters behind it move up: a card, 0 and another card give slots 1 and 2.
    for (int column = 1; column <= 5; ++column)
        if (const int card = kinds.Int(1, Format("Monster{0:D2}", column)); card > 0)
            monsters[static_cast<int>(monsters.size()) + 1] = card;
    // WaveCards gives an empty map for a missing wave, so with no monsters expected the comparison
    // below would pass without any having fought.
    ASSERT_FALSE(monsters.empty());
    EXPECT_EQ(WaveCards(*Received(), 0), monsters);
    EXPECT_EQ(Received()->winCamp, FightResult::Victory);
}

TEST_F(RiftFightTest, AnAgreedHelperFightsTheHeldSeatWithTheHeroesThePreviewShows) {
    // A friend whose own team outmatches the seat's holder, so that the help takes the seat.
    const Ref<PlayerInfo> strong = server.Get<standin::OtherPlayers>()->Named(
        "Quill", {.level = 60, .display = 1003, .heroes = {.count = 5, .level = 60, .star = 6, .quality = 5}});
    // The friend is stored before the game is entered. The entry is filled in after it was added,
    // through the reference that Add returns.
    const auto befriended = server.Get<standin::FriendAnswers>()->state->friendList.Add(New<friends::FriendNetData>());
    befriended->guid = strong->guid;
    befriended->appID = strong->app_id;
    const ObjectNetGuid helper = strong->netID();
    EnterRoom();
    // The agreement is pushed to a client already in the room; the seat is tapped only once the
    // tip shows that it arrived.
    answers->PushAgreed(helper);
    StepUntil([] { return !Tips().empty(); }); // the helper announced
    Settle();
    Tap(Format("ShiKongLieXiRoomUI/heads/seat{0}", HeldSeat));
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    std::map<int, int> attackers;
    // The expected heroes come from the window itself, with empty places skipped but keeping their
    // slot numbers.
    const auto preview = UIMgr::singleton()->FindView<team::PreviewWarUI>(team::BattlePreviewName)->previewLogic();
    for (int place = 0; place < preview->attackerTeamData.Count(); ++place)
        if (const auto& hero = preview->attackerTeamData[place])
            attackers[place + 1] = hero->dbHero->cardId;
    ASSERT_FALSE(attackers.empty());
    // With equal teams the check of camp 1 below could not tell the helper's heroes from the
    // player's own.
    ASSERT_NE(attackers, TeamCards(team::TeamMapType::ShiKongLieXi)) << "a fixture where the two teams differ";
    // Read before the fight is started, since PreviewEnemies returns an empty map when the window
    // is not open.
    const std::map<int, int> defenders = PreviewEnemies();
    Tap("PreviewWarUI/FightBtn");
    // Waiting for a record works because this is the test's first fight; an earlier record would
    // end the wait at once.
    StepUntil([] { return Received() != nullptr; });
    EXPECT_EQ(Cards(*Received(), 1), attackers);
    EXPECT_EQ(Cards(*Received(), 2), defenders);
    EXPECT_EQ(Received()->winCamp, FightResult::Victory);
    EXPECT_TRUE(Logic()->dbData->helpData->helpMePly.guid.IsEmpty()) << "a won challenge uses the help up";
    EXPECT_TRUE(answers->db->helpData->helpMePly.guid.IsEmpty());
    StepIntoFight();
    StepSeconds(4.5);
    Screenshot("RiftHelpedFight");
}

TEST_F(RiftFightTest, AHelperWhoNeverAgreedIsRefusedWithoutAFight) {
    EnterRoom();
    Logic()->dbData->helpData->helpMePly = ObjectNetGuid::make(2, Guid::NewGuid());
    ChallengeHeld();
    EXPECT_FALSE(Received()) << "no fight is replayed";
    EXPECT_THAT(Tips(), Contains("The challenge failed."));
    EXPECT_EQ(Logic()->dbData->rewardItem->roomGuid, Guid()) << "the seat is not taken";
}

TEST_F(RiftFightTest, ALoneFreshHeroLosesTheSeatAndATeamWithAHeroNotOwnedOrNobodyIsRefused) {
    // The teams are functions because the table is built before the game is entered; HeroGuid is
    // asked only when its case runs.
    const std::vector<std::tuple<std::string, std::function<List<Guid>()>, std::string>> cases{
        {"a lone hero of level 1", [this] { return List<Guid>{HeroGuid(1005)}; }, "You lost the fight for the seat."},
        {"a hero not owned", [] { return List<Guid>{Guid::NewGuid()}; }, "Set up your rift team first."},
        {"no hero at all", [] { return List<Guid>{}; }, "Set up your rift team first."},
    };
    EnterRoom();
    // The cases can share one game because none of them may take the seat or leave a record: the
    // next one again meets the same holder and a null Received().
    for (const auto& [name, team, tip] : cases) {
        SCOPED_TRACE(name);
        SetTeam(team::TeamMapType::ShiKongLieXi, team());
        ChallengeHeld();
        // A lost seat fight brings the client no record either, unlike a lost guild boss fight, so
        // the tip is what tells a defeat from a refused team.
        EXPECT_FALSE(Received()) << "no fight is replayed";
        EXPECT_THAT(Tips(), Contains(tip));
        EXPECT_EQ(Logic()->dbData->rewardItem->roomGuid, Guid()) << "the seat is not taken";
        StepSeconds(5);
    }
}

TEST_F(RiftFightTest, AHeldSeatLostFromItsPreBattleWindowSaysSoThere) {
    EnterRoom();
    SetTeam(team::TeamMapType::ShiKongLieXi, {HeroGuid(1005)});
    gate.Push(team::ITeamClient::ResetTeam, team::TeamMapType::ShiKongLieXi,
              StoredTeam(team::TeamMapType::ShiKongLieXi)->TeamHero);
    Tap(Format("ShiKongLieXiRoomUI/heads/seat{0}", HeldSeat));
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    Tap("PreviewWarUI/FightBtn");
    Settle();
    // The box comes up because the team has one hero only; it has to be this one before Cancel is
    // tapped, as the tap answers whichever box is open.
    ASSERT_EQ(MessageBoxMgr::singleton()->GetCurMessageBox()->GetResID(), 211) << "room for more heroes";
    Tap("MessageBox/Cancel"); // fight as the team stands
    StepUntil([] { return !Tips().empty(); });
    EXPECT_EQ(answers->lastFight->winCamp, FightResult::Defeat);
    EXPECT_THAT(Tips(), Contains("You lost the fight for the seat."));
    EXPECT_FALSE(IsOpen(ShiKongLieXiRoomName));
    EXPECT_TRUE(IsOpen(team::BattlePreviewName)) << "the player may change the team and try again";
}

} // namespace
} // namespace game::rift
