#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {

class UINodeBaseTween;

/// Keeps the button on its node from being clicked, from the start of any of the tweens until all of them have ended.
class UITweenBlock final : public Component {
public:
    static void Describe(Class<UITweenBlock>& c);

    void BlockClick(bool block);

    List<Ref<UINodeBaseTween>> effectTweens;

private:
    void OnStart() override;
    void OnFixedStep() override;
    void StartCheckTween();
    bool IsAnyRunning() const;

    bool bBlocked = false;
};

} // namespace game
