/*
 * Runs one slot box of the team editor: its outline, its hit area, the 3D model standing in it and
 * the glows around it. Taps, presses and releases come from both the outline's collider and the
 * model, and leave as OnBox events that carry the box itself. Press only marks a possible drag;
 * OnUpdate turns it into a real one once the pointer has moved far enough, and ends it on release.
 * Models arrive asynchronously, so the loads counter tells a current one from one that came too
 * late. Quad, at the end, is a separate widget that blinks a mesh.
 */
#include "base/Text.h"
#include "battle/stage/api/DisplayModels.h"
#include "battle/team/Tables.h"
#include "battle/team/api/SlotBoxes.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Routine.h"
#include "framework/log/MyLog.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/touch/RayEventMgr.h"

namespace game::team {

namespace {

constexpr float DragDistance = 23;
constexpr const char* FrontOutline = "ui_line_yellow_01";
constexpr const char* BackOutline = "ui_line_blue_01";
constexpr const char* UpFlash = "Ui_Lineshine_01";
constexpr const char* TargetGlow = "ui_box_blue_03";
constexpr const char* FetterGlow = "Ui_JiBanGuang_Ty_01";
constexpr const char* LockFloor = "Ui_TeamCha_Ty_01";
constexpr const char* InjuredStand = "injury_stand";

// Takes the member by reference so that it both ends the registration and nulls it; a repeated
// call, or one on a member that was never filled, does nothing.
void Clear(Ref<IRayEvent>& registration) {
    if (registration)
        registration->Clear();
    registration = nullptr;
}

/// Plays the clips that follow the effect's name in a `Fetters` row ("name#Start#Loop"), one after the other.
Task<> PlayClips(Ref<UIEffect> effect, List<std::string> clips) {
    // The effect and the clip names are held by value because this task outlives the SkillEffect
    // call that starts it.
    for (const std::string& clip : clips) {
        // SkillEffect can destroy the glow while an earlier clip is still being awaited, so the
        // check is repeated before each clip.
        if (!effect || effect->IsDestroyed())
            co_return;
        co_await effect->PlayAnimation(clip);
    }
}

} // namespace

void BoxUI_2::Describe(Class<BoxUI_2>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BoxUI_2::BoxID>();
    c.Field<&BoxUI_2::modelAlpha>();
    c.Field<&BoxUI_2::model_3D_scale>();
    c.Field<&BoxUI_2::effectRoot>();
    c.Field<&BoxUI_2::HeroModel_3D_Root>();
}

void BoxUI_2::OnCreate() {
    UIItemWidget::OnCreate();
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    // A BoxID of 2 gets the yellow outline and 3 the blue one. A missing manager or effectRoot
    // ends in the same error as a failed creation.
    effe = effects && effectRoot ? effects->CreateEffect(BoxID < 3 ? FrontOutline : BackOutline, effectRoot) : nullptr;
    if (!effe) {
        MyLog::LogError("Effect create error,ui_line_blue_01 or ui_line_yellow_01");
        return;
    }
    // Has to follow the creation of effe, since the collider that receives the input is searched
    // for below its node.
    RegisterEvent();
}

// Null when the box has no model or the model's node has no capsule; callers must allow for both.
Ref<Collider> BoxUI_2::ModelCollider() const {
    return model ? model->node()->Get<CapsuleCollider>() : nullptr;
}

void BoxUI_2::SetModelCollider(bool on) const {
    if (const Ref<Collider> collider = ModelCollider())
        collider->SetEnabled(on);
}

// Input.

void BoxUI_2::RegisterEvent() {
    if (isLock || !effe)
        return;
    const Ref<MeshCollider> collider = effe->node()->GetBelow<MeshCollider>(Search::All);
    if (!collider) {
        MyLog::LogError("MeshCollider is null," + effe->node()->name());
        return;
    }
    const Ref<RayEventMgr> rays = RayEventMgr::singleton();
    if (!rays)
        return;
    const Ref<Node> hit = collider->node();
    // Dropping the old registrations first keeps a second call from making one tap raise its event
    // twice.
    Clear(clickEvent);
    Clear(moveInEvent);
    Clear(moveOutEvent);
    Clear(downEvent);
    Clear(upEvent);
    // The handlers test isLock when they fire, so a box locked after this point goes quiet without
    // being unregistered.
    clickEvent = rays->AddEventListener(hit, RayEventType::Click, Bind(this, [this] { Click(); }));
    moveInEvent = rays->AddEventListener(hit, RayEventType::MoveIn, Bind(this, [this] {
                                             if (!isLock)
                                                 OnBoxEnter.Raise(self());
                                         }));
    moveOutEvent = rays->AddEventListener(hit, RayEventType::MoveOut, Bind(this, [this] {
                                              if (!isLock)
                                                  OnBoxExit.Raise(self());
                                          }));
    downEvent = rays->AddEventListener(hit, RayEventType::Down, Bind(this, [this] { Press(); }));
    upEvent = rays->AddEventListener(hit, RayEventType::Up, Bind(this, [this] { Release(); }));
}

void BoxUI_2::UnRegisterEvent() {
    Clear(clickEvent);
    Clear(moveInEvent);
    Clear(moveOutEvent);
    Clear(downEvent);
    Clear(upEvent);
    ClearModelEvent();
}

void BoxUI_2::RegisterModelEvent() {
    if (isLock || !model)
        return;
    const Ref<RayEventMgr> rays = RayEventMgr::singleton();
    if (!rays)
        return;
    const Ref<Node> hit = model->node();
    // Registrations belong to one model's node, so they are renewed whenever the box gets another
    // model.
    ClearModelEvent();
    ModelDragDown = rays->AddEventListener(hit, RayEventType::Down, Bind(this, [this] { Press(); }));
    ModelDragUp = rays->AddEventListener(hit, RayEventType::Up, Bind(this, [this] { ModelRelease(); }));
    ModelClick = rays->AddEventListener(hit, RayEventType::Click, Bind(this, [this] { Click(); }));
}

void BoxUI_2::ClearModelEvent() {
    Clear(ModelDragDown);
    Clear(ModelDragUp);
    Clear(ModelClick);
}

void BoxUI_2::Press() {
    // An empty box has nothing to drag, so isDown stays false and OnUpdate ignores the pointer.
    if (isLock || !model)
        return;
    isDown = true;
    // Clearing hasPress allows one new drag start for this press.
    hasPress = false;
    startPos = Input::Current().pointerPosition();
}

void BoxUI_2::Release() {
    if (isLock)
        return;
    OnBoxPressUp.Raise(self());
}

void BoxUI_2::ModelRelease() {
    Release();
}

void BoxUI_2::Click() {
    if (isLock || isClickLock)
        return;
    OnBoxClick.Raise(self());
}

// Follows a press frame by frame. The drag is tracked here and not through ray events, because the
// model's collider is off while it is dragged.
void BoxUI_2::OnUpdate() {
    if (!isDown)
        return;
    const Input& input = Input::Current();
    if (input.WasPointerReleased()) {
        isDown = false;
        isClickLock = false;
        // Without a model collider there is nothing to put down, so no press-up is raised from
        // here.
        if (ModelCollider()) {
            SetModelCollider(true);
            OnBoxPressUp.Raise(self());
        }
        return;
    }
    // The distance must exceed 23: a move of (18, 18) is about 25.5 long and starts a drag, while
    // (16, 16) is about 22.6 and still counts as a tap. hasPress lets this run once per press.
    if (!isLockDrag && !hasPress && (input.pointerPosition() - startPos).Length() > DragDistance) {
        // Click drops its event while this is set, so a drag under way is not also taken as a tap.
        isClickLock = true;
        // With its capsule off, the dragged model cannot catch the ray itself.
        SetModelCollider(false);
        OnBoxPressDown.Raise(self());
        isModelInGrag = true;
        hasPress = true;
    }
}

void BoxUI_2::OnAppFocus(bool focused) {
    // Losing focus in the middle of a drag ends it here, since the release may never be seen; a
    // press that had not become a drag is left alone.
    if (focused || !hasPress)
        return;
    isDown = false;
    isClickLock = false;
    OnBoxPressUp.Raise(self());
}

void BoxUI_2::LockModelCharacter() {
    // The flag is kept besides the collider state because LoadModel reads it for a model that
    // arrives later.
    isLockDrag = true;
    SetModelCollider(false);
}

void BoxUI_2::UnLockModelCharacter() {
    isLockDrag = false;
    SetModelCollider(true);
}

void BoxUI_2::SwitchDragFalse() {
    StartRoutine(ClearDragMark());
}

Routine BoxUI_2::ClearDragMark() {
    // The mark survives until the next frame, so code that handles the drop in the current frame
    // can still see that a drag took place.
    co_await NextFrame();
    isModelInGrag = false;
}

// The model.

void BoxUI_2::Create3DModel(int heroID, bool isDead) {
    // The flash plays and the old model goes before the row is looked up, so an unknown hero
    // leaves the box empty.
    UpBattleEffect();
    Remove3DModel();
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row) {
        MyLog::LogError("hero is null : heroID :{0}", heroID);
        return;
    }
    LoadModel(isDead, row->model);
}

