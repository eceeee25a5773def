/*
 * Checks how skill and buff definitions are compiled, loaded, cached, changed by key and turned
 * into texts. A test compiles JSON to bytes in a temporary folder and sets them in files->replaced
 * under the path that the store will ask for, while files->asked tells which files were really
 * read. The bytes must be set before the store is first asked for that id, because what it has
 * loaded is not read again.
 */
#include "tests/battle/rules/RulesTest.h"

#include "base/File.h"
#include "battle/rules/tables/BattleTexts.h"
#include "records/battle/skill/SkillActionData.h"
#include "records/codec/Serializer.h"
#include "tests/paths/Paths.h"
#include "tools/skills/SkillFiles.h"

#include <thread>

namespace game::battle {
namespace {

class DefinitionTest : public RulesTest {
protected:
    ~DefinitionTest() override { Directory::Remove(folder); }

    // Each call writes the same file again, so the folder holds one source and the first value is
    // its result. Single quotes become double ones, which means that a text inside the JSON cannot
    // contain an apostrophe.
    Bytes Compile(const std::string& json) {
        File::WriteText(folder + "/skill/test.json", Replace(json, "'", "\""));
        return tool::CompileSkillFiles(folder).Values().First();
    }
    // A key names a field and the GUID of the impact that has it, and its value is a short name
    // and a number. 'm_MinDamage#g1': 'A1#150' ties A1 to the damage impact below.
    Bytes KeyedSkill() {
        return Compile(
            "{'m_ID': 50, 'proKeys': {'m_MinDamage#g1': 'A1#150', 'm_DamageType#g1': 'A2#3'}, 'm_ActionList': [" +
            Action(Damage(150, "'GUID': 'g1'")) + "]}");
    }
    // Expects an impact action first in the skill, with a damage impact first in it.
    static Ref<ImpactDamage> FirstDamage(const Ref<SkillData>& skill) {
        return As<ImpactDamage>(As<ImpactActionData>(skill->m_ActionList.First())->m_ImpactList.First());
    }

