#pragma once

// "LevelGift": each gift, the player level it needs and its reward. "LevelGift_s": the gifts' titles.

#include "tables/SingletonTable.h"

namespace game::level_reward {

struct LevelGift_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int level = 0;
    int reward = 0;
};

struct LevelGift_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string name;
};

struct LevelGift_Table : SingletonTable<LevelGift_Table, LevelGift_ITEM> {};
struct LevelGift_s_Table : SingletonTable<LevelGift_s_Table, LevelGift_s_ITEM> {};

} // namespace game::level_reward
