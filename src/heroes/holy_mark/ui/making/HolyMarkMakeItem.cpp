/*
 * Keeps a card's type and action and shows its check mark, which InitData clears, so a selection
 * has to be made after it.
 */
#include "heroes/holy_mark/ui/making/HolyMarkMakeItem.h"

namespace game::holy_mark {
void HolyMarkMakeItem::Describe(Class<HolyMarkMakeItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HolyMarkMakeItem::Checkmark>();
}

void HolyMarkMakeItem::InitData(int _type, Action<int> _action) {
    mType = _type;
    action = std::move(_action);
    SetActive(Checkmark, false);
}

void HolyMarkMakeItem::Select(bool b) {
    SetActive(Checkmark, b);
}

} // namespace game::holy_mark
