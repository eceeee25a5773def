#pragma once

#include "base/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

/// Moves its node at a constant speed, from `startPos` again whenever it is enabled. Positions are local.
class UINodeScroll final : public Component {
public:
    static void Describe(Class<UINodeScroll>& c);

    void RunTween(Vector3 start, Vector3 end, bool bPlay, bool bPlayEnd);
    void RunTween(Vector3 pos, bool bPlay) { RunTween(pos, endPos, bPlay, m_play_end); }
    void SetCurrent(Vector3 pos);
    void TweenEnd();

    bool m_showRunTween = true;
    bool m_auto = true;
    Vector3 speed; // units a second
    Vector3 startPos;
    Vector3 endPos;
    bool m_play_end = false; // stop at `endPos`
    Action<const Ref<UINodeScroll>&> endCallback;

private:
    void OnEnable() override { RunTween(startPos, m_showRunTween); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { endCallback = nullptr; }

    bool _effecting = false;
    Vector3 currentPos;
};

} // namespace game
