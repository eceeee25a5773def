#pragma once

// "Growthtarget": the chain of growth targets, one row a target; "Growthtarget_s": their texts.

#include "base/Enum.h"
#include "tables/SingletonTable.h"

namespace game::growth_target {

/// What completes a target, and what `con_para` means for it.
GAME_ENUM(GrowthTargetType, Level = 1, MainLine = 2, PeriodID = 3, Oracle = 4, CreateDay = 5, StaticsCondition = 6);

struct Growthtarget_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    GrowthTargetType conditionType() const { return static_cast<GrowthTargetType>(con_type); }

    int ID = 0;
    int order = 0;
    int con_type = 0;
    std::string paramStr;
    std::string title_icon;
    std::string title_path;
    std::string bg_name;
    std::string bg_path;
    int menuID = -1;
    int rewardID = 0; // the server's
    int showMoneyType = 0;
    int showMoneyNum = 0;
    /// Kinds 1 to 5.
    int con_para = 0;
    /// Kind 6.
    List<int> staticsIDs;
};

struct Growthtarget_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string title;
    std::string content;
    std::string unlock_desc1; // the chain window's condition
    std::string unlock_desc2; // the hub's condition
};

struct Growthtarget_Table : SingletonTable<Growthtarget_Table, Growthtarget_ITEM> {};
struct Growthtarget_s_Table : SingletonTable<Growthtarget_s_Table, Growthtarget_s_ITEM> {};

} // namespace game::growth_target
