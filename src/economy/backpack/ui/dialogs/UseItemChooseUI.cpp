/*
 * Opens a box whose rewards the player picks. The first window shows the offer with a tick box on
 * the cells and collects the ticked places; the second shows the offer again, reduced to those
 * places, and sends them to the server. Both build their cells with ShowOffer, and a choice is a
 * place in the list it returns. That numbering is what ties the two windows together, so both have
 * to build the offer in the same way.
 */
#include "economy/backpack/ui/dialogs/UseItemChooseUI.h"

#include "economy/backpack/Tables.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/Windows.h"
#include "engine/canvas/controls/Toggle.h"
#include "records/backpack/Remote.h"
#include "shell/player/Player.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/items/UIChildControl.h"
#include "ui/windows/OpenView.h"

namespace game::backpack {
namespace {

constexpr int InstructionText = 3382;
constexpr int ProgressText = 3384;
constexpr const char* TickBox = "UI/BackPack/UseChooseBox";
constexpr const char* ChosenMark = "UI/BackPack/UseChooseImg";

reward::Grids ShowOffer(const item_use_ITEM& box, const Ref<Node>& content) {
    // Clears the cells of an earlier offer, which would otherwise stay beside the new ones.
    ClearChildren(content);
    return GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(List{box.rewardId()}, content, true);
}

} // namespace

void UseItemChooseUI::Describe(Class<UseItemChooseUI>& c) {
    c.Base<View>();
    c.Field<&UseItemChooseUI::m_msg_text>();
    c.Field<&UseItemChooseUI::m_choose_text>();
    c.Field<&UseItemChooseUI::m_content>();
    c.Field<&UseItemChooseUI::okBtn>();
    c.Method<&UseItemChooseUI::OnOkClick>();
}

void UseItemChooseUI::SetData(const Ref<IItem>& item) {
    nowData = item;
    nowItem = IBackPackLogic::GetItemTemplateInterface<item_use_ITEM>(item);
    if (!nowItem)
        return;
    SetText(m_msg_text, ClientText(InstructionText, nowItem->p2));
    items = ShowOffer(*nowItem, m_content);
    // A cell that cannot carry a child gets no tick box but still uses up its index, so the places
    // match `items`. Each handler captures its own index by value.
    for (int index = 0; index < items.Count(); ++index)
        if (const Ref<IUIChildControl> cell = As<IUIChildControl>(items[index]))
            cell->ShowChild(TickBox)->GetBelow<Toggle>()->onValueChanged.Add(
                this, [this, index](bool isOn) { Choose(index, isOn); });
    // Sets the first state before any tick: a count of 0, and the OK button off if the box asks
    // for at least one reward.
    ShowProgress();
}

void UseItemChooseUI::Choose(int index, bool chosen) {
    const Ref<IUIChildControl> cell = As<IUIChildControl>(items[index]);
    if (chosen) {
        // Places are kept in the order of ticking: ticking 2 and then 0 gives 2, 0.
        chooseIndexs.Add(index);
        cell->ShowChild(ChosenMark);
    } else {
        chooseIndexs.Remove(index);
        cell->HideChild(ChosenMark);
    }
    ShowProgress();
}

void UseItemChooseUI::ShowProgress() {
    // The number must be met exactly. Where p2 is 2, the OK button works with two ticks and not
    // with one.
    const bool complete = chooseIndexs.Count() == ToInt(nowItem->p2);
    SetText(m_choose_text, ClientText(ProgressText, chooseIndexs.Count(), nowItem->p2));
    okBtn->SetEnable(complete);
    // Once the choice is complete, the boxes without a tick are locked so that it cannot grow
    // further, while ticked ones stay free to be undone. Removing a tick unlocks them all again.
    for (const Ref<Toggle>& tickBox : m_content->GetAllBelow<Toggle>(Search::All))
        tickBox->SetInteractable(!complete || tickBox->isOn());
}

void UseItemChooseUI::OnOkClick() {
    // The choice has to be handed over before Close. If the confirmation does not open, this
    // window closes all the same and nothing is sent.
    if (const auto confirmation = OpenView<UseItemChooseConfirmUI>(UseItemChooseConfirmUIName))
        confirmation->SetData(nowData, chooseIndexs);
    Close();
}

void UseItemChooseConfirmUI::Describe(Class<UseItemChooseConfirmUI>& c) {
    c.Base<View>();
    c.Field<&UseItemChooseConfirmUI::m_content>();
    c.Method<&UseItemChooseConfirmUI::OnOkClick>();
}

void UseItemChooseConfirmUI::SetData(const Ref<IItem>& item, const List<int>& chooseIndexs) {
    nowData = item;
    const Ref<item_use_ITEM> box = IBackPackLogic::GetItemTemplateInterface<item_use_ITEM>(item);
    if (!box)
        return;
    indexArr = chooseIndexs;
    // Only making the cells tells which rewards get one, and so which reward a place stands for.
    const reward::Grids offer = ShowOffer(*box, m_content);
    // The loop runs over the returned list and not over the node's children, so deleting a cell
    // does not shift the places after it. With 0 and 2 chosen out of four, cells 1 and 3 go.
    for (int index = 0; index < offer.Count(); ++index)
        if (!indexArr.Contains(index))
            DeleteInstance(offer[index]->GetTransform(), true);
}

void UseItemChooseConfirmUI::OnOkClick() {
    // Sends places in the offer rather than reward ids, so they mean something only together with
    // the box named by the UUID.
    Player::Me()->SendR(IBackPackServer::UseChooseItem, nowData->I_UUID(), indexArr);
    Close();
}

} // namespace game::backpack
