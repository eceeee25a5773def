#pragma once

#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class RedPointParentID;
}

namespace game::profile {

/// A cell of HeadSettingUI. Its data is the id of a portrait or a frame.
class HeadIconUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<HeadIconUI>& c);

    void SetData(const Value& data, int index) override;

private:
    void Click();

    Ref<Node> SelectObj;
    Ref<Node> UseObj;
    Ref<Image> icon;
    Ref<RedPointParentID> redParent;

    int t_ID = 0;
};

} // namespace game::profile
