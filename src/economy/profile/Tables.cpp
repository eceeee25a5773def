#include "economy/profile/Tables.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game::profile {

void player_lv_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(level, "level");
    c.FieldTitle(needexp, "needexp");
    c.FieldTitle(hero_lv, "hero_lv");
    c.FieldTitle(offstage_team, "offstage_team");
    c.FieldTitle(gold_fix, "gold_fix");
    c.FieldTitle(oldneedexp, "oldneedexp");
}

// Being static, it can serve directly as the handler that OnStart adds to the money logic's event.
float player_lv_Table::GetGoldFix(int lv) {
    const Ref<player_lv_ITEM> row = Find(lv);
    return row ? row->gold_fix : 1;
}

void playerSetting_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(connectType, "connectType");
    c.FieldTitle(connectVal, "connectVal");
    c.FieldTitle(needSave, "needSave");
    c.FieldTitle(title, "title");
    c.FieldTitle(defaultVal, "defaultVal");
}

// If two rows share a pair, the first one in the table wins and the second is never reached.
Ref<playerSetting_ITEM> playerSetting_Table::GetItemByConnect(SettingConnectEnum connectType, int connectVal) {
    for (const Ref<playerSetting_ITEM>& row : items())
        if (row->connectType == connectType && row->connectVal == connectVal)
            return row;
    return nullptr;
}

void risker_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(picture, "picture");
    c.FieldTitle(name, "name");
    c.FieldTitle(condition, "condition");
}

// Only the upper end is checked, so index must be 0 or more; UpdatePlayerRiskerLevel counts down
// from the last row and stops at 0.
Ref<risker_ITEM> risker_Table::GetItemByIndex(int index) {
    return index < items().Count() ? items()[index] : nullptr;
}

void playerUserDisplay_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(Style, "Style");
    c.FieldTitle(iconTexPath, "iconTexPath");
    c.FieldTitle(headResource, "headResource");
    c.FieldTitle(iconResource, "iconResource");
    c.FieldTitle(progressResource, "progressResource");
    c.FieldTitle(battleValueScale, "battleValueScale");
}

Ref<playerUserDisplay_ITEM> playerUserDisplay_Table::GetDisplayItem(PlayerUIStyle style) {
    for (const Ref<playerUserDisplay_ITEM>& row : items())
        if (row->Style == style)
            return row;
    if (!items().IsEmpty())
        return items()[0];
    MyLog::LogError("playerUserDisplay_Table- GetDisplayItem no exist {0}", style);
    return nullptr;
}

void playerUserMenu_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(funcs, "Funcs");
}

// An empty optional means that the menu has no row, while an empty list means that its row allows
// no valid action; callers should keep the two apart.
std::optional<List<int>> playerUserMenu_Table::GetAvailableFunc(int menuId) {
    const Ref<playerUserMenu_ITEM> row = Find(menuId);
    if (!row)
        return std::nullopt;
    List<int> actions;
    // A bad part is logged and skipped without losing the rest: "3#x#5" gives 3 and 5.
    for (const std::string& part : Split(row->funcs, '#')) {
        if (int action = 0; TryParseInt(part, action))
            actions.Add(action);
        else
            MyLog::LogError("playerUserMenu- {0} is not a valid number! ", part);
    }
    return actions;
}

void playerUserMenuItem_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(strID, "strID");
    c.FieldTitle(btnStyle, "btnStyle");
}

} // namespace game::profile
