#pragma once

#include "engine/scene/Component.h"
#include "ui/effects/stages/EffectEntry.h"
#include "ui/effects/stages/EffectStage.h"

namespace game {

class UUEffectShowItem;

using UUEffectData = EffectEntry;

/// A stage that is shared by id. It shows while any of its show items does, and is released with the last of them.
class UUEffect final : public Object, public EffectStage {
public:
    /// The effect with that id, which is made if need be.
    static Ref<UUEffect> Create(const std::string& id);

    UUEffect(std::string id, int cameraId);

    /// Adding an entry while it shows builds the whole stage anew.
    Ref<UUEffectData> AddEffectNode(const std::string& id) { return AddEffectNode(LoadTemplate(id)); }
    Ref<UUEffectData> AddEffectNode(const Ref<Node>& pfb);
    Ref<UUEffectData> AddPlayerNode(const std::string& tt);
    Ref<UUEffectData> GeteffectData(int index) const { return EntryAt(index); }

    /// A picture of the stage, for the caller to put in a window.
    Ref<UUEffectShowItem> CreateShowItem();

    int m_renderWidth = 60;
    int m_renderHeight = 60;
    Action<const Ref<UUEffect>&> OnEffectEmpty;

private:
    friend UUEffectShowItem;

    void ShowItemStart() { _startShow(); }
    void ShowItemStop();
    void RemoveShowItem(UUEffectShowItem* item);

    Ref<UUEffectData> Add(const Ref<UUEffectData>& entry);
    void _startShow();
    void _stopShow();
    void OnEmptied() override { Invoke(OnEffectEmpty, Ref(this)); }

    std::string m_id;
    List<Weak<UUEffectShowItem>> m_items;
};

/// Shows a UUEffect on the raw image of its node, and is transparent while there is nothing to show.
class UUEffectShowItem final : public Component {
public:
    bool IsShow() const { return m_bShow; }
    Color RawImageColor() const { return m_rawImageColor; }
    void SetRawImageColor(Color color);

private:
    friend UUEffect;

    void OnCreate() override { ShowTarget(); }
    void OnEnable() override { Show(); }
    void OnStart() override { Show(); }
    void OnDisable() override;
    void OnDestroy() override;

    void Show();
    void ShowTarget();

    Ref<UUEffect> m_uueffect;
    Color m_rawImageColor = Color::White;
    bool m_bShow = false;
};

} // namespace game
