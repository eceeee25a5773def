/*
 * Holds what one effect is made from, where it sits and whether it should show, and leaves showing
 * and hiding to UGuiEffectManager. The node comes in through SetEffectObject; an action asked for
 * earlier waits in actionName. m_bShow says that the effect was started, m_bNeedShow that it is
 * wanted visible, so it can be hidden for a while without being ended.
 */
#include "ui/effects/stages/EffectEntry.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Node.h"
#include "ui/effects/stages/EffectStage.h"
#include "ui/effects/stages/UGuiEffectManager.h"

namespace game {

EffectEntry::EffectEntry(EffectStage* parent, Ref<Node> pfb)
    : m_parentEffect(parent), m_type(EffectType::Effect), pfb_effect(std::move(pfb)) {}

EffectEntry::EffectEntry(EffectStage* parent, std::string tt)
    : m_parentEffect(parent), m_type(EffectType::Player), m_tt(std::move(tt)) {}

Ref<EffectStage> EffectEntry::stage() const {
    return m_parentEffect;
}

// Changes the source and the kind together, and leaves a node that is already held untouched.
void EffectEntry::SetEffectData(Ref<Node> pfb) {
    pfb_effect = std::move(pfb);
    m_type = EffectType::Effect;
}

void EffectEntry::SetEffectPlayerData(std::string tt) {
    m_tt = std::move(tt);
    m_type = EffectType::Player;
}

void EffectEntry::setEffectPosOffect(Vector3 offect) {
    m_pos = offect;
    OnPlacementChanged();
}

void EffectEntry::setEffectScale(Vector3 scale) {
    m_scale = scale;
    OnPlacementChanged();
}

void EffectEntry::setEffectRotate(Vector3 rotate) {
    m_rotate = rotate;
    OnPlacementChanged();
}

void EffectEntry::PlaceObject() const {
    if (!m_effectObj)
        return;
    m_effectObj->SetLocalPosition(P());
    // Scale and angles are written only once they were set; until then the node keeps its own.
    if (m_scale)
        m_effectObj->SetLocalScale(*m_scale);
    if (m_rotate)
        m_effectObj->SetLocalAngles(*m_rotate);
}

void EffectEntry::SetEffectObject(const Ref<Node>& node) {
    m_effectObj = node;
    // The name is not cleared, so each later node starts with the same action.
    if (node && !actionName.empty())
        PlayAction(actionName, actionMode);
}

// Returns the clip's length, or -1 both when the action is put off for want of a node and when
// there is no such clip.
float EffectEntry::PlayAction(const std::string& name, WrapMode mode) {
    if (!m_effectObj) {
        actionName = name;
        actionMode = mode;
        return -1;
    }
    const Ref<Animation> animation = m_effectObj->Get<Animation>();
    const Ref<AnimationClip> clip = animation ? animation->Clip(name) : nullptr;
    // Checked before anything is stopped, so an unknown name leaves the current animation running.
    if (!clip)
        return -1;
    for (const Ref<ClipState>& other : animation->states())
        if (other->name != name)
            animation->Stop(other->name);
    animation->SetWrap(mode);
    animation->Play(name);
    return clip->length;
}

void EffectEntry::SetEffectShow(bool b) {
    if (std::exchange(m_bNeedShow, b) == b)
        return;
    _FrameIndex = 0;
    // Before ShowEffect has run, the wish is only stored.
    if (m_bShow && b)
        ShowNode();
    else if (m_bShow)
        UGuiEffectManager::HideEffectNode(*this);
}

void EffectEntry::ShowEffect(bool reShow) {
    // `reShow` lets a started effect be shown again, but the stage must exist and be showing in
    // either case.
    if ((m_bShow && !reShow) || !m_parentEffect || !m_parentEffect->IsShow())
        return;
    m_bShow = true;
    _FrameIndex = 0;
    ShowNode();
}

void EffectEntry::HideEffect() {
    // A second call finds the flag already false and does not reach the manager.
    if (!std::exchange(m_bShow, false))
        return;
    _FrameIndex = 0;
    UGuiEffectManager::HideEffectNode(*this);
}

void EffectEntry::ShowNode() {
    if (const auto manager = UGuiEffectManager::Instance())
        manager->ShowEffectNode(*this);
}

} // namespace game
