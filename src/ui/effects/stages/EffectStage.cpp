/*
 * Keeps a stage's entries in numbered slots and passes showing, hiding and removal on to them. A
 * removed entry leaves a null in its slot, so the indexes of the others stay valid. Loops go over
 * the copy that Entries() makes, because a callback run on the way may change the list.
 */
#include "ui/effects/stages/EffectStage.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "ui/effects/stages/EffectEntry.h"
#include "ui/effects/stages/UGuiEffectManager.h"

namespace game {

EffectStage::~EffectStage() = default;

// With slots {A, null, C} a new entry takes index 1; with {A, B} the list grows and it takes 2.
void EffectStage::_addEffect(const Ref<EffectEntry>& data) {
    int slot = _effectList.FindIndex([](const Ref<EffectEntry>& entry) { return !entry; });
    if (slot < 0) {
        slot = _effectList.Count();
        _effectList.Add(nullptr);
    }
    _effectList[slot] = data;
    data->EffectIndex = slot;
}

Ref<EffectEntry> EffectStage::EntryAt(int index) const {
    return _effectList.HasIndex(index) ? _effectList[index] : nullptr;
}

List<Ref<EffectEntry>> EffectStage::Entries() const {
    return _effectList.FindAll([](const Ref<EffectEntry>& entry) { return static_cast<bool>(entry); });
}

Ref<Node> EffectStage::LoadTemplate(const std::string& id) {
    const auto manager = UGuiEffectManager::Instance();
    return manager ? manager->LoadEffectPFB(id) : nullptr;
}

void EffectStage::RemoveEffectData(const Ref<EffectEntry>& data) {
    if (!data)
        return;
    // Keeps the entry alive to the end, even if a hide callback drops the reference that `data`
    // stands for.
    const Ref<EffectEntry> entry = data;
    entry->HideEffect();
    const int slot = _effectList.IndexOf(entry);
    // An entry that is no longer listed stops here, so a second removal does not call OnEmptied
    // again.
    if (slot < 0)
        return;
    _effectList[slot] = nullptr;
    if (EffectCount() == 0)
        OnEmptied();
}

void EffectStage::SetEffectShow(bool show, int index) {
    for (const Ref<EffectEntry>& entry : Entries())
        if (index < 0 || entry->EffectIndex == index)
            entry->SetEffectShow(show);
}

void EffectStage::SetCameraSize(float size) {
    // Kept for later cameras too, since BuildCamera reads it whenever the stage starts showing.
    m_cameraSize = size;
    if (EffectCamera)
        EffectCamera->orthographicSize = size;
}

void EffectStage::SetCameraColor(Color color) {
    m_cameraColor = color;
    if (EffectCamera)
        EffectCamera->background = color;
}

void EffectStage::ShowEntries() {
    for (const Ref<EffectEntry>& entry : Entries())
        entry->ShowEffect(false);
    Invoke(OnEffectShow);
}

void EffectStage::HideEntries() {
    for (const Ref<EffectEntry>& entry : Entries())
        entry->HideEffect();
}

void EffectStage::DestroyTexture() {
    if (m_renderTexture)
        std::exchange(m_renderTexture, nullptr)->Destroy();
}

void EffectStage::ForgetEntries() {
    for (const Ref<EffectEntry>& entry : Entries())
        entry->ShowAction = entry->HideAction = nullptr;
    _effectList.Clear();
    OnEffectShow = nullptr;
}

} // namespace game
