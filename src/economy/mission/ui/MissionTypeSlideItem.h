#pragma once

// The bar of one achievement category on the overview: the points claimed of all that it gives.

#include "economy/mission/api/MissionTemplates.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Slider;
}

namespace game::mission {

class MissionTypeSlideItem final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/Mission/MissionTypeSlideItem";

    static void Describe(Class<MissionTypeSlideItem>& c);

    void Init(eMissionMainType type, int subType);

    Ref<Label> nameText;
    Ref<Slider> slide;
    Ref<Label> numText;
};

} // namespace game::mission
