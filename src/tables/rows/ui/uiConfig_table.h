#pragma once

#include "base/Dict.h"
#include "tables/SingletonTable.h"

namespace game {

struct UIConfig_Item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name; // the last part of the window's resource path
    int bgMusic = 0;
    std::string bgUrl;
    bool closeUICheckMemory = false; // closing the window runs the memory release pass
};

/// Settings of single windows.
class uiConfig_table : public SingletonTable<uiConfig_table, UIConfig_Item> {
public:
    /// The last row of this name, or null.
    Ref<UIConfig_Item> GetItemByUIName(const std::string& uiName) const;

private:
    void InitImp(TableInitType initType) override;

    Dict<std::string, Ref<UIConfig_Item>> _items;
};

} // namespace game
