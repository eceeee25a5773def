#pragma once

#include "base/Callback.h"
#include "ui/NodeSingleton.h"

namespace game {

class ColorAdjustEffect;

/// The fade from black that hides a change of windows. It belongs on a camera that is always active, is never copied
/// and draws last: callers depend on its callback.
class BlackScreenEffect final : public NodeSingleton<BlackScreenEffect> {
public:
    static void Describe(Class<BlackScreenEffect>& c);

    /// Black at once; the callback runs on the next frame, while the screen is still dark.
    void ShowEffect(Action<> addUICallback);

    float m_showTime = 1;

private:
    void OnDestroy() override;
    void OnUpdate() override;

    float showTime = 0;
    Ref<ColorAdjustEffect> adjustEffect;
    Action<> callBack;
};

} // namespace game
