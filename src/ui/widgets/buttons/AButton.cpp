/*
 * Gives a button its press animation, its disabled look and a short input block after each click.
 * OnCreate records the normal sprite and caption colour, which later calls need to undo the
 * disabled look. SetEnable and SetShowEnable may be called before that: they then only store the
 * wish, and OnStart applies it once the engine's button is known.
 */
#include "ui/widgets/buttons/AButton.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "framework/time/TimeMgr.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/loading/ConnectingUIMgr.h"

namespace game {

namespace {

constexpr float PressedScale = 0.9f;
constexpr float PressSeconds = 0.2f;

void BlockInput(float seconds) {
    // The timer holds the handle, so the block ends even if the click has destroyed the button.
    if (const Ref<ConnectingUIMgr> overlay = ConnectingUIMgr::singleton())
        TimeMgr::singleton()->AddOnceEvent(seconds, [handle = overlay->Open()] { handle->Dispose(); });
}

} // namespace

void AButton::Describe(Class<AButton>& c) {
    c.Base<AClickWidget>();
    c.Field<&AButton::m_tweenEffect>();
    c.Field<&AButton::m_eventOffsetTime>();
}

void AButton::OnCreate() {
    m_button = node()->Get<Button>();
    if (const Ref<Image> image = m_button ? As<Image>(m_button->targetGraphic()) : nullptr)
        m_sprite = image->sprite();
    if (Caption())
        m_textColor = m_text->color();
}

void AButton::OnStart() {
    // Presses are measured from this scale: one of 1.2 shrinks to 1.08 and comes back to 1.2.
    m_baseScale = node()->localScale();
    if (isSetShowEnableOnBeforeAwake)
        SetShowEnable(isShowEnable);
    if (!isEnable)
        SetEnable(false);
}

const Ref<Label>& AButton::Caption() {
    if (!m_text)
        m_text = node()->GetBelow<Label>(Search::All);
    return m_text;
}

void AButton::SetText(const std::string& v) {
    if (Caption())
        m_text->SetText(v);
}

void AButton::SetEnable(bool v) {
    isEnable = v;
    if (!m_button)
        return;
    m_button->SetInteractable(v);
    if (!Caption())
        return;
    // With a disabled sprite the engine's button changes the picture by itself, so only the
    // caption is greyed.
    if (!HasDisabledSprite())
        ShowGray(!v);
    ShowCaption(v);
}

void AButton::SetShowEnable(bool v) {
    isSetShowEnableOnBeforeAwake = true;
    isShowEnable = v;
    if (!m_button)
        return;
    // The engine's button is not told of this state, so its disabled sprite has to be set, and
    // taken back, by hand.
    if (!HasDisabledSprite())
        ShowGray(!v);
    else if (const Ref<Image> image = As<Image>(m_button->targetGraphic()))
        image->SetSprite(v ? m_sprite : m_button->disabledSprite);
    if (Caption())
        ShowCaption(v);
}

// Reads m_button unchecked, so callers test it first.
bool AButton::HasDisabledSprite() const {
    return m_button->transition == Transition::SpriteSwap && m_button->disabledSprite;
}

void AButton::ShowCaption(bool enabled) {
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
        effects->ShowGray(m_text, !enabled);
    if (enabled)
        m_text->SetColor(m_textColor);
}

void AButton::OnPointerClick(const PointerEvent& event) {
    AClickWidget::OnPointerClick(event);
    BlockInput(m_eventOffsetTime);
}

void AButton::OnPointerDown(const PointerEvent&) {
    ScaleTo(m_baseScale * PressedScale);
}

void AButton::OnPointerUp(const PointerEvent&) {
    ScaleTo(m_baseScale);
}

void AButton::ScaleTo(Vector3 scale) {
    if (!m_tweenEffect)
        return;
    // A quick tap releases the button within the 0.2 seconds; the shrinking tween must stop, or
    // both would set the scale.
    if (btnTween)
        btnTween->Kill();
    btnTween = TweenScale(node(), scale, PressSeconds)->SetEase(Ease::Linear);
}

} // namespace game
