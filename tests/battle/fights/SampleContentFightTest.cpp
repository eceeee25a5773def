// The sample content as it fights: every stage against the monsters that its preview shows, and every hero with the
// skills of its own row.

#include "base/Format.h"
#include "battle/team/api/ITeamLogic.h"
#include "records/hero/DBHero.h"
#include "standin/battle/BattleAnswers.h"
#include "tests/battle/fights/FightTest.h"

namespace game {
namespace {

class SampleContentFightTest : public FightTest {
protected:
    Ref<standin::BattleAnswers> Battles() { return server.Get<standin::BattleAnswers>(); }
    /// Whether one of the stage's groups names a random slot, a negative monster.
    bool HasRandomSlot(int stage) {
        const standin::SampleTable& stages = server.Table("stage");
        const standin::SampleTable& groups = server.Table("npcgroup");
        for (int group = 1; stages.HasColumn(Format("NpcGroupID{0}", group)); ++group) {
            const int id = stages.Int(stage, Format("NpcGroupID{0}", group));
            for (int wave = 1; groups.HasRow(id) && groups.HasColumn(Format("NpcID{0}_1", wave)); ++wave)
                for (int slot = 1; slot <= 9; ++slot)
                    if (groups.Int(id, Format("NpcID{0}_{1}", wave, slot)) < 0)
                        return true;
        }
        return false;
    }
};

TEST_F(SampleContentFightTest, EveryStageFightsTheMonstersThatItsPreviewShows) {
    EnterGame();
    const standin::PlayerTeam team = Battles()->Team(team::TeamMapType::MainLine);
    ASSERT_EQ(team.refusal, standin::TeamRefusal::None);
    const List<int> stages = server.Table("stage").ids();
    ASSERT_FALSE(stages.IsEmpty());
    int fought = 0;
    for (const int stage : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // The ground of the fights against heroes has no monsters, and a random slot is drawn anew for each fight.
        if (Battles()->StageWaves(stage, 1).IsEmpty() || HasRandomSlot(stage))
            continue;
        ++fought;
        const standin::StageFight fight = Battles()->FightStage(team, stage, battle::PlaceSceneType::Main);
        ASSERT_TRUE(fight.record);
        ExpectTeamAgainstStageMonsters(*fight.record, stage);
    }
    EXPECT_GT(fought, 10);
    log.TakeWarnings();
}

// The main line's team has one fetter pair: 1006 in place 4 behind 1001.
TEST_F(SampleContentFightTest, HeroesFightWithTheFetterSkillsThatTheClientsTeamCounts) {
    EnterGame();
    const standin::PlayerTeam team = Battles()->Team(team::TeamMapType::MainLine);
    ASSERT_EQ(team.refusal, standin::TeamRefusal::None);
    const auto teams = FindPlayerLogic<team::ITeamLogic>();
    ASSERT_TRUE(teams);
    const team::HeroBattleDataExts& counted = teams->GetTeam(team::TeamMapType::MainLine)->GetHeroBattleDataExts();
    bool fetterSeen = false;
    for (const standin::FighterSetup& fighter : team.fighters) {
        SCOPED_TRACE("place " + std::to_string(fighter.slot));
        ASSERT_TRUE(counted.HasIndex(fighter.slot - 1) && counted[fighter.slot - 1]);
        const Dict<int, int>& skills = counted[fighter.slot - 1]->skills;
        EXPECT_EQ(fighter.passiveSkills.Count(), skills.Count());
        for (const auto& [skill, level] : skills)
            EXPECT_EQ(fighter.passiveSkills.Get(skill), level) << "skill " << skill;
        fetterSeen = fetterSeen || fighter.slot == 4;
    }
    EXPECT_TRUE(fetterSeen);
}

TEST_F(SampleContentFightTest, EverySampleHeroAttacksOnlyWithTheSkillsOfItsOwnRow) {
    const standin::SampleTable& rows = server.Table("hero");
    const List<int> cards = rows.ids();
    const auto heroes = server.Get<standin::HeroAnswers>();
    for (const int card : cards)
        if (!heroes->Find(card))
            heroes->Own(card, 30, 3, 3);
    EnterGame();
    // Teams of four from the whole roster, each against the same four as another player's, so that both camps hold
    // every hero and the fight lasts.
    std::map<int, int> attacks;
    for (int first = 0; first < cards.Count(); first += 4) {
        standin::FightSetup setup;
        setup.stageID = 1;
        setup.sceneType = battle::PlaceSceneType::JJC;
        for (int i = first; i < std::min(first + 4, cards.Count()); ++i) {
            const int slot = i - first + 1;
            setup.team.Add(Battles()->Fighter(*heroes->Find(cards[i]), slot));
            setup.opponents.Add(Battles()->Fighter(*heroes->Find(cards[i]), slot));
        }
        const Ref<battle::PlaceFightData> record = Battles()->Fight(setup);
        ASSERT_TRUE(record);
        std::map<std::pair<int, int>, int> placed; // camp and slot to card
        for (const auto& role : record->roles)
            placed[{role->camp, role->id}] = role->cardId;
        for (const auto& [half, moves] : record->fightDatas) {
            // The field as it stood before this half-round: the fallen make room, and the others move up.
            if (const auto* before = record->roleDatas.Find(half - 1)) {
                placed.clear();
                for (const auto& entry : *before)
                    placed[{entry->camp, entry->id}] = entry->startCardId;
            }
            for (const auto& attack : moves) {
                const int attacker = placed.at({attack->attackCamp, attack->attackId});
                const int skill = attack->skillData->skillID;
                EXPECT_TRUE(skill == rows.Int(attacker, "norskill") || skill == rows.Int(attacker, "speskill") ||
                            skill == rows.Int(attacker, "comboskill"))
                    << "hero " << attacker << " used skill " << skill << " in half-round " << half;
                ++attacks[attacker];
            }
        }
    }
    for (const int card : cards)
        EXPECT_GT(attacks[card], 0) << "hero " << card << " never attacked";
}

} // namespace
} // namespace game