    const std::string folder = Directory::CreateTemporary();
};

TEST_F(DefinitionTest, ValueKeysOfABinaryFile) {
    files->replaced.Set("Table/skill/50.txt", KeyedSkill());
    const Ref<SkillData> skill = store->GetSkill(50);
    EXPECT_EQ(skill->GetReplaceMsg("deals #A1# damage"), "deals 150 damage");
    // The part between # signs takes the number passed in, without its sign. The sum in braces
    // takes the stored values, with 0 for the unknown A9: 150 + 3 + 0 = 153.
    EXPECT_EQ(skill->GetReplaceMsg("#A1# of {A1+A2+A9}", {{"A1", "-20.5"}}), "20.5 of 153");

    // This call takes the short names, while SkillModelObj below wants the whole key that
    // FindProKey returns.
    skill->UpdateSkillModelObj({{"A1", "7"}, {"A2", "4"}});
    EXPECT_EQ(FirstDamage(skill)->m_MinDamage, 7);
    EXPECT_EQ(FirstDamage(skill)->m_DamageType, PlaceRoleDamageType::None);
    for (const char* number : {"4", "5"})
        skill->SkillModelObj({{skill->FindProKey("A2"), number}});
    EXPECT_EQ(FirstDamage(skill)->m_DamageType, PlaceRoleDamageType::Magic_D);

    // A1 is known already, so its present entry takes the 9 and no second one is made. B1 is new
    // and is added, until CheckProKey drops it because no impact has the GUID 'other'. Once the
    // damage impact is removed, the other two entries go the same way.
    skill->AddProKeys({{"x#other", "A1#9"}, {"y#other", "B1#2"}});
    EXPECT_THAT(skill->proKeys.Values(), ElementsAre("A1#9", "A2#4", "B1#2"));
    skill->CheckProKey();
    EXPECT_EQ(skill->proKeys.Count(), 2);
    EXPECT_TRUE(skill->RemoveImpactData(FirstDamage(skill)->m_ID, true));
    skill->CheckProKey();
    EXPECT_TRUE(skill->proKeys.IsEmpty());
}

// Each level adds 5 to the 100 of level 1, so level 3 has 110. Level 1 is the pooled skill itself
// and not a copy, so changing it would change the pool. Making a copy reads no file again.
TEST_F(DefinitionTest, LevelCopiesAreCachedAndLeaveThePoolAlone) {
    const Ref<SkillData> third = store->GetSkillLevelData(1, 3);
    EXPECT_EQ(FirstDamage(third)->m_AttackScale, 110);
    EXPECT_EQ(third->FindProValue("A1"), "110");
    EXPECT_EQ(store->GetSkillLevelData(1, 3), third);
    EXPECT_EQ(store->GetSkillLevelData(1, 1), store->GetSkill(1));
    EXPECT_EQ(FirstDamage(store->GetSkill(1))->m_AttackScale, 100);
    EXPECT_EQ(store->GetSkill(1)->FindProValue("A1"), "100");
    EXPECT_THAT(files->asked, ElementsAre("Table/skill/1.txt"));
}

TEST_F(DefinitionTest, MissingMisnamedAndTruncatedFiles) {
    Bytes bytes = KeyedSkill();
    files->replaced.Set("Table/skill/49.txt", bytes);
    // An id of 0 is answered without asking for a file.
    EXPECT_FALSE(store->GetSkill(0));
    EXPECT_FALSE(store->GetSkill(50));
    EXPECT_EQ(store->GetSkill(49), store->GetSkill(50));
    EXPECT_THAT(files->asked, ElementsAre("Table/skill/50.txt", "Table/skill/49.txt"));

    // Without its last five bytes the file ends in the middle of a value or list. The load gives
    // null and logs an error with the id.
    bytes.resize(bytes.size() - 5);
    files->replaced.Set("Table/skill/51.txt", bytes);
    files->replaced.Set("Table/buff/51.txt", bytes);
    EXPECT_FALSE(store->GetSkillLevelData(51, 2));
    log.ExpectError("skill load error:51,");
    EXPECT_FALSE(store->GetBuff(51));
    log.ExpectError("action load error:51,");
}

TEST_F(DefinitionTest, TheTablesHookLoadsSkillsOnTheMainThreadOnly) {
    EXPECT_EQ(TableMgr::HaveSkill(99), false);
    EXPECT_EQ(TableMgr::HaveSkill(1), true);
    files->asked.Clear();
    // Joined before the check, so the call is known to be over and to have asked for nothing. The
    // file is read in the next frame, on the main thread.
    std::thread([] { TableMgr::HaveSkill(2); }).join();
    EXPECT_THAT(files->asked, ElementsAre());
    Frame();
    EXPECT_THAT(files->asked, ElementsAre("Table/skill/2.txt"));
}

// Compiles the samples again and compares byte by byte, so a source changed without its compiled
// file fails here.
TEST_F(DefinitionTest, TheSampleFilesAreThoseOfTheirSources) {
    const auto compiled = tool::CompileSkillFiles(SourceDir() + "/tools/skills/samples");
    EXPECT_GE(compiled.Count(), 8);
    for (const auto& [path, bytes] : compiled)
        EXPECT_EQ(files->LoadBytes(path), bytes) << path << ": run `doziv-tool skills tools/skills/samples`";
}

TEST_F(DefinitionTest, TheToolRefusesWhatWouldBeLost) {
    // A field that the type does not have is an error and is not skipped in silence.
    EXPECT_ERROR(Compile("{'m_ID': 1, 'm_Cooldown': 2}"), Format);
    EXPECT_ERROR(Compile("{'m_ID': 1, 'm_ActionList': [{'class': 'BuffActionData', 'm_CastTime': 0}]}"), General);
}

TEST_F(DefinitionTest, WalksOfTheTree) {
    const Ref<SkillData> wave = store->GetSkill(2);
    SkillData::ImpactParents parents;
    wave->SetImpactParents(&parents);
    EXPECT_EQ(parents.Values(), wave->m_ActionList); // the burn's carrier is its buff, not the action in that
    EXPECT_EQ(wave->FindImpactActionData(5), parents.Keys().Last());
    EXPECT_FALSE(wave->IsFriendSkill());
    EXPECT_TRUE(store->GetSkill(3)->IsFriendSkill());

    List<int> effects;
    List<int> sounds;
    // An effect without an id is left out, while a sound of 0 is kept in the list.
    Parse<SkillActionData>(
        "{'m_Events': [{'class': 'AudioActionData'}, {'class': 'PlayerSoundActionData', 'm_PlayerSoundIds': [{}]},"
        "{'class': 'EffectActionData', 'm_EffectIds': [{}, {'m_I': 4}]}]}")
        ->GetEffectSoundIDs(effects, sounds);
    EXPECT_THAT(effects, ElementsAre(4));
    EXPECT_THAT(sounds, ElementsAre(0));
}

TEST_F(DefinitionTest, Texts) {
    const Ref<ISkillMsg> strike = BattlePublic::GetSkillMsgData(1);
    EXPECT_EQ(strike->I_tip(), "Hits one enemy for 100% of attack.");
    // Level 10 is 100 + 9 * 5 = 145. There is no level 11, and the plain tip is given for it.
    EXPECT_EQ(strike->GetLevelTip(10), "Hits one enemy for 145% of attack.");
    EXPECT_EQ(strike->GetLevelTip(11), strike->I_tip());
    EXPECT_THAT(strike->GetAllLevelTip(2, "red"), testing::HasSubstr("for 100/<color=red>105</color>/110/"));
    EXPECT_EQ(BattleTipName_s_Table::singleton()->GetKeyToString("dk"), "Resisted");

    const auto caster = Place(1, 1);
    const auto target = Place(2, 1);
    // The copy for level 2 is used, so the tip of the buff that it lays shows that level's number.
    caster->rules->AddSkill(store->GetSkillLevelData(2, 2), true, SkillLocate::ULT);
    caster->rules->UseSkill(2, SkillLocate::ULT);
    EXPECT_EQ(target->rules->GetBuffs()[0]->GetName(), "Burning");
    EXPECT_EQ(target->rules->GetBuffs()[0]->GetTip(), "Takes 22% of the caster's attack each round.");
}

} // namespace
} // namespace game::battle
