// The player's heroes fight with the skills that the client's hero model gives them: those that the card unlocks by
// star, those of the worn personalities and those of the runes in the weapon reach the fighter that the stand-in
// computes, and the hero's window lists the same.

#include "base/Text.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "battle/team/Tables.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroMessageUI.h"
#include "modes/main_line/MainLineLogic.h"
#include "records/hero/DBHero.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/personality/PersonalityAnswers.h"
#include "standin/weapon/WeaponAnswers.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tests/battle/fights/FightTest.h"
#include "ui/windows/UIMgr.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game::main_line {
namespace {

constexpr int StartingLevel = 1002;
constexpr int Corvin = 1006; // star 2: its first unlocked skill waits for star 3

class HeroSkillsFightTest : public FightTest {
protected:
    HeroSkillsFightTest() { server.Get<standin::MainLineAnswers>()->bossDelay = 0; }

    Ref<battle::PlaceFightData> Fight() {
        server.Get<standin::MainLineAnswers>()->levelID = StartingLevel;
        StepSeconds(11); // past the client's cool-down
        Player::Me()->GetPlayerLogic<MainLineLogic>()->EnterFight();
        Settle();
        return Received();
    }
    static Ref<hero::IHero> Hero(int heroId) {
        return Player::Me()->GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(heroId);
    }
    static const Dict<int, int>& SkillsOf(const battle::PlaceFightData& record, int heroId) {
        for (const auto& role : record.roles)
            if (role->camp == 1 && role->cardId == heroId)
                return role->passiveSkills;
        throw Error("the record has no fighter of that hero");
    }
    /// The names of the skills beside the normal and the special one, as the hero's window lists them.
    static std::string NamesOf(int heroId, const Dict<int, int>& skills) {
        const Ref<hero_ITEM> row = HeroTable::Find(heroId);
        List<std::string> names;
        for (const auto& [id, level] : skills)
            if (id != row->norskill && id != row->speskill)
                if (const Ref<battle::ISkillMsg> msg = battle::BattlePublic::GetSkillMsgData(id))
                    names.Add(msg->I_name());
        return Join(", ", names);
    }
    std::string WindowList(int heroId) {
        Hero(heroId)->ShowHeroMessage();
        Step(3);
        const auto window = At<hero_widgets::HeroMessageUI>(hero_widgets::HeroMessageUIName);
        const std::string shown = window ? window->otherSkill->text() : "no window";
        UIMgr::singleton()->Close(hero_widgets::HeroMessageUIName);
        StepSeconds(1);
        return shown;
    }
    /// The hero fought with the skills that the client gives it, which its window listed before the fight, and in a
    /// back place with the fetter skills of its team at level 1.
    static void ExpectFoughtWithItsSkills(const battle::PlaceFightData& record, int heroId, const std::string& listed) {
        SCOPED_TRACE("hero " + std::to_string(heroId));
        const Dict<int, int>& fought = SkillsOf(record, heroId);
        const Dict<int, int> own = Hero(heroId)->GetSkills();
        Dict<int, int> ownPart;
        for (const auto& [id, level] : fought) {
            if (own.ContainsKey(id))
                ownPart.Set(id, level);
            else
                EXPECT_TRUE(team::Fetters_Table::singleton()->skillIDs.Contains(id) && level == 1) << "skill " << id;
        }
        EXPECT_EQ(ownPart, own);
        EXPECT_EQ(listed, Format("Other skills: {0}", NamesOf(heroId, own)));
    }
};

TEST_F(HeroSkillsFightTest, TheStartingTeamFightsWithTheSkillsThatItsHeroesHave) {
    // Isolt wears a personality and two runes of one type; Mira's star unlocks both of her card's skills.
    const List<int> team{1001, 1002, 1006, 1007};
    EnterGame();
    std::map<int, std::string> listed;
    for (const int heroId : team)
        listed[heroId] = WindowList(heroId);
    const Ref<battle::PlaceFightData> record = Fight();
    ASSERT_TRUE(record);
    EXPECT_FALSE(SkillsOf(*record, 1002).IsEmpty());
    EXPECT_EQ(SkillsOf(*record, 1007).Count(), 2);
    for (const int heroId : team)
        ExpectFoughtWithItsSkills(*record, heroId, listed[heroId]);
}

TEST_F(HeroSkillsFightTest, EachSourceOfSkillsThatAHeroGainsReachesItsFighter) {
    const auto heroes = server.Get<standin::HeroAnswers>();
    const auto personalities = server.Get<standin::PersonalityAnswers>();
    const auto weapons = server.Get<standin::WeaponAnswers>();
    const std::vector<std::pair<std::string, std::function<void()>>> gains{
        {"the star that unlocks the card's first skill", [&] { heroes->Find(Corvin)->dbhero->starLevel = 3; }},
        {"a personality worn",
         [&] {
             const int free = standin::PersonalityAnswers::Free;
             personalities->db->unlockedPersonaltyDic.Get(free)->equipedHeroId = Corvin;
             personalities->db->heroEquipedPersonaltyDic.GetOrAdd(Corvin).Set(1, free);
         }},
        {"two runes of one type in the weapon",
         [&] {
             weapons->Weapon(Corvin)->runeGuid.Set(0, weapons->typeTwo1->UUID);
             weapons->Weapon(Corvin)->runeGuid.Set(1, weapons->typeTwo2->UUID);
         }},
    };
    EnterGame();
    SetTeam(team::TeamMapType::MainLine, {HeroGuid(Corvin)});
    std::string listed = WindowList(Corvin);
    Ref<battle::PlaceFightData> record = Fight();
    ASSERT_TRUE(record);
    EXPECT_TRUE(SkillsOf(*record, Corvin).IsEmpty());
    ExpectFoughtWithItsSkills(*record, Corvin, listed);
    for (const auto& [gain, arrange] : gains) {
        SCOPED_TRACE(gain);
        const Dict<int, int> before = SkillsOf(*record, Corvin);
        arrange();
        Relogin();
        EnterGame();
        listed = WindowList(Corvin);
        record = Fight();
        ASSERT_TRUE(record);
        EXPECT_GT(SkillsOf(*record, Corvin).Count(), before.Count()) << "the fighter gained no skill";
        ExpectFoughtWithItsSkills(*record, Corvin, listed);
    }
}

} // namespace
} // namespace game::main_line
