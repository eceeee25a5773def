#pragma once

// The nine slot boxes of a formation as the team editors show them. A box is an outline whose collider takes the
// touches of the world, and the model of the hero who stands in the slot:
//
//     box->OnBoxClick.Add(this, [this](const Ref<BoxUI_2>& tapped) { Place(tapped->GetBoxID()); });
//     box->Create3DModel(heroID, false);
//
// A press on the model that moves more than 23 units becomes a drag (OnBoxPressDown); the release always raises
// OnBoxPressUp, and a click follows only when the press did not become a drag. A locked box takes no input.

#include "base/Event.h"
#include "base/Task.h"
#include "ui/core/UIItemWidget.h"
#include "ui/touch/RayEventListener.h"

namespace game {
class Collider;
class MeshRenderer;
class UIEffect;
} // namespace game

namespace game::stage {
class RoleSimple;
}

namespace game::team {

class BoxUI_2 final : public UIItemWidget {
public:
    static void Describe(Class<BoxUI_2>& c);

    using BoxEvent = Event<const Ref<BoxUI_2>&>;

    int GetBoxID() const { return BoxID; }
    bool IsHaveHero() const { return static_cast<bool>(Model()); }
    bool IsLock() const { return isLock; }
    void IsLock(bool value) { isLock = value; }
    Ref<stage::RoleSimple> Model() const { return model; }
    void Model(Ref<stage::RoleSimple> value) { model = std::move(value); }
    /// The model's character collider, or null.
    Ref<Collider> ModelCollider() const;

    void RegisterEvent();
    void UnRegisterEvent();
    void RegisterModelEvent();
    void ClearModelEvent();

    /// Loads the template's model into the box, after the up flash.
    void Create3DModel(int heroID, bool isDead);
    void Remove3DModel();
    /// Takes another box's model, or none, without deleting the old one.
    void ResetModel(const Ref<stage::RoleSimple>& newModel);
    void InitModelPos();
    void ModelBanTou(bool show);

    void OpenEffect();
    void CloseEffect();
    void UpBattleEffect();
    /// The glows of the fetters that the slot's hero forms; null only takes them off.
    void SkillEffect(const List<int>* eff);
    void SetLock();

    void LockModelCharacter();
    void UnLockModelCharacter();
    /// Clears the drag mark a frame later.
    void SwitchDragFalse();

    int BoxID = 0;
    float modelAlpha = 0.5f;
    float model_3D_scale = 1.5f;
    Ref<Node> effectRoot;
    Ref<Node> HeroModel_3D_Root;

    BoxEvent OnBoxEnter;
    BoxEvent OnBoxExit;
    BoxEvent OnBoxPressDown;
    BoxEvent OnBoxPressUp;
    BoxEvent OnBoxClick;

    Ref<UIEffect> effe;
    Ref<UIEffect> upBattleEffect;
    List<Ref<UIEffect>> skillEffects;
    List<int> Skills;
    Ref<UIEffect> lockDiBan;
    Ref<UIEffect> effect;
    bool isDown = false;
    bool hasPress = false;
    bool isClickLock = false;
    bool isLockDrag = false;
    bool isModelInGrag = false;
    bool isBanTou = false;
    Vector2 startPos;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppFocus(bool focused) override;
    void DestroyImp() override { UIItemWidget::DestroyImp(); }

    void Press();
    void Release();
    void ModelRelease();
    void Click();
    Ref<BoxUI_2> self() { return Ref<BoxUI_2>(this); }
    void SetModelCollider(bool on) const;
    Task<> LoadModel(bool isDead, int modelID);
    Routine ClearDragMark();

    bool isLock = false;
    Ref<stage::RoleSimple> model;
    int loads = 0;

    Ref<IRayEvent> clickEvent;
    Ref<IRayEvent> moveInEvent;
    Ref<IRayEvent> moveOutEvent;
    Ref<IRayEvent> downEvent;
    Ref<IRayEvent> upEvent;
    Ref<IRayEvent> ModelDragDown;
    Ref<IRayEvent> ModelDragUp;
    Ref<IRayEvent> ModelClick;
};

/// The box set: the nine boxes, by slot.
class TeamShowObjUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamShowObjUI>& c);

    const List<Ref<BoxUI_2>>& GetBoxUIs() const { return Boxes; }

    List<Ref<BoxUI_2>> Boxes;
};

/// A mesh that blinks while it is told to.
class Quad final : public UIItemWidget {
public:
    static void Describe(Class<Quad>& c);

    void PlayAni();
    void StopAni();

    bool isPlay = false;
    float offsetTime = 0.3f;
    Ref<MeshRenderer> mesh;

private:
    void OnCreate() override;
    Routine Blink();
};

} // namespace game::team
