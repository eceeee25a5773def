/*
 * Fills a list with one item for each row of risker_Table, in table order, when the window is
 * created. Each item then draws its row's badge and condition text.
 */
#include "economy/profile/ui/UIRiskerDescription.h"

#include "economy/profile/Tables.h"
#include "framework/log/MyLog.h"
#include "social/statistics/api/Tables.h"

namespace game::profile {

void UIRiskerItem::Describe(Class<UIRiskerItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UIRiskerItem::levelcondition>();
    c.Field<&UIRiskerItem::root>();
}

void UIRiskerItem::SetData(const risker_ITEM& rank) {
    if (root)
        AddGameInstance(rank.badgePath(), root);
    // The rank holds only the id of its condition, and the words are in the achievement table. An
    // id without a row must not be followed.
    const auto texts = statistics::Achievement_condition_s_Table::Find(rank.condition);
    SetText(levelcondition, texts ? texts->des : "");
}

void UIRiskerDescription::Describe(Class<UIRiskerDescription>& c) {
    c.Base<View>();
    c.Field<&UIRiskerDescription::itemRoot>();
}

void UIRiskerDescription::CreateImp() {
    for (const Ref<risker_ITEM>& rank : risker_Table::singleton()->items()) {
        const Ref<Node> made = AddGameInstance("UI/Risker/UIRiskerItem", itemRoot);
        // A failed item is logged and the loop goes on, so the other ranks are still listed.
        if (!made)
            MyLog::LogError("{0}:UIRiskerDescription-CreateImp-Gameobject-UIRiskerItem is null", ToString());
        else if (const Ref<UIRiskerItem> item = made->Get<UIRiskerItem>())
            item->SetData(*rank);
        else
            MyLog::LogError("{0}:UIRiskerDescription-CreateImp-o上不存在UIRiskerItem", ToString());
    }
}

} // namespace game::profile
