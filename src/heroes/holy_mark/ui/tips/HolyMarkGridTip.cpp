#include "heroes/holy_mark/ui/tips/HolyMarkGridTip.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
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
    const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
    const Ref<backpack::IItem> item = bag->GetIItem(data->I_UUID());
    if (itemRoot) {
        Ref<backpack::IItemGrid> grid =
            itemRoot->childCount() > 0 ? itemRoot->children()[0]->GetBelow<backpack::IItemGrid>() : nullptr;
        if (grid)
            grid->SetData(item);
        else
            grid = bag->CreatGrid(item, itemRoot);
        if (grid)
            grid->SetTipsVisible(false);
    }
    SetText(itemName, texts->name);
    SetText(tipTxt, texts->res);
    SetText(functionTipTxt, texts->funcTips);
    HolyMarkProsTemplate::SetData(*this, mainProsContent, subProsContent, data);
}

} // namespace game::holy_mark
