/*
 * Draws an amount of one currency as a grid cell and opens that currency's tip on a click.
 */
#include "economy/money/ui/MoneyGrid.h"

#include "economy/money/api/MoneyGridTip.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "ui/windows/OpenView.h"

namespace game::money {

void MoneyGrid::Describe(Class<MoneyGrid>& c) {
    c.Base<CountableGrid>();
    c.Field<&MoneyGrid::bg>();
    c.Field<&MoneyGrid::board>();
}

void MoneyGrid::SetData(const Ref<IMoney>& data) {
    IData = data;
    // Null data makes Count give 0 and keeps a click from opening the tip, while the icon and text
    // stay as they were.
    if (!data)
        return;
    if (const Ref<IMoneyTemplate> row = MoneyPublicPlugin::GetMoneyTemplate(Currency{data->I_templateID()}))
        SetPicture(icon, row->iconPath());
    SetText(count, Count() < 2 ? "" : ToText(Count()));
}

void MoneyGrid::SetRectBoardVisible(bool visible) {
    SetActive(board, visible);
    SetActive(bg, visible);
}

void MoneyGrid::OnPointerClick(const PointerEvent&) {
    // When this returns true the click ends here, with neither the tip nor clickAction.
    if (RaiseClickOnly())
        return;
    if (const auto tip = IData ? FindOrOpenView<MoneyGridTip>(MoneyGridTip::UIName) : nullptr)
        tip->SetData(Currency{IData->I_templateID()}, node(), canvas());
    clickAction.Raise(this);
}

} // namespace game::money
