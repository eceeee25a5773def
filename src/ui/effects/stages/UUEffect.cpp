/*
 * Shares one stage among several pictures. The first item to show starts the stage, the last one
 * to hide stops it, and the last one destroyed gives back the camera slot and the id. Items own
 * the stage while it refers to them weakly, so neither side keeps the other alive in a circle.
 */
#include "ui/effects/stages/UUEffect.h"

#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"
#include "resources/PathConst.h"
#include "resources/sets/ResourceSet.h"
#include "ui/effects/stages/UGuiEffectManager.h"

namespace game {

Ref<UUEffect> UUEffect::Create(const std::string& id) {
    const auto manager = UGuiEffectManager::Instance();
    if (const Ref<UUEffect> known = manager->GetUUEffect(id))
        return known;
    // A slot is reserved only for a new id; later callers share the one it has.
    const auto effect = New<UUEffect>(id, manager->GetCameraIndex());
    manager->AddUUEffect(id, effect);
    return effect;
}

UUEffect::UUEffect(std::string id, int cameraId) : EffectStage(Color::Grey.WithAlpha(0)), m_id(std::move(id)) {
    m_cameraId = cameraId;
}

Ref<UUEffectData> UUEffect::AddEffectNode(const Ref<Node>& pfb) {
    return Add(New<UUEffectData>(this, pfb));
}

Ref<UUEffectData> UUEffect::AddPlayerNode(const std::string& tt) {
    return Add(New<UUEffectData>(this, tt));
}

Ref<UUEffectData> UUEffect::Add(const Ref<UUEffectData>& entry) {
    _addEffect(entry);
    if (m_bShow) {
        // Entries get their nodes in ShowEntries, and _startShow does nothing while the stage
        // shows, so it has to stop first.
        _stopShow();
        _startShow();
    }
    return entry;
}

void UUEffect::_startShow() {
    if (m_bShow || EffectCount() == 0)
        return;
    m_bShow = true;
    m_renderTexture = New<RenderTexture>(m_renderWidth, m_renderHeight);
    if (const auto manager = UGuiEffectManager::Instance())
        manager->InitUUEffectCamera(*this);
    // Each start makes a new texture, so items that already show must be pointed at it.
    for (const Weak<UUEffectShowItem>& item : m_items)
        if (item && item->IsShow())
            item->ShowTarget();
    ShowEntries();
}

void UUEffect::_stopShow() {
    if (!std::exchange(m_bShow, false))
        return;
    DestroyTexture();
    if (const auto manager = UGuiEffectManager::singleton())
        manager->UnInitUUEffectCamera(*this);
    HideEntries();
}

Ref<UUEffectShowItem> UUEffect::CreateShowItem() {
    const Ref<Node> picture = UGuiEffectManager::Instance()->RES()->AddGameInstance(PathConst::uueffect_item);
    const auto item = picture->Get<UUEffectShowItem>();
    // If OnEnable ran while the instance was made, Show found no owner and did nothing; OnStart
    // then tries again.
    item->m_uueffect = this;
    m_items.Add(item);
    return item;
}

void UUEffect::ShowItemStop() {
    // With two items showing, disabling one leaves the stage running and disabling the other stops
    // it.
    if (!m_items.Exists([](const Weak<UUEffectShowItem>& item) { return item && item->IsShow(); }))
        _stopShow();
}

void UUEffect::RemoveShowItem(UUEffectShowItem* item) {
    m_items.Remove(item);
    if (!m_items.IsEmpty())
        return;
    // Stops before the slot is released, because removing the camera needs a slot that is still
    // reserved.
    _stopShow();
    if (const auto manager = UGuiEffectManager::singleton()) {
        manager->ReleaseCameraIndex(m_cameraId);
        manager->RemoveUUEffect(m_id);
    }
}

void UUEffectShowItem::SetRawImageColor(Color color) {
    m_rawImageColor = color;
    ShowTarget();
}

void UUEffectShowItem::Show() {
    if (m_bShow || !m_uueffect)
        return;
    // Set first, so that the stage counts this item as showing when it starts.
    m_bShow = true;
    m_uueffect->ShowItemStart();
    // Needed when the stage was already running, since _startShow then returns without handing out
    // the texture.
    ShowTarget();
}

void UUEffectShowItem::ShowTarget() {
    const Ref<RenderTexture> target = m_uueffect ? m_uueffect->RenderTarget() : nullptr;
    const auto image = node()->Get<RawImage>();
    image->SetTexture(target);
    image->SetColor(target ? m_rawImageColor : m_rawImageColor.WithAlpha(0));
}

void UUEffectShowItem::OnDisable() {
    // The flag is cleared before the stage looks for items that still show. It is set only when
    // there is an owner, so none is tested here.
    if (std::exchange(m_bShow, false))
        m_uueffect->ShowItemStop();
}

void UUEffectShowItem::OnDestroy() {
    // The local reference keeps the stage alive while RemoveShowItem takes it out of the manager.
    if (const Ref<UUEffect> owner = std::exchange(m_uueffect, nullptr))
        owner->RemoveShowItem(this);
}

} // namespace game