Task<> BoxUI_2::LoadModel(bool isDead, int modelID) {
    // Each load keeps its own number. If this one takes 6 and a removal then raises loads to 7,
    // the model that arrives for 6 no longer matches and is destroyed.
    const int load = ++loads;
    const Ref<stage::RoleSimple> loaded =
        co_await stage::LoadDisplayModelAsync(modelID, HeroModel_3D_Root, Vector3{}, Vector3{});
    // The box may have gone during the wait; the model then has no owner left and must be
    // destroyed here.
    if (hasDestroy() || IsDestroyed()) {
        if (loaded)
            loaded->node()->Destroy();
        co_return;
    }
    if (load != loads) {
        // A later load, or a removal, replaced this one.
        if (loaded)
            loaded->node()->Destroy();
        co_return;
    }
    model = loaded;
    if (!model) {
        MyLog::LogError("model is null; hero.model:{0}", modelID);
        co_return;
    }
    if (HeroModel_3D_Root)
        model->node()->SetLayerOfSubtree(HeroModel_3D_Root->layer());
    if (isDead)
        model->SetAction(InjuredStand, true);
    model->AddController();
    model->node()->SetLocalScale(Vector3{model_3D_scale, model_3D_scale, model_3D_scale});
    // Alpha and drag lock may have been set while the model was loading, so both are applied on
    // arrival.
    if (isBanTou)
        model->SetAlpha(modelAlpha);
    if (isLockDrag)
        SetModelCollider(false);
    // RegisterModelEvent returns early on a locked box, so the old registrations are cleared
    // separately.
    ClearModelEvent();
    RegisterModelEvent();
}

