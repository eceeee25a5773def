#pragma once

#include "ui/core/UIItemWidget.h"

namespace game::city_walk {

/// One keepsake won, with a "+" count.
class CityWalkKeepsakeIconUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkKeepsakeIconUI>& c);
    static constexpr const char* Path = "UI/CityWalk/CityWalkKeepsakeIconUI";

    void InitKeepsake(int id, int count);

    Ref<Node> iconRoot;
    Ref<Label> countTxt;
};

} // namespace game::city_walk
