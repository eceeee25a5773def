/*
 * Binds the window settings and, when the table is initialised, indexes its rows by window name.
 * GetItemByUIName reads only that index, so it finds nothing before InitImp has run.
 */
#include "tables/rows/ui/uiConfig_table.h"

#include "tables/binding/Columns.h"

namespace game {

void UIConfig_Item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(bgMusic, "bgMusic");
    c.FieldTitle(bgUrl, "bgUrl");
    c.FieldTitle(closeUICheckMemory, "closeUICheckMemory");
}

void uiConfig_table::InitImp(TableInitType initType) {
    for (const auto& row : items())
        _items.Set(row->name, row);
}

Ref<UIConfig_Item> uiConfig_table::GetItemByUIName(const std::string& uiName) const {
    return _items.Get(uiName);
}

} // namespace game
