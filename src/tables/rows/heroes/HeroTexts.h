#pragma once

#include "tables/SingletonTable.h"

namespace game {

/// The texts of the hero with the same id.
struct Hero_s_Item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    std::string real_name;
    std::string name;
    std::string cv; // the voice credit
    std::string job_name;
    std::string from_name;
    std::string gender_name;
    std::string country_name;
    std::string race_name;
    std::string position_name;
    std::string identity_name;
    std::string desc;
    std::string tips;
    std::string harm;

    List<std::string> position_names;
};

/// What a stage of a hero's favour unlocks.
struct favour_stage_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string favour_unlock;
};

struct favour_stage_s_Table : SingletonTable<favour_stage_s_Table, favour_stage_s_ITEM> {};

/// The profile texts of the keepsake with the same id.
struct hero_keepsake_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string constellation;
    std::string speech;
    std::string likeGiftTypeName;
    std::string hobby1;
    std::string hobby2;
    std::string hobby3;
    std::string food1;
    std::string food2;
    std::string food3;
    std::string luckyday;
};

struct hero_keepsake_s_Table : SingletonTable<hero_keepsake_s_Table, hero_keepsake_s_ITEM> {};

} // namespace game
