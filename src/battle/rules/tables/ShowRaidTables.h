#pragma once

// Ready-made test battles: the nine hero slots of a stage, filled from rows instead of from the player's heroes.

#include "tables/SingletonTable.h"

namespace game::battle {

/// One slot.
struct ShowRaidPosData : Object {
    int pos = 0; // the hero's template
    int pro = 0; // its ShowRaidPro row
    int ps = 0;  // a ShowRaidPs row, which the client does not read
};

struct ShowRaid_ITEM : TableItem {
    static constexpr int SlotCount = 9;

    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int stageID = 0;
    List<Ref<ShowRaidPosData>> showRaidPosDatas; // entry i is slot i + 1
};

struct ShowRaid_Table : SingletonTable<ShowRaid_Table, ShowRaid_ITEM> {};

/// The properties of a hero of a show raid.
struct ShowRaidPro_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    float atk = 0;
    float hp = 0;
    float def_p = 0;
    float def_m = 0;
    float critical = 0;
    float dodge = 0;
    float mp = 0;
    float mpMax = 0;
    int lv = 0;
    int rarity = 0;
};

struct ShowRaidPro_Table : SingletonTable<ShowRaidPro_Table, ShowRaidPro_ITEM> {};

struct ShowRaidPs_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    List<int> psIDs; // ten
};

struct ShowRaidPs_Table : SingletonTable<ShowRaidPs_Table, ShowRaidPs_ITEM> {};

} // namespace game::battle
