#pragma once

#include "base/Callback.h"
#include "ui/core/UIItemWidget.h"

namespace game::holy_mark {

/// A card of the card carousel.
class HolyMarkMakeItem final : public UIItemWidget {
public:
    static void Describe(Class<HolyMarkMakeItem>& c);

    void InitData(int _type, Action<int> _action);
    void Select(bool b);

    Ref<Node> Checkmark;
    int mType = 0;
    int pos = 0;
    Action<int> action; // kept, never raised
};

} // namespace game::holy_mark
