#pragma once

#include "heroes/grow_up/api/ZongLanTab.h"

namespace game {
class Image;
class Label;
class UGuiEffect;
class UGuiEffectData;
} // namespace game

namespace game::hero {
class ISkill;
}

namespace game::stage {
class RoleSimple;
}

namespace game::grow_up {

/// The overview proper: the hero's names, battle value, level, job, origin and the rest of its identity, the turntable
/// of the hero's model, which plays one of the hero's skill actions when tapped, and the skill icons with their tips.
/// The model stands on a stage of its own whose picture fills `modelRoot`, so that it shows above the tab's panel.
class ZonglanDetailUI final : public ZongLanTab {
public:
    static void Describe(Class<ZonglanDetailUI>& c);

    void Refresh(int resid) override;
    /// Plays the action of that skill on the model, unless one is playing; without the battle client's skill
    /// actions nothing plays.
    void PlaySkill(int skillid);

    /// The model shown on the turntable, or null.
    Ref<Node> model() const;
    /// What the stage's camera turns, with the model on it; null while the stage does not show.
    Ref<Node> turntable() const { return _turntable; }
    /// The stage whose picture shows the model, once a hero with a model was shown.
    const Ref<UGuiEffect>& modelStage() const { return roleStage; }
    bool isLoadingModel() const { return !roleSimpleTask.IsCompleted() || (modelID != 0 && !_turntable); }
    bool isPlayingAction() const { return bPlayAction; }

    /// The skills whose actions a tap plays.
    const List<int>& playSkillActions() const { return playSkillAction; }
    const List<Ref<hero::ISkill>>& skills() const { return skill; }

    Ref<Label> HeroNameText;
    Ref<Label> BattleText;
    Ref<Label> HarmText;
    Ref<Label> LevelText;
    Ref<Label> JobText;
    Ref<Label> FromNameText;
    Ref<Image> GenderNameImg;
    Ref<Label> CountryText;
    Ref<Label> RaceText;
    Ref<Label> identityTxt;
    Ref<Node> SkillContent;
    Ref<Node> modelRoot;
    Ref<Node> roleControlRect;
    Ref<Node> skillGridPosLeft;
    Ref<Node> skillGridPosRight;
    List<Ref<Node>> hideObjs;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnHideHeroInfoUI(bool) { SetHidden(true); }
    void OnShowGMUI() { SetHidden(false); }
    void SetHidden(bool hidden);
    Task<> CreateSkillGrid(Ref<hero::ISkill> skill, bool isSetLock, bool isLock, Ref<Node> parent, Ref<Node> tarRect);
    /// Shows the model of that hero on the stage, making the stage first; once the stage shows, if it does not yet.
    void ShowModel(int heroID, const std::string& modelName);
    /// The stage's camera was made again: its turntable and model with it.
    void OnStageShown();
    Task<> LoadRoleSimple(int heroID, std::string modelName);
    Task<> PlayAction(std::string name);
    void PlayRandomSkill();

    Ref<UGuiEffect> roleStage;
    Ref<UGuiEffectData> roleStageEntry;
    Ref<Node> _turntable;
    int modelID = 0;
    std::string modelPrefab;
    Task<Ref<stage::RoleSimple>> roleSimpleTask;
    Ref<Node> roleTransform;
    Ref<stage::RoleSimple> roleSimple;
    int modelLoads = 0;
    bool bPlayAction = false;
    bool isDown = false;
    List<Ref<hero::ISkill>> skill;
    List<int> playSkillAction;
};

} // namespace game::grow_up
