#include "battle/rules/fighter/NewSkillData.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "battle/stage/api/RoleEditorAction.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/ModelSpeakData.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "battle/stage/overlay/BindTransformUI.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/skill/SkillData.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tests/battle/replay/ReplayTest.h"
#include "tests/engine/shots/Shot.h"

namespace game::replay {
namespace {

// Brann's model stands in its aura and, in "win", plays a slash at frame 10; the aura is not shown in "win".
constexpr int Aura = 5, Slash = 1;

/// The replay's own models, as the battle scene builds them.
class FighterModelTest : public ReplayTest {
protected:
    static int Looks(int row, const Ref<stage::Role>& on) {
        int count = 0;
        for (const Ref<stage::EffectController>& effect : stage::EffectManager::singleton()->Running())
            count += effect->tmpID == row && effect->owner.Lock() == on;
        return count;
    }
    static std::string PlateOf(const Ref<stage::Role>& role) {
        for (const Ref<stage::RoleUpUI>& plate :
             stage::PlaceFightUI::singleton()->TagLayer()->GetAllBelow<stage::RoleUpUI>(Search::All))
            if (plate->bindTrans == role->node())
                return plate->node()->active() ? "shown" : plate->nameText->text();
        return "";
    }
};

TEST_F(FighterModelTest, AReplayedFighterPlaysWhatItsModelBindsToItsActions) {
    const auto record = Record(FightResult::Victory);
    record->roles.Add(Fighter(1, 1, Brann));
    record->roles.Add(Fighter(1, 2, Isolt));
    record->fightDatas.Add(0, {});
    Enter(record);
    const Ref<stage::Role> brann = At(1)->model;
    ASSERT_TRUE(brann->editorAction->actionDatas.ContainsKey("win"));
    EXPECT_EQ(Looks(Aura, brann), 1);
    PastOpening();
    EXPECT_EQ(Looks(Aura, brann), 1); // his entrance keeps it
    SaveShot("BrannInHisAura");

    StepUntil([] { return !field()->aiDoing(); });
    StepUntil([&] { return Looks(Slash, brann) == 1; });
    EXPECT_EQ(brann->ActionName(), "win");
    EXPECT_EQ(Looks(Aura, brann), 0);
    SaveShot("BrannsWinSlash");
    log.TakeWarnings();
}

TEST_F(FighterModelTest, EachFighterHasItsRowsNameAndAHiddenPlateOfItsCardAndSkills) {
    const auto record = Record(FightResult::Victory);
    record->roles.Add(Fighter(1, 1, Brann));
    const auto wave = New<battle::FightMonsterData>();
    wave->monsters.Add(Fighter(2, 2, MossWolf));
    record->monsters.Add(wave);
    record->fightDatas.Add(0, {});
    Enter(record);
    for (const auto& [key, card, name] : {std::tuple{1, Brann, "Brann"}, {11, MossWolf, "Moss Wolf"}}) {
        const Ref<PlaceRoleAIData> fighter = At(key);
        EXPECT_EQ(fighter->model->roleName, name) << key;
        std::string plate = std::to_string(card) + ":" + name;
        for (const Ref<battle::NewSkillData>& skill : fighter->RoleSkill()->skills)
            plate += "\n" + std::to_string(skill->baseData->m_ID);
        EXPECT_EQ(PlateOf(fighter->model), plate) << key;
    }
    stage::PlaceFightUI::singleton()->SetUpVisible();
    EXPECT_EQ(PlateOf(At(1)->model), "shown");
}

/// A boar as the role manager and the field make one, its row given first: its model, its shader stack and its first
/// clips and speech. In the battle scene the model is attached at once and the calls after it do the work; in any
/// other scene it arrives later, and its attaching does both.
class ModelSetUpTest : public FighterModelTest {
protected:
    Ref<stage::MonsterRole> Boar(int row = TheOldBoar) {
        const Ref<stage::MonsterRole> boar = Node::Create("TheOldBoar")->Add<stage::MonsterRole>();
        boar->modelId = "TheOldBoar";
        boar->SetMonsterItem(MonsterTable::singleton()->GetItemByID(row));
        boar->LoadAsync(boar->modelId);
        return boar;
    }
    static int SpeechLines(const Ref<stage::Role>& role) {
        int lines = 0;
        for (const auto& [type, items] : role->modelSpeakData->modelSpeakItems)
            lines += items.Count();
        return lines;
    }
    static bool Dark(const Ref<stage::Role>& role) {
        return role->roleShaders && role->roleShaders->m_shaders.Exists([](const Ref<stage::ShaderData>& shader) {
            return shader->m_type == stage::ShaderType::Dark;
        });
    }
};

TEST_F(ModelSetUpTest, InTheBattleSceneTheCallsAfterTheLoadSetTheModelUpAndFinishItOnceEach) {
    Enter(Duel());
    const Ref<stage::MonsterRole> boar = Boar();
    ASSERT_TRUE(boar->animation) << "attached at once";
    EXPECT_FALSE(boar->roleShaders) << "attaching leaves the setting up to the call after it";
    EXPECT_EQ(SpeechLines(boar), 0);
    boar->SetDataOver();
    const Ref<stage::RoleShaders> stack = boar->roleShaders;
    ASSERT_TRUE(stack);
    boar->Create();
    EXPECT_EQ(boar->roleShaders, stack);
    EXPECT_EQ(SpeechLines(boar), 2) << "its row's two lines, once";
    EXPECT_TRUE(boar->GetAnimationClip("born_up"));
    boar->node()->DestroyNow();
}

TEST_F(ModelSetUpTest, ElsewhereTheCallsBeforeTheModelArrivesDoNothingAndItsAttachingDoesBoth) {
    EnterGame();
    ASSERT_NE(Engine::Current().sceneName(), "BattleScene");
    const Ref<stage::MonsterRole> boar = Boar();
    boar->SetDataOver();
    boar->Create();
    EXPECT_FALSE(boar->animation);
    EXPECT_FALSE(boar->roleShaders);
    EXPECT_EQ(SpeechLines(boar), 0);
    StepUntil([&] { return static_cast<bool>(boar->animation); });
    EXPECT_TRUE(boar->roleShaders);
    EXPECT_EQ(SpeechLines(boar), 2) << "its row's two lines, once";
    EXPECT_TRUE(boar->GetAnimationClip("born_up"));
    boar->node()->DestroyNow();
}

/// A monster whose row darkens it is darkened by its entrance's setting up when its shader stack is there, as in the
/// battle scene; one still loading elsewhere has none yet, and is not darkened.
TEST_F(ModelSetUpTest, AMonsterIsDarkenedOnlyWhenItHasItsShaderStackAtItsEntrance) {
    constexpr int CairnGuard = 2003; // whose row darkens it
    EnterGame();
    const Ref<stage::MonsterRole> loading = Boar(CairnGuard);
    loading->InitShowTime();
    StepUntil([&] { return static_cast<bool>(loading->animation); });
    ASSERT_TRUE(loading->roleShaders);
    EXPECT_FALSE(Dark(loading));
    loading->node()->DestroyNow();

    Enter(Duel());
    const Ref<stage::MonsterRole> loaded = Boar(CairnGuard);
    loaded->SetDataOver();
    loaded->InitShowTime();
    EXPECT_TRUE(Dark(loaded));
    loaded->node()->DestroyNow();
}

TEST_F(FighterModelTest, AFighterWhoseModelCannotBeBuiltIsNotEntered) {
    Enter(Duel());
    stage::RoleManager::singleton()->ClearSingleton();
    const auto impact = New<battle::ImpactSummon>();
    impact->m_SType = 1;
    impact->m_NpcID = MossWolf;
    EXPECT_EQ(field()->SummonRole(At(10), impact, 2), 0);
    log.ExpectError("CreatMonster MossWolf not find!");
    Step();
    EXPECT_FALSE(field()->FindFighter(11));
    EXPECT_FALSE(field()->roles().ContainsKey(11));
    EXPECT_FALSE(rounds()->Living(2, 2));
    New<stage::RoleManager>();
}

} // namespace
} // namespace game::replay
