#pragma once

#include "social/home/Values.h"
#include "ui/core/UIItemWidget.h"

namespace game::home {

/// Marks a button that a tuning value can take out of the game.
class NeedHideButton final : public UIItemWidget {
public:
    static void Describe(Class<NeedHideButton>& c) { c.Base<UIItemWidget>(); }

private:
    void OnCreate() override {
        if (Values::Get().NeedHideButtons == 1)
            node()->SetActive(false);
    }
};

} // namespace game::home
