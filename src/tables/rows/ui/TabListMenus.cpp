/*
 * Binds tab bars and their tabs. A bar keeps its tab ids as one text, which GetAvailableFunc
 * splits and parses anew on each call.
 */
#include "tables/rows/ui/TabListMenus.h"

#include "base/Parse.h"
#include "framework/log/MyLog.h"
#include "tables/binding/Columns.h"

namespace game {

void TabListMenu_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(funcs, "Funcs");
}

List<int> TabListMenu_ITEM::GetAvailableFunc() const {
    List<int> tabs;
    // A part that is not a number is logged and left out, and the rest keep their order: 3, x, 5
    // gives 3 and 5.
    for (const std::string& part : SplitToString(funcs)) {
        if (int tab = 0; TryParseInt(part, tab))
            tabs.Add(tab);
        else
            MyLog::LogError("playerUserMenu- {0} is not a valid number! ", part);
    }
    return tabs;
}

void TabListMenuItem_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(strID, "strID");
    c.FieldTitle(iconPath, "iconPath");
    c.FieldTitle(icon, "icon");
    c.FieldTitle(redPointEnum, "redPointEnum");
    c.FieldTitle(redPointID, "redPointID");
    c.FieldTitle(systemOpenID, "systemOpenID");
}

} // namespace game
