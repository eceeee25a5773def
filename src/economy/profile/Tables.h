#pragma once

#include "economy/profile/api/PlayerUserPublicPlugin.h"
#include "tables/SingletonTable.h"

#include <optional>

namespace game::profile {

/// A row's id is its level.
struct player_lv_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int level = 0;
    int needexp = 0; // to reach the next level
    int hero_lv = 0;
    int offstage_team = 0;
    float gold_fix = 0;
    int oldneedexp = 0;
};

struct player_lv_Table : SingletonTable<player_lv_Table, player_lv_ITEM> {
    /// The factor on bought gold; 1 for a level without a row.
    static float GetGoldFix(int lv);
};

struct playerSetting_ITEM : TableItem, IPlayerSettingTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    int I_name() const override { return title; }

    int id = 0;
    SettingConnectEnum connectType = {};
    int connectVal = 0;
    int needSave = 0; // from 1 on, the server keeps the value
    int title = 0;
    int defaultVal = 0;
};

struct playerSetting_Table : SingletonTable<playerSetting_Table, playerSetting_ITEM> {
    Ref<playerSetting_ITEM> GetItemByConnect(SettingConnectEnum connectType, int connectVal);
};

/// The ranks, from the lowest.
struct risker_ITEM : TableItem, IRiskerTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    int I_name() const override { return name; }

    std::string badgePath() const { return "UI/Risker/" + picture; }

    int id = 0;
    std::string picture;
    int name = 0;
    int condition = 0;
};

struct risker_Table : SingletonTable<risker_Table, risker_ITEM> {
    /// Null beyond the last row.
    Ref<risker_ITEM> GetItemByIndex(int index);
};

/// The templates of one style.
struct playerUserDisplay_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    PlayerUIStyle Style = {};
    std::string iconTexPath;
    std::string headResource; // the name plate
    std::string iconResource; // the head
    std::string progressResource;
    float battleValueScale = 0;
};

struct playerUserDisplay_Table : SingletonTable<playerUserDisplay_Table, playerUserDisplay_ITEM> {
    /// The first row stands in for a style that has none. An empty table is logged, and gives null.
    Ref<playerUserDisplay_ITEM> GetDisplayItem(PlayerUIStyle style);
};

struct playerUserMenu_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string funcs; // action ids between "#"
};

struct playerUserMenu_Table : SingletonTable<playerUserMenu_Table, playerUserMenu_ITEM> {
    /// The actions that a menu allows; nothing without a row.
    static std::optional<List<int>> GetAvailableFunc(int menuId);
};

struct playerUserMenuItem_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int strID = 0;
    std::string btnStyle;
};

struct playerUserMenuItem_Table : SingletonTable<playerUserMenuItem_Table, playerUserMenuItem_ITEM> {};

} // namespace game::profile
