/*
 * Turns a factor item into the texts and attribute rows of its tip. FactorGridTip::SetData finds
 * the item's table rows, builds its grid and passes the item to the FactorProsTemplate on
 * prosTransform. There one SetData overload turns the item into a PropertySet through its factor
 * row, and the other writes that set into the rows.
 */
#include "heroes/factor/ui/FactorProsTemplate.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "heroes/factor/FactorPublic.h"
#include "heroes/factor/api/IFactorLogic.h"
#include "shell/player/Player.h"

namespace game::factor {
namespace {

constexpr int ValueText = 2613;

} // namespace

void FactorProsTemplate::Describe(Class<FactorProsTemplate>& c) {
    c.Base<UIItemWidget>();
    c.Field<&FactorProsTemplate::attr>();
    c.Field<&FactorProsTemplate::titleText>();
    c.Field<&FactorProsTemplate::valueText>();
}

void FactorProsTemplate::SetData(const Ref<Node>& prosContent, const Ref<backpack::IItem>& item) {
    const Ref<factor_ITEM> row = item ? factor_Table::Find(item->I_templateID()) : nullptr;
    if (!row) {
        // A plain nullptr matches the pointer overload, so this does not call itself; that
        // overload returns at once on null and the rows keep what they showed.
        SetData(prosContent, nullptr);
        return;
    }
    const battle::PropertySet values = FactorPublic::GetFactorPros(row->id);
    SetData(prosContent, &values);
}

void FactorProsTemplate::SetData(const Ref<Node>& prosContent, const battle::PropertySet* values) {
    if (!values || !prosContent)
        return;
    // The children of prosContent set the number of rows; the three lists may be shorter, hence
    // the HasIndex checks.
    const int rows = prosContent->children().Count();
    int i = 0;
    // i moves on only for a type above zero, so the filled rows have no gaps: with Attack 0 and
    // HP_Max 50, HP_Max takes row 0.
    for (const battle::ProType type : proTypeList) {
        const double value = values->Get(type);
        if (value <= 0 || i >= rows)
            continue;
        if (titleText.HasIndex(i))
            SetText(titleText[i], battle::PlaceFightEnum::GetProMsg(type, battle::PlaceFightEnum::NoValue));
        if (valueText.HasIndex(i))
            SetText(valueText[i], ClientText(ValueText, battle::PlaceFightEnum::GetProValue(type, value)));
        if (attr.HasIndex(i))
            SetActive(attr[i], true);
        ++i;
    }
    // The rows left over are hidden: two types above zero and four children hide rows 2 and 3.
    for (; i < rows; ++i) {
        if (titleText.HasIndex(i))
            SetActive(titleText[i], false);
        if (valueText.HasIndex(i))
            SetActive(valueText[i], false);
        if (attr.HasIndex(i))
            SetActive(attr[i], false);
    }
}

void FactorGridTip::Describe(Class<FactorGridTip>& c) {
    c.Base<UIItemWidget>();
    c.Implements<backpack::IItemGridTip>();
    c.Field<&FactorGridTip::prosTransform>();
    c.Field<&FactorGridTip::itemRoot>();
    c.Field<&FactorGridTip::itemName>();
    c.Field<&FactorGridTip::tipTxt>();
    c.Field<&FactorGridTip::functionTipTxt>();
}

void FactorGridTip::SetData(const Ref<backpack::IItem>& item) {
    if (!item)
        return;
    const int id = item->I_templateID();
    const Ref<factor_ITEM> row = factor_Table::Find(id);
    const Ref<factor_s_ITEM> text = factor_s_Table::Find(id);
    if (row && text) {
        if (itemRoot) {
            // CreatGrid adds a new grid for each item, so the previous one has to go first.
            ClearChildren(itemRoot);
            if (const Ref<backpack::IItemGrid> grid =
                    GetPlayerLogic<backpack::IBackPackLogic>()->CreatGrid(item, itemRoot))
                grid->SetTipsVisible(false);
        }
        SetText(itemName, text->name);
        if (prosTransform)
            if (const Ref<FactorProsTemplate> pros = prosTransform->Get<FactorProsTemplate>())
                pros->SetData(prosTransform, item);
    }
    // The tips need just the text row, so an item without a factor row still gets them, while its
    // grid, name and attributes stay unchanged.
    if (!text) {
        MyLog::LogError("FactorGridTip SetData factor_s_item factor_id:{0} is null ", id);
        return;
    }
    SetText(tipTxt, text->tips);
    SetText(functionTipTxt, text->funcTips);
}

} // namespace game::factor
