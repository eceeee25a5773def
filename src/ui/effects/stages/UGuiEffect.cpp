/*
 * Drives a stage from the events of its component. The camera slot is reserved on creation and
 * given back on destruction, while texture, camera and entry nodes are made in StartShow and
 * dropped in StopShow. In between, OnUpdate advances each entry's timers and turns the entries by
 * the drag that DraggedPixels reports.
 */
#include "ui/effects/stages/UGuiEffect.h"

#include "base/Numeric.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "ui/effects/stages/UGuiEffectManager.h"
#include "ui/pointer/EventTriggerListener.h"

namespace game {

namespace {

/// Samples per pixel of the picture that the camera draws.
constexpr int AntiAliasing = 2;

} // namespace

float UGuiEffectData::PlayAction(const std::string& name, WrapMode mode) {
    const float length = EffectEntry::PlayAction(name, mode);
    // A negative length means that nothing was played, so a running countdown goes on. A clip of
    // 1.2 seconds that does not loop sets playTime to 1.2, and a looping one sets -1, which Update
    // ignores.
    if (length >= 0)
        playTime = mode == WrapMode::Loop ? -1 : length;
    return length;
}

void UGuiEffectData::SetAutioRemove(bool b, float duration) {
    m_bAutioRemove = b;
    m_fDuration = duration;
}

void UGuiEffectData::Update() {
    if (!m_bShow)
        return;
    ++_FrameIndex;
    // With 0.01 left and a frame of 0.016 seconds the countdown passes zero and "stand" starts. If
    // that cannot be played, playTime stays at or below zero and it is not tried again.
    if (playTime > 0 && (playTime -= GameTime::delta()) <= 0)
        PlayAction("stand", WrapMode::Loop);
    // Counts only while the entry shows. A duration of 1 with frames of 0.5 seconds goes 0.5, 0,
    // -0.5, so the entry leaves on the third update.
    if (m_bAutioRemove && (m_fDuration -= GameTime::delta()) < 0)
        stage()->RemoveEffectData(this);
}

void UGuiEffect::Describe(Class<UGuiEffect>& c) {
    c.Base<Component>();
    c.Property<&UGuiEffect::CameraSize, &UGuiEffect::SetCameraSize>();
    c.Property<&UGuiEffect::CameraColor, &UGuiEffect::SetCameraColor>();
    c.Field<&UGuiEffect::m_rawImageColor>();
    c.Field<&UGuiEffect::renderSize>();
    c.Field<&UGuiEffect::ColorCull>();
    c.Field<&UGuiEffect::changeScale>();
}

Ref<RawImage> UGuiEffect::rawImage() const {
    return node()->Get<RawImage>();
}

void UGuiEffect::OnCreate() {
    if (const auto manager = UGuiEffectManager::Instance())
        m_cameraId = manager->GetCameraIndex();
    rawImage()->SetAlpha(0);
}

void UGuiEffect::OnDestroy() {
    // Asks singleton() and not Instance(), so that tearing down a widget never makes a new
    // manager.
    if (const auto manager = UGuiEffectManager::singleton())
        manager->ReleaseCameraIndex(m_cameraId);
    ForgetEntries();
    OnEffectEmpty = nullptr;
}

Ref<UGuiEffectData> UGuiEffect::AddEffectNode(const Ref<Node>& pfb) {
    const auto entry = New<UGuiEffectData>(this, pfb);
    _addEffect(entry);
    return entry;
}

Ref<UGuiEffectData> UGuiEffect::AddPlayerNode(const std::string& tt) {
    const auto entry = New<UGuiEffectData>(this, tt);
    _addEffect(entry);
    return entry;
}

void UGuiEffect::StartShow() {
    // OnEnable and OnStart both come here. The first may run before any entry was added, and then
    // the second does the work.
    if (m_bShow || EffectCount() == 0)
        return;
    m_bShow = true;
    // A size delta of 400 by 400 with no renderSize gives a texture of 800 by 800.
    const Vector2 pixels = renderSize == Vector2::Zero ? node()->sizeDelta() * 2 : renderSize;
    m_renderTexture = New<RenderTexture>(ToInt(pixels.x), ToInt(pixels.y), AntiAliasing);
    rawImage()->SetTexture(m_renderTexture);
    rawImage()->SetColor(m_rawImageColor);
    // The texture has to exist by now, because the new camera takes it as its target, and the
    // entries need both.
    if (const auto manager = UGuiEffectManager::Instance())
        manager->InitEffectCamera(*this);
    _FrameIndex = 0;
    ShowEntries();
}

void UGuiEffect::StopShow() {
    if (!std::exchange(m_bShow, false))
        return;
    _FrameIndex = 0;
    DestroyTexture();
    rawImage()->SetAlpha(1);
    if (const auto manager = UGuiEffectManager::singleton())
        manager->UnInitEffectCamera(*this);
    HideEntries();
}

void UGuiEffect::SetRawImageColor(Color color) {
    m_rawImageColor = color;
    rawImage()->SetColor(m_renderTexture ? color : color.WithAlpha(0));
}

void UGuiEffect::OnUpdate() {
    if (!m_bShow)
        return;
    ++_FrameIndex;
    const std::optional<float> dragged = DraggedPixels();
    // An entry may remove itself in Update; the copied list keeps it alive for the rest of its
    // turn.
    for (const Ref<EffectEntry>& entry : Entries()) {
        Cast<UGuiEffectData>(entry)->Update();
        // A drag of 10 pixels to the right at a changeScale of 3 takes 30 degrees off the upright
        // angle.
        if (dragged)
            entry->setEffectRotate(entry->R() - Vector3::Up * (*dragged * changeScale));
    }
}

std::optional<float> UGuiEffect::DraggedPixels() const {
    if (isDown)
        for (const Touch& touch : Input::Current().touches())
            if (touch.phase == TouchPhase::Moved)
                return touch.delta.x;
    return std::nullopt;
}

void UGuiEffect::SetClickCallBack(Action<const Ref<Node>&> a) {
    node()->GetOrAdd<CanvasGroup>()->hittable = true;
    EventTriggerListener::Get(node())->onClick = std::move(a);
}

void UGuiEffect::SetControlModel() {
    node()->GetOrAdd<CanvasGroup>()->hittable = true;
    const auto listener = EventTriggerListener::Get(node());
    listener->onDown = Bind(this, [this] { isDown = true; });
    listener->onUp = Bind(this, [this] { isDown = false; });
}

void UGuiEffect::SetEnable(bool b) {
    node()->GetOrAdd<CanvasGroup>()->hittable = b;
    rawImage()->hittable = b;
}

} // namespace game
