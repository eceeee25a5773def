#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/team/api/Windows.h"
#include "modes/dungeon/BossPreviewLogic.h"
#include "modes/dungeon/api/ValueRows.h"
#include "modes/dungeon/ui/boss/BossWindows.h"
#include "records/battle/record/PlaceFightData.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

namespace game::dungeon {
namespace {

/// Room 105 on the Old Mine at its last wave, held by the player's three least grown heroes alone, whose boss beats
/// them; the wave is over and its box taken, so that the boss is ready.
class BossChallengesTest : public DungeonTest {
protected:
    void Enter() {
        answers->AddSampleStartedRoom(-1, true);
        room = answers->started.Last()->netGuid.guid;
        EnterGame();
        Await(Logic()->C_FetchOffLineReward(room));
        ASSERT_EQ(Held()->wave->state, eChallengeState::ChallengeBoss);
    }
    Ref<ChallengeRoomData> Held() const { return Logic()->challengeRoomsSet->GetChallengeRoomByID(room); }
    /// The server's answer to a challenge of the room's boss, sent as the boss window sends it.
    Ref<BossFightData> Challenge() {
        return Await<Ref<BossFightData>>(Player::Me()->SendR(IDiXiaChengService::StartChallengeBoss, room));
    }
    /// Steps until the lost fight's window shows; the boss's waves outlast one wait.
    void UntilLost() {
        for (int i = 0; i < 6 && !IsOpen(DiXiaChengChallengeFailName); ++i)
            StepSeconds(20);
        ASSERT_TRUE(IsOpen(DiXiaChengChallengeFailName));
        Settle();
    }

    Guid room;
};

TEST_F(BossChallengesTest, ALostBossIsNotFoughtAgainInTheSameWaveUntilTheRefreshRowComes) {
    Enter();
    Ledger ledger(*this);
    Await(Logic()->EnterChallengeRoom(room, nullptr, false, true));
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    Logic()->bossPreview->StartFight();
    UntilLost();
    EXPECT_FALSE(Logic()->isBossBattleVictory);
    ledger.ExpectChanged();

    // The second challenge of the wave is one past what the server allows: the tip says so, nothing is fought, given
    // or spent, and the room stays at its boss. The preview, which has no way back, gives way to the lost fight's
    // window, from which the boss can still be given up.
    const auto battle = Logic()->FindPlayerLogic<replay::IBattleClientLogic>();
    const Ref<battle::PlaceFightData> fought = battle->placeFightData();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(size.x);
        backend.size = size;
        Tap("Again");
        StepUntil([] { return IsOpen(team::BattlePreviewName); });
        Settle();
        EXPECT_FALSE(IsShown("PreviewWarUI/Back"));
        Logic()->bossPreview->StartFight();
        StepUntil([] { return !IsOpen(team::BattlePreviewName); });
        EXPECT_THAT(Tips(), testing::Contains("The boss cannot be fought now."));
        EXPECT_TRUE(IsOpen(DiXiaChengChallengeFailName));
        EXPECT_FALSE(Logic()->curRoomInfo);
        Screenshot(size.x == 1280 ? "DiXiaChengBossRefused" : "DiXiaChengBossRefused1024");
    }
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::StartChallengeBoss), 3);
    EXPECT_EQ(battle->placeFightData(), fought);
    ledger.ExpectChanged();
    ASSERT_TRUE(Held());
    EXPECT_EQ(Held()->wave->state, eChallengeState::ChallengeBoss);
    EXPECT_EQ(Held()->wave->wave_index, 2);

    // Another row of the refresh table leaves the count; the dungeon's row starts it again, and the boss is fought.
    answers->OnRefresh(1);
    EXPECT_EQ(Challenge()->fightState, DiXiaChengBossBattleState::NotAllow);
    answers->OnRefresh(rows::BossRefreshOtherwise);
    const Ref<BossFightData> again = Challenge();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->fightState, DiXiaChengBossBattleState::Default);
    EXPECT_TRUE(again->fightData);
}

TEST_F(BossChallengesTest, TheValueTableSaysHowOftenAWavesBossIsFoughtAndAtWhichRefreshTheCountStartsAgain) {
    SetTable("value", SampleWith("value", {{rows::ChallenegeBossTimesLimit, {{"value", "2"}}},
                                           {rows::Refresh_id, {{"value", "26"}}}}));
    Enter();
    for (int i = 0; i < 2; ++i) {
        const Ref<BossFightData> fought = Challenge();
        ASSERT_TRUE(fought);
        EXPECT_EQ(fought->fightState, DiXiaChengBossBattleState::Default) << i;
        EXPECT_TRUE(fought->fightData) << i;
    }
    Ledger ledger(*this);
    const Ref<BossFightData> past = Challenge();
    ASSERT_TRUE(past);
    EXPECT_EQ(past->fightState, DiXiaChengBossBattleState::NotAllow);
    EXPECT_FALSE(past->fightData);
    ledger.ExpectChanged();

    answers->OnRefresh(rows::BossRefreshOtherwise);
    EXPECT_EQ(Challenge()->fightState, DiXiaChengBossBattleState::NotAllow);
    answers->OnRefresh(26);
    EXPECT_EQ(Challenge()->fightState, DiXiaChengBossBattleState::Default);
}

/// A room that the player created on the Old Mine, entered, with no other player in it yet.
class CreatedRoomStartTest : public DungeonTest, public testing::WithParamInterface<const char*> {};

TEST_P(CreatedRoomStartTest, StartsOnlyWithTheReadiedPlayersTheValueTableAsks) {
    const std::string players = GetParam();
    if (!players.empty())
        SetTable("value", SampleWith("value", {{rows::CreateRoomStartOnHookPlayerCountLimit, {{"value", players}}}}));
    EnterGame();
    const Ref<RoomData> created = Await<Ref<RoomData>>(Player::Me()->SendR(IDiXiaChengService::CreateRoom, 1));
    ASSERT_TRUE(created);
    ASSERT_TRUE(
        Await<Ref<EnterWatchRoomData>>(Player::Me()->SendR(IDiXiaChengService::EnterRoom, created->netGuid.guid)));
    Settle();
    Ledger ledger(*this);
    const Ref<ApplyResult> reply =
        Await<Ref<ApplyResult>>(Player::Me()->SendR(IDiXiaChengService::Applay, created->netGuid));
    ASSERT_TRUE(reply);
    const bool starts = players == "1";
    EXPECT_EQ(reply->result, starts);
    Settle();
    EXPECT_EQ(answers->started.Exists([&](const Ref<ChallengeRoomSimpleData>& each) {
        return each->netGuid.guid == created->netGuid.guid;
    }),
              starts);
    ledger.ExpectChanged(starts ? Ledger::Changes{{"DiXiaChengChallengeCount", -1}} : Ledger::Changes{});
}

// Without the row a room needs three: the owner alone is one short of the two others; with the row at 1 he is enough.
INSTANTIATE_TEST_SUITE_P(Rows, CreatedRoomStartTest, testing::Values("", "2", "1"));

} // namespace
} // namespace game::dungeon
