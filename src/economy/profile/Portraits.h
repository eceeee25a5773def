#pragma once

// Portraits and their frames are rows of one table, and also the templates of the items that grant them.

#include "economy/backpack/api/ItemTemplates.h"
#include "tables/SingletonTable.h"

namespace game {
class PlayerInfo;
}

namespace game::profile {

/// The `type` of a row. A row of any other type is not listed, and otherwise treated as a frame.
namespace HeadType {
constexpr int Portrait = 1;
constexpr int Frame = 2;
} // namespace HeadType

struct Headportrait_ITEM : backpack::ItemTemplateRow {
    void CollectCustomFields(Columns& c) override;

    bool isPortrait() const { return type == HeadType::Portrait; }
    bool isFrame() const { return type == HeadType::Frame; }

    int type = 0;
    int order = 0;
    int usage_time = 0;      // the seconds that a grant lasts; below 1: for good
    int usage_condition = 0; // below 1: none
    int InitHave = 0;        // 1: everybody owns it
};

struct Headportrait_Table : SingletonTable<Headportrait_Table, Headportrait_ITEM> {};

struct Headportrait_s_ITEM : TableItem, backpack::IITemSTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int I_id() const override { return id; }
    std::string I_name() const override { return name; }
    std::string I_tips() const override { return getpath; }
    std::string I_usepath() const override { return usepath; }
    std::string I_getpath() const override { return getpath; }
    std::string I_funcTips() const override { return {}; }

    int id = 0;
    std::string name;
    std::string usage_condition_des;
    std::string usepath;
    std::string getpath;
};

struct Headportrait_s_Table : SingletonTable<Headportrait_s_Table, Headportrait_s_ITEM> {};

/// The portrait or the frame that the player wears, which is the default one if the player has chosen none.
int WornHeadShow(const PlayerInfo& player, int type);

} // namespace game::profile
