#pragma once

#include "base/Callback.h"
#include "heroes/hero/api/IHero.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class UIEffect;
}

namespace game::factor {

/// One section of a hero's factor plan, marked once it is passed; a tap shows what the section adds.
class YinZiListItem final : public UIItemWidget {
public:
    static void Describe(Class<YinZiListItem>& c);

    static constexpr const char* Path = "UI/Factor/YinziListItem";

    /// Does nothing unless `isLast`. With `isCombinFactor` the section just combined plays its effect, whose end
    /// calls `effectEndEvent`.
    void Init(int step, const Ref<hero::IHero>& hero, int id, const Ref<Node>& parent, bool isCombinFactor, bool isLast,
              Action<const Ref<UIEffect>&> effectEndEvent);
    void Select();

    Ref<Node> PassSmallImg;
    Ref<hero::IHero> hero;
    int factor_link_id = 0;
    int step = 0;
};

} // namespace game::factor
