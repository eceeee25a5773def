/*
 * Builds what the stages show: a camera for each showing stage and, as children of that camera,
 * the nodes of its entries. A stage reserves a slot here once and keeps its index, while the
 * camera in the slot comes and goes with each showing. Widgets are cloned from a template, and
 * shared stages are kept by key. Templates and models come through `res`, which lives as long as
 * the manager.
 */
#include "ui/effects/stages/UGuiEffectManager.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "resources/PathConst.h"
#include "resources/sets/ResourceMgr.h"
#include "resources/sets/ResourceSet.h"
#include "ui/effects/screen/ColorEffects.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/effects/stages/UUEffect.h"

namespace game {

namespace {

constexpr Vector3 FarFromTheScene{10000, 10000, 0};
// Slots are set apart so that the content of one stage stays away from the cameras of the others.
constexpr Vector3 CameraSpacing{10, 0, 10};

Ref<UGuiEffect> Placed(const Ref<UGuiEffect>& widget, const Ref<Node>& parent, Vector2 pos, Vector2 size) {
    // Create(effectId) may have given null, which is passed on to the caller. The parent is set
    // first, because the anchored position is relative to it.
    if (widget) {
        const Ref<Node>& node = widget->node();
        node->SetParent(parent);
        node->SetAnchoredPosition(pos);
        node->SetSizeDelta(size);
        node->SetLocalScale(Vector3::One);
    }
    return widget;
}

} // namespace

void UGuiEffectManager::Describe(Class<UGuiEffectManager>& c) {
    c.Base<Component>();
    c.Field<&UGuiEffectManager::pfb_camera>();
    c.Field<&UGuiEffectManager::pfb_effect>();
}

Ref<UGuiEffectManager> UGuiEffectManager::Instance() {
    if (!isValied() && !ResourceMgr::singleton()->AddGameInstance(PathConst::str_effect_manager))
        MyLog::LogError("[UGuiEffectManager.Instance] not find {0}", PathConst::str_effect_manager);
    // Read again, since making the instance registers the component as the singleton.
    return singleton();
}

UGuiEffectManager::UGuiEffectManager() = default;

void UGuiEffectManager::OnCreate() {
    // A second manager removes itself before it has a `res`, which is why OnDestroy tests that for
    // null.
    if (isValied()) {
        DestroyComponent();
        return;
    }
    NodeSingleton::OnCreate();
    res = New<ResourceSet>();
    node()->KeepAcrossScenes();
    node()->SetLocalPosition(FarFromTheScene);
    node()->SetLocalScale(Vector3::One);
}

void UGuiEffectManager::OnDestroy() {
    NodeSingleton::ClearSingleton();
    m_uueffects.Clear();
    if (res)
        res->Dispose();
}

void UGuiEffectManager::ClearSingleton() {
    // Holds the manager until the end, since the singleton's reference goes first. From then on
    // singleton() gives null to whatever runs during the teardown.
    const Ref<UGuiEffectManager> self = this;
    NodeSingleton::ClearSingleton();
    res->ClearAllInstanceAndResource();
    node()->Destroy();
}

Ref<UGuiEffect> UGuiEffectManager::Create() {
    return pfb_effect->Clone()->Get<UGuiEffect>();
}

Ref<UGuiEffect> UGuiEffectManager::Create(const std::string& effectId) {
    // Loaded before the widget is made, so that an unknown id leaves no empty widget behind.
    const Ref<Node> effect = LoadEffectPFB(effectId);
    if (!effect)
        return nullptr;
    const Ref<UGuiEffect> widget = Create();
    widget->AddEffectNode(effect);
    return widget;
}

Ref<UGuiEffect> UGuiEffectManager::Create(const std::string& effectId, const Ref<Node>& parent, Vector2 pos,
                                          Vector2 size) {
    return Placed(Create(effectId), parent, pos, size);
}

Ref<UGuiEffect> UGuiEffectManager::createRole(const std::string& tt, const Ref<Node>& parent, Vector2 pos,
                                              Vector2 size) {
    const Ref<UGuiEffect> widget = Create();
    // Only the name is stored here. The model is loaded when the stage shows, so a wrong name
    // still gives a widget.
    widget->AddPlayerNode(tt);
    return Placed(widget, parent, pos, size);
}

void UGuiEffectManager::AddUUEffect(const std::string& effectKey, const Ref<UUEffect>& effect) {
    // On a duplicate key the effect that was there first stays.
    if (!m_uueffects.TryAdd(effectKey, effect))
        MyLog::LogError("UUEffect for id:{0} is exist", effectKey);
}

int UGuiEffectManager::GetCameraIndex() {
    // With slots 0 and 2 reserved and 1 free this gives 1; with all three reserved it adds slot 3.
    int index = m_cameras.FindIndex([](const CameraSlot& slot) { return !slot.reserved; });
    if (index < 0) {
        index = m_cameras.Count();
        m_cameras.Add({});
    }
    m_cameras[index].reserved = true;
    return index;
}

void UGuiEffectManager::ReleaseCameraIndex(int index) {
    // Covers the -1 of a stage that never got a slot.
    if (!m_cameras.HasIndex(index))
        return;
    // Resetting the slot frees it for the next stage and hands out its camera in one step. The
    // camera is null if the stage is not showing.
    if (const Ref<Camera> camera = std::exchange(m_cameras[index], {}).m_camera)
        camera->node()->Destroy();
}

void UGuiEffectManager::InitEffectCamera(UGuiEffect& effect) {
    const Ref<Camera> camera = BuildCamera(effect, "InitEffectCamera");
    if (camera && effect.ColorCull)
        camera->node()->Add<ColorCullEffect>();
}

void UGuiEffectManager::UnInitEffectCamera(UGuiEffect& effect) {
    DestroyCamera(effect, "UnInitEffectCamera");
}

void UGuiEffectManager::InitUUEffectCamera(UUEffect& effect) {
    BuildCamera(effect, "InitUUEffectCamera");
}

void UGuiEffectManager::UnInitUUEffectCamera(UUEffect& effect) {
    DestroyCamera(effect, "UnInitUUEffectCamera");
}

Ref<Camera> UGuiEffectManager::BuildCamera(EffectStage& stage, std::string_view operation) {
    // Checks the slot and also clears a camera left in it, so a slot never holds two.
    if (!DestroyCamera(stage, operation))
        return nullptr;
    const Ref<Camera> camera = pfb_camera->Clone(node())->Get<Camera>();
    camera->node()->SetLocalScale(Vector3::One);
    // Slot 3 puts its camera at (30, 0, 30) from the manager.
    camera->node()->SetLocalPosition(CameraSpacing * static_cast<float>(stage.CameraId()));
    camera->target = stage.RenderTarget();
    camera->orthographicSize = stage.CameraSize();
    camera->background = stage.CameraColor();
    // The stage needs the camera to pass on changes of size and colour, and the slot needs it to
    // destroy it later.
    stage.EffectCamera = m_cameras[stage.CameraId()].m_camera = camera;
    return camera;
}

bool UGuiEffectManager::DestroyCamera(EffectStage& stage, std::string_view operation) {
    // Cleared before the slot is checked, so the stage lets go of its camera even when the index
    // is refused.
    stage.EffectCamera = nullptr;
    const int index = stage.CameraId();
    if (!m_cameras.HasIndex(index) || !m_cameras[index].reserved) {
        MyLog::LogError("{0} invaluable index:{1}", operation, index);
        return false;
    }
    if (const Ref<Camera> camera = std::exchange(m_cameras[index].m_camera, nullptr))
        camera->node()->Destroy();
    return true;
}

void UGuiEffectManager::ShowEffectNode(EffectEntry& data) {
    const Ref<EffectStage> stage = data.stage();
    // Without camera or texture there is nothing to stand before; an entry that is not wanted
    // stays without a node.
    if (!stage || !stage->EffectCamera || !stage->RenderTarget() || !data.NeedShow())
        return;
    // Showing again replaces the node without a HideAction, which is called only by
    // HideEffectNode.
    if (const Ref<Node> before = data.EffectObject())
        before->Destroy();

    // As a child of the camera the node takes its offset from it.
    const Ref<Node> camera = stage->EffectCamera->node();
    if (data.type() == EffectEntry::EffectType::Player)
        data.SetEffectObject(res->AddGameInstanceAsSubObject(PathConst::RolePath(data.TT()), camera));
    else
        data.SetEffectObject(data.EffectPfb() ? data.EffectPfb()->Clone(camera) : nullptr);
    // Placed before the callback, so that ShowAction finds the node where it belongs.
    data.PlaceObject();
    Invoke(data.ShowAction);
}

void UGuiEffectManager::HideEffectNode(EffectEntry& data) {
    // An entry without a node is skipped, so HideAction runs once for each node that is hidden,
    // and finds the reference already cleared.
    if (const Ref<Node> shown = data.EffectObject()) {
        shown->Destroy();
        data.SetEffectObject(nullptr);
        Invoke(data.HideAction);
    }
}

Ref<Node> UGuiEffectManager::LoadEffectPFB(const std::string& id) {
    return AssetAs<Node>(res->AddResource(PathConst::EffectPath(id)));
}

} // namespace game
