#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

/// Shows one of two nodes.
class ObjSwitchItem final : public UIItemWidget {
public:
    static void Describe(Class<ObjSwitchItem>& c);

    void SwitchToObj1() { Switch(true); }
    void SwitchToObj2() { Switch(false); }

    Ref<Node> obj1;
    Ref<Node> obj2;

private:
    void Switch(bool toFirst);
};

} // namespace game
