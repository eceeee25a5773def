#pragma once

// The room kinds of the rift, as the client reads them from the fracture table: the seats, the monsters of the idle
// show, the layouts and the rewards that the room shows for an hour held. The show groups are as many as the file has
// `show_reward_id` columns; the server pays an hour by this same binding, so that it pays what the room shows.

#include "base/Format.h"
#include "base/List.h"
#include "tables/AssertContont.h"
#include "tables/TableItem.h"
#include "tables/binding/Columns.h"

#include <string>

namespace game::rift {

/// What a held seat of a room kind yields per hour, for display.
struct ShowReward {
    int rewardId = 0;
    int rewardCountMin = 0;
    int rewardCountMax = 0;
};

/// A room kind.
struct fracture_ITEM : TableItem {
    static inline const List<std::string> MonstersNames{"Monster01", "Monster02", "Monster03", "Monster04",
                                                        "Monster05"};

    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override {
        c.FieldTitle(ID, "ID");
        c.FieldTitle(Seat, "Seat");
        Monsters.Clear();
        for (const std::string& title : MonstersNames)
            c.FieldTitle(Monsters.Add(0), title);
        c.FieldTitle(IncomeId, "IncomeId");
        c.FieldTitle(pos_name, "pos_name");
        c.FieldTitle(pos_contour, "pos_contour");
        c.FieldTitle(MapID, "MapID");
        c.ClassTitles(showRewards, c.CountColumns("show_reward_id"), [&](ShowReward& reward, int n) {
            c.FieldTitle(reward.rewardId, {"show_reward_id{0}", n});
            c.FieldTitle(reward.rewardCountMin, {"show_reward_min{0}", n});
            c.FieldTitle(reward.rewardCountMax, {"show_reward_max{0}", n});
        });
        c.FieldTitle(rewardID_efficiency, "rewardID_efficiency");
        c.FieldTitle(Dropid1_efficiency, "Dropid1_efficiency");
        c.FieldTitle(Dropid2_efficiency, "Dropid2_efficiency");
    }
    void CheckImp(AssertContont& check) override {
        const std::string prefix = AssertContont::TableError;
        check.True(Seat >= 0, Format("时空裂隙:{0} Seat 数量必须大于0", prefix));
        // A cell of 0 or less names no monster, so it is not looked up.
        for (int i = 0; i < Monsters.Count() && i < MonstersNames.Count(); ++i)
            if (Monsters[i] > 0)
                check.CheckTable("monster", Monsters[i],
                                 Format("时空裂隙:{0}字段:{1}数据:{2}在monster_ITEM表不存在！", prefix,
                                        MonstersNames[i], Monsters[i]));
    }

    /// The monsters of the idle show, those above 0 in column order.
    List<int> MonsterIDs() const {
        List<int> ids;
        for (const int id : Monsters)
            if (id > 0)
                ids.Add(id);
        return ids;
    }

    int ID = 0;
    int Seat = 0;
    List<int> Monsters{0, 0, 0, 0, 0};
    int IncomeId = 0;
    /// The anchor group on the map, and the seat layout in the room: "sample", "small", "middle" or the big one.
    std::string pos_name;
    std::string pos_contour;
    int MapID = 0;
    List<ShowReward> showRewards;
    int rewardID_efficiency = 0;
    int Dropid1_efficiency = 0;
    int Dropid2_efficiency = 0;
};

} // namespace game::rift
