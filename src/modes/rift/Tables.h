#pragma once

// The rift's tables: the maps with their room kinds and on-hook length, the maps' names, the room kinds with their
// seats, monsters, layouts and hourly rewards, the incomes (loaded, read by the server only) and the effects that a
// monster's attack plays on the heroes.

#include "base/List.h"
#include "modes/rift/api/FractureRows.h"
#include "tables/SingletonTable.h"

#include <string>

namespace game::rift {

/// `Number` rooms of the room kind `Portal`.
struct PortalInfo {
    int Number = 0;
    int Portal = 0;
};

/// A map of the rift; maps are numbered 1, 2, 3 without gaps.
struct Map_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int ID = 0;
    /// The system that must be open before the map may be entered; 0 or less for none.
    int menuCondition = 0;
    List<PortalInfo> PvPPortalInfos;
    PortalInfo SamplePortalInfo;
    int normal_players = 0;
    int min_players = 0;
    int Safety_time = 0;
    /// Minutes of a held seat's whole on-hook time.
    int Total_time = 0;
    std::string BgImg;
    std::string sceneBg;
};

struct Map_S_Item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string mapName;
};

struct income_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int RewardID = 0;
    int Dropid1 = 0;
    int Dropid2 = 0;
};

/// The effect played on every hero when monster `ID` attacks.
struct LieXiEffect_Item : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int norskill = 0;
    int effects = 0;
};

struct Map_Table : SingletonTable<Map_Table, Map_ITEM> {};
struct Map_S_Table : SingletonTable<Map_S_Table, Map_S_Item> {};
struct fracture_Table : SingletonTable<fracture_Table, fracture_ITEM> {};
struct income_Table : SingletonTable<income_Table, income_ITEM> {};
struct LieXiEffect_Table : SingletonTable<LieXiEffect_Table, LieXiEffect_Item> {};

/// The number of maps; 0 while the table is missing.
int MapCount();

} // namespace game::rift