void BoxUI_2::Remove3DModel() {
    // Counted up before the early return, so that a load still under way is cancelled even when
    // the root has no children yet.
    ++loads;
    if (!HeroModel_3D_Root || HeroModel_3D_Root->children().IsEmpty())
        return;
    ClearModelEvent();
    // Walks a copy of the child list, because destroying children may change the original.
    for (const Ref<Node>& child : List<Ref<Node>>(HeroModel_3D_Root->children()))
        child->Destroy();
    model = nullptr;
}

// Hands the box a model that already exists, or null to empty it. The previous model is only let
// go, not destroyed, so it can be passed on to another box.
void BoxUI_2::ResetModel(const Ref<stage::RoleSimple>& newModel) {
    // A pending load must not replace the model given here.
    ++loads;
    if (newModel)
        UpBattleEffect();
    ClearModelEvent();
    model = newModel;
    if (!model)
        return;
    if (HeroModel_3D_Root)
        model->node()->SetParent(HeroModel_3D_Root, Keep::Local);
    model->node()->SetLocalPosition(Vector3{});
    RegisterModelEvent();
}

void BoxUI_2::InitModelPos() {
    if (model)
        model->node()->SetLocalPosition(Vector3{});
}

void BoxUI_2::ModelBanTou(bool show) {
    if (isLock)
        return;
    // Remembered even without a model, so that LoadModel can apply modelAlpha later.
    isBanTou = show;
    if (model)
        model->SetAlpha(show ? modelAlpha : 1);
}

