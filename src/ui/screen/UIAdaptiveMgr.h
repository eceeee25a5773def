#pragma once

// Keeps panels clear of a cut-out at the top edge of the screen, which is at the left or the right in landscape.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "framework/Singleton.h"

#include <functional>

namespace game {

enum class ScreenOrientation { Unknown = 0, LandscapeLeft = 3, LandscapeRight = 4 };

/// A panel that gives up a strip on the cut-out's side. It is measured from its left edge.
class AdaptiveGameObject final : public Component {
public:
    static void Describe(Class<AdaptiveGameObject>& c);

    void ResetAdaptive(float xOffset, ScreenOrientation v);

    /// It fills the root canvas, instead of keeping the rectangle of its template.
    bool ScreenSize = true;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Weak<Node> uiRootRect;
    Vector2 initPos;
    Vector2 initSize;
    float now_xOffset = 0;
    ScreenOrientation now_v = ScreenOrientation::Unknown;
};

/// A component of the main object.
class UIAdaptiveMgr final : public Singleton<UIAdaptiveMgr, Component> {
public:
    /// For a platform whose screen has a cut-out: follows `orientation` from now on. Otherwise nothing is adapted.
    void WatchCutOut(std::function<ScreenOrientation()> orientation);

    void AddAdaptiveGameObjectData(const Ref<AdaptiveGameObject>& v);
    void RemoveAdaptiveGameObjectData(const Ref<AdaptiveGameObject>& v) { _list.Remove(v); }
    void SetAdaptiveMgr(ScreenOrientation v);

private:
    static constexpr float _xOffset = 50;

    void OnUpdate() override { CheckDirect(); }
    void CheckDirect();
    void DropDestroyed();

    std::function<ScreenOrientation()> readOrientation;
    ScreenOrientation _screenOrientation = ScreenOrientation::Unknown;
    List<Weak<AdaptiveGameObject>> _list;
};

} // namespace game
