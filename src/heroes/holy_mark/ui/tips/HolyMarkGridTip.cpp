/*
 * Fills a backpack tip for a holy mark: the item's grid, its name and two texts, then its property
 * lines. Everything is found through the item's template id and UUID, and the checks come before
 * the first change, so an item that fails one leaves the tip as it was.
 */
#include "heroes/holy_mark/ui/tips/HolyMarkGridTip.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/ui/MarkGrid.h"
#include "heroes/holy_mark/ui/tips/HolyMarkProsTemplate.h"
#include "shell/player/Player.h"

namespace game::holy_mark {

void HolyMarkGridTip::Describe(Class<HolyMarkGridTip>& c) {
    c.Base<UIItemWidget>();
    c.Implements<backpack::IItemGridTip>();
    c.Field<&HolyMarkGridTip::mainProsContent>();
    c.Field<&HolyMarkGridTip::subProsContent>();
    c.Field<&HolyMarkGridTip::itemRoot>();
    c.Field<&HolyMarkGridTip::itemName>();
    c.Field<&HolyMarkGridTip::tipTxt>();
    c.Field<&HolyMarkGridTip::functionTipTxt>();
}

void HolyMarkGridTip::SetData(const Ref<backpack::IItem>& data) {
    if (!data || !holymark_Table::Find(data->I_templateID()))
        return;
    const Ref<holymark_s_ITEM> texts = holymark_s_Table::Find(data->I_templateID());
    if (!texts || !GetPlayerLogic<IHolyMarkLogic>()->GetHolyMarkData(data->I_UUID()))
        return;
    // The grid already stands inside a tip, so its own tips are switched off. Its item is looked
    // up in the backpack by UUID instead of passing data on.
    if (itemRoot)
        if (const Ref<backpack::IItemGrid> grid =
                ShowInGrid(itemRoot, GetPlayerLogic<backpack::IBackPackLogic>()->GetIItem(data->I_UUID())).grid)
            grid->SetTipsVisible(false);
    SetText(itemName, texts->name);
    SetText(tipTxt, texts->res);
    SetText(functionTipTxt, texts->funcTips);
    HolyMarkProsTemplate::SetData(*this, mainProsContent, subProsContent, data);
}

} // namespace game::holy_mark
