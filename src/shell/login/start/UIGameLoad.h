#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

/// Shows that the game is loading, with a row of dots.
class UIGameLoad final : public UIItemWidget {
public:
    static void Describe(Class<UIGameLoad>& c);

    /// From 0 to 1, for a template that has a bar.
    void SetValue(float v);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Show();

    Ref<Slider> resourceLoadSlider;
    Ref<Label> resourceLoadText;
    Ref<IEventHandle> handle;
};

} // namespace game
