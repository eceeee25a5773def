/*
 * Keeps two nodes in opposite states: both public switches go through Switch, so one is turned on
 * as the other is turned off.
 */
#include "ui/widgets/items/ObjSwitchItem.h"

namespace game {

void ObjSwitchItem::Describe(Class<ObjSwitchItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ObjSwitchItem::obj1>();
    c.Field<&ObjSwitchItem::obj2>();
    c.Method<&ObjSwitchItem::SwitchToObj1>();
    c.Method<&ObjSwitchItem::SwitchToObj2>();
}

void ObjSwitchItem::Switch(bool toFirst) {
    SetActive(obj1, toFirst);
    SetActive(obj2, !toFirst);
}

} // namespace game
