#pragma once

#include "records/common/PointType.h"
#include "tables/Table.h"

namespace game {

/// A bar of tabs.
struct TabListMenu_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    /// The ids of its tabs, in order.
    List<int> GetAvailableFunc() const;

    int id = 0;
    std::string funcs;
};

/// One tab.
struct TabListMenuItem_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int strID = 0;
    std::string iconPath; // the picture is iconPath + icon
    std::string icon;
    RedPointEnum::PointType redPointEnum{};
    int redPointID = 0;
    int systemOpenID = 0;
};

} // namespace game
