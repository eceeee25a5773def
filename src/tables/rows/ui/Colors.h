#pragma once

#include "tables/SingletonTable.h"

namespace game {

struct Color_TableItem : TableItem {
    int t_id() const override { return m_id; }
    void CollectCustomFields(Columns& c) override;

    int m_id = 0;
    std::string m_color;
};

/// The top and bottom colours of a gradient, as RRGGBB or RRGGBBAA.
struct GradientColor_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string color1;
    std::string color2;
};

struct GradientColor_Table : SingletonTable<GradientColor_Table, GradientColor_ITEM> {};

} // namespace game
