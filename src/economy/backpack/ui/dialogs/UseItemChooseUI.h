#pragma once

// A choice box offers the rewards of one row of the reward table. The server is told the places of the chosen ones
// among those that got a cell.

#include "economy/reward/api/IRewardLogic.h"
#include "records/backpack/IItem.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
}

namespace game::backpack {

struct item_use_ITEM;

/// Is opened with the box, and lets the player tick as many rewards as it gives.
class UseItemChooseUI final : public View {
public:
    static void Describe(Class<UseItemChooseUI>& c);

private:
    void CreateImp(const Value& val) override { SetData(val.Get<Ref<IItem>>()); }
    void SetData(const Ref<IItem>& item);
    void Choose(int index, bool chosen);
    void ShowProgress();
    void OnOkClick();

    Ref<Label> m_msg_text;
    Ref<Label> m_choose_text;
    Ref<Node> m_content;
    Ref<AButton> okBtn;

    Ref<IItem> nowData;
    Ref<item_use_ITEM> nowItem;
    reward::Grids items;
    List<int> chooseIndexs;
};

class UseItemChooseConfirmUI final : public View {
public:
    static void Describe(Class<UseItemChooseConfirmUI>& c);

    void SetData(const Ref<IItem>& item, const List<int>& chooseIndexs);

private:
    void OnOkClick();

    Ref<Node> m_content;

    Ref<IItem> nowData;
    List<int> indexArr;
};

} // namespace game::backpack