// Effects.

void BoxUI_2::UpBattleEffect() {
    // An existing flash is switched off and on again instead of creating a second one.
    if (upBattleEffect && !upBattleEffect->IsDestroyed()) {
        upBattleEffect->node()->SetActive(false);
        upBattleEffect->node()->SetActive(true);
        return;
    }
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    if (effects && effectRoot)
        upBattleEffect = effects->CreateEffect(UpFlash, effectRoot);
}

void BoxUI_2::OpenEffect() {
    if (isLock || !effectRoot)
        return;
    // Created on first use and afterwards only shown or hidden.
    if (!effect) {
        const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
        if (!effects) {
            MyLog::LogError("UIEffectMgr is null");
            return;
        }
        effect = effects->CreateEffect(TargetGlow, effectRoot);
        if (!effect) {
            MyLog::LogError("TeamClientLogic-BoxUI-Create UguiEffect Error，name:ui_box_blue_03");
            return;
        }
    }
    effect->node()->SetActive(true);
}

void BoxUI_2::CloseEffect() {
    if (isLock)
        return;
    if (effect)
        effect->node()->SetActive(false);
}

// Replaces all the glows with those for the given ids. Null just removes them and leaves Skills as
// it was; ids without a row are skipped.
void BoxUI_2::SkillEffect(const List<int>* eff) {
    for (const Ref<UIEffect>& glow : skillEffects)
        if (glow)
            glow->node()->Destroy();
    skillEffects.Clear();
    if (!eff)
        return;
    Skills = *eff;
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    for (const int id : *eff) {
        const Ref<Fetters_ITEM> row = Fetters_Table::Find(id);
        if (!row)
            continue;
        const Ref<UIEffect> glow = effects && effectRoot ? effects->CreateEffect(FetterGlow, effectRoot) : nullptr;
        if (!glow) {
            MyLog::LogError("effect:" + row->effects + " is null");
            continue;
        }
        skillEffects.Add(glow);
        // "name#Start#Loop" splits into name, Start and Loop; dropping the first leaves the two
        // clips to play.
        List<std::string> clips = Split(row->effects, '#', SplitOptions::RemoveEmpty);
        if (!clips.IsEmpty())
            clips.RemoveAt(0);
        // Not awaited, so the glows of several ids play side by side.
        PlayClips(glow, std::move(clips));
    }
}

void BoxUI_2::SetLock() {
    isLock = true;
    if (!lockDiBan) {
        const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
        lockDiBan = effects && effectRoot ? effects->CreateEffect(LockFloor, effectRoot) : nullptr;
    }
    if (lockDiBan)
        lockDiBan->node()->SetActive(true);
}

// The box set and the blinking mesh.

void TeamShowObjUI::Describe(Class<TeamShowObjUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamShowObjUI::Boxes>();
}

void Quad::Describe(Class<Quad>& c) {
    c.Base<UIItemWidget>();
    c.Field<&Quad::offsetTime>();
}

void Quad::OnCreate() {
    UIItemWidget::OnCreate();
    mesh = node()->Get<MeshRenderer>();
}

void Quad::PlayAni() {
    isPlay = true;
    StartRoutine(Blink());
}

void Quad::StopAni() {
    isPlay = false;
    if (mesh)
        mesh->SetEnabled(true);
}

// Hides the mesh at once and then flips it after each offsetTime: with 0.5 it is hidden at 0,
// shown at 0.5 and hidden again at 1 second.
Routine Quad::Blink() {
    if (!mesh)
        co_return;
    mesh->SetEnabled(false);
    while (isPlay) {
        co_await Seconds(offsetTime);
        // StopAni may have run during the wait and shown the mesh; flipping it now would leave it
        // hidden.
        if (!isPlay)
            co_return;
        mesh->SetEnabled(!mesh->enabled());
    }
}

} // namespace game::team
