#pragma once

#include "ui/core/UIItemWidget.h"
#include "ui/effects/EffectAddData.h"
#include "ui/tweens/AutoPlayWait.h"

namespace game {

/// Spawns a list of effects, each after its own delay, and keeps the live ones. They go when the component does.
class UINodeEffects final : public UIItemWidget {
public:
    static void Describe(Class<UINodeEffects>& c);

    /// Starts the wait of every entry, again if it has spawned before.
    void DoEffect();
    /// Spawns the entries that are due. It runs every frame while any waits.
    void AddEffects();
    /// Makes all waiting entries due.
    void QuickEnd();

    /// Overwrites the first entries with those of a tween that starts after `delay`, to spawn on this node.
    void TakeEntries(const List<EffectTweenAddData>& entries, float delay);

    bool m_auto = true;
    List<EffectAddData> m_effectCustoms{EffectAddData()};
    bool m_bindTween = false; // a group tween starts the list when it schedules this node
    List<Ref<UIEffect>> m_showUIEffects;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    Ref<Node> RedirectedParent() const;
    void Spawn(const EffectAddData& entry);
    void Place(const Ref<Node>& instance, const EffectPlacement& placement);

    AutoPlayWait autoPlay;
    bool addEffect = false;
};

/// Sends the effects of its node to another parent.
class UINodeEffectParent final : public Component {
public:
    std::function<Ref<Node>()> NewParentCallback;

protected:
    void OnDestroy() override { NewParentCallback = nullptr; }
};

} // namespace game
