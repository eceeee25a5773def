// The guild boss, fought by the stand-in from the guild boss team and the waves of the boss's stage.

#include "records/guild/Remote.h"
#include "social/guild/Tables.h"
#include "social/guild/UnionClientLogic.h"
#include "standin/guild/GuildAnswers.h"
#include "tests/battle/fights/teams/FightTest.h"

namespace game::guild {
namespace {

using battle::FightResult;

constexpr int BossType = 1;
constexpr int StrongerBoss = 2;

// Each test enters as a guild member, has the client logic start a fight, and then compares the
// record the client received with the stored team, the stage's waves and the boss data of the
// client's own union. Fight returns only after the call is awaited and the game has settled, so
// Received and Boss can be read right behind it.
class GuildBossFightTest : public FightTest {
protected:
    static Ref<UnionClientLogic> Logic() { return UnionClientLogic::singleton(); }
    void Enter() {
        server.Get<standin::GuildAnswers>()->JoinAtStart("SilverOaks", EMemberPosition::Elite);
        EnterGame();
    }
    void Fight(int type = BossType) {
        Await(Logic()->C_StartFight(type));
        Settle();
    }
    // Progress is looked up by player and boss type, so a fight against one type is checked on
    // that type alone. The result is asserted before it is dereferenced.
    static Ref<UnionPersonBattleBossData> Boss(int type = BossType) {
        return Logic()->selfUnion->GetBossData(Player::Me()->baseInfo()->guid, type);
    }
};

TEST_F(GuildBossFightTest, TheTeamFightsTheBossesWavesAndItsDamageIsTheFights) {
    Enter();
    Fight();
    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sceneType, battle::PlaceSceneType::UnionPerson);
    const int stage = UnionMonster_Table::singleton()->GetItem(BossType, 1)->stage_id;
    EXPECT_EQ(record->stageID, stage);
    EXPECT_EQ(Cards(*record, 1), TeamCards(team::TeamMapType::UnionPersonBattle));
    const auto waves = Battles()->GetStageMonsters(stage, -1);
    // The counts must agree first: the loop runs over the stage's waves only and would not notice
    // an extra wave in the record.
    ASSERT_EQ(record->monsters.Count(), waves.Count());
    for (int wave = 0; wave < waves.Count(); ++wave) {
        std::map<int, int> shown;
        // An empty slot is left out but keeps its number: monsters at indices 0 and 2 are expected
        // in slots 1 and 3.
        for (int slot = 0; slot < waves[wave].Count(); ++slot)
            if (waves[wave][slot])
                shown[slot + 1] = waves[wave][slot]->m_tmpid;
        EXPECT_EQ(WaveCards(*record, wave), shown) << "wave " << wave;
    }
    EXPECT_EQ(record->winCamp, FightResult::Victory);
    ASSERT_TRUE(Boss());
    EXPECT_DOUBLE_EQ(Boss()->MaxDamage, record->GetCampAllDamage(1));
    EXPECT_EQ(Boss()->BossLevel, 2) << "a beaten boss rises a level";
    StepIntoFight();
    StepSeconds(4.5);
    Screenshot("GuildBossFight");
}

TEST_F(GuildBossFightTest, TheTeamBeatsTheStrongerBossThatALoneFreshHeroLoses) {
    Enter();
    Fight(StrongerBoss);
    ASSERT_TRUE(Received());
    EXPECT_EQ(Cards(*Received(), 1), TeamCards(team::TeamMapType::UnionPersonBattle));
    EXPECT_EQ(Received()->winCamp, FightResult::Victory);
    ASSERT_TRUE(Boss(StrongerBoss));
    EXPECT_EQ(Boss(StrongerBoss)->BossLevel, 2);
}

TEST_F(GuildBossFightTest, ALoneFreshHeroLosesTheBossAndATeamWithAHeroNotOwnedOrNobodyGetsNoFight) {
    Enter();
    // SetTeam also clears the places behind the given list, so card 1005 stands alone in slot 1.
    SetTeam(team::TeamMapType::UnionPersonBattle, {HeroGuid(1005)});
    Fight(StrongerBoss);
    ASSERT_TRUE(Received());
    EXPECT_EQ(Cards(*Received(), 1), (std::map<int, int>{{1, 1005}}));
    EXPECT_NE(Received()->winCamp, FightResult::Victory);
    ASSERT_TRUE(Boss(StrongerBoss));
    EXPECT_EQ(Boss(StrongerBoss)->BossLevel, 1);
    // Its earlier best of 50 stays when this fight did less.
    EXPECT_DOUBLE_EQ(Boss(StrongerBoss)->MaxDamage, std::max(50.0, Received()->GetCampAllDamage(1)));
    StepSeconds(1);

    // A refused start leaves the client's last record in place, so the refusals below show as this
    // same record still being there, not as null.
    const Ref<battle::PlaceFightData> lost = Received();
    for (const List<Guid>& team : {List<Guid>{Guid::NewGuid()}, List<Guid>{}}) {
        SetTeam(team::TeamMapType::UnionPersonBattle, team);
        Fight(StrongerBoss);
        EXPECT_EQ(Received(), lost) << "no new fight for a team of " << team.Count();
    }
    // One lost fight and two refusals: the refused teams were sent to the server as well, not held
    // back by the client.
    EXPECT_EQ(gate.CountOf(IUnionServer::StartPersonBattleUnionBoss), 3);
    log.TakeWarnings();
}

} // namespace
} // namespace game::guild
