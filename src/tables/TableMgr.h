#pragma once

// Owns the tables that many features share, and knows the folders of the table files. Its fields always name the same
// tables, which each pass refills; include the header of the one you use. A feature queues its own tables here while it
// readies its resources, as the board's tables do in `oracle::Tables::Load()` (a FeaturePlugin has both calls of its
// own, which come here):
//
//     tables->WillLoadPublic<Oracle_effect_Table>("Oracle_item_effect");
//     tables->WillLoadLocalized<Oracle_effect_s_Table>("Oracle_item_effect_s", TableMgr::ReplaceEnter);

#include "base/Enum.h"
#include "tables/BaseTableMgr.h"

#include <optional>

namespace game {

class HeroTable;
class MonsterTable;
class PeriodTable;
class Platform_Table;
class player_name_Table;
class Refresh_Table;
class StringTable;
class Value_Table;
struct BuffGroupItem;
struct BuffRejectGroupItem;
struct Color_TableItem;
struct ConditionItem;
struct content_type_s_Table;
struct favour_stage_s_Table;
struct FightEffect_TableItem;
struct hero_keepsake_s_Table;
struct hero_keepsake_Table;
struct Hero_s_Item;
struct model_ITEM;
struct monster_s_item;
struct npcgroup_ITEM;
struct Platform_feature_Table;
struct Platform_Logic_Table;
struct Platform_Zone_Table;
struct SoundAudioItemTable;
struct SoundImageItemTable;
struct SoundItem;
struct GlobalValues;
struct stage_ITEM;
struct stage_s_ITEM;
struct StringSimple_TableItem;
struct TabListMenu_ITEM;
struct TabListMenuItem_ITEM;
struct UIEffectItem;
template <class T>
class Table;

GAME_ENUM(PlayerType, Player, Robot);

class TableMgr : public BaseTableMgr {
public:
    /// For texts whose line breaks are written as escapes.
    static constexpr bool ReplaceEnter = true;
    /// For cells that name a path of the language's folder, whose "zh_ch" stands for the language's code.
    static constexpr bool ReplaceLanguage = true;

    explicit TableMgr(Ref<AssertContont> context = nullptr, TableInitType side = TableInitType::Client);

    static Ref<TableMgr> singleton() { return As<TableMgr>(BaseTableMgr::singleton()); }

    /// The starting values until the value table is loaded.
    static const GlobalValues& globalValues();

    static std::string publicTablePath() { return "Table/"; }
    std::string public_zh_ch_path() { return zh_ch_path(); }
    /// AssertContont::TableError.
    static std::string DataError();

    // Make a table and queue it, for a file of the common folder or of the language folder.
    template <class T>
    Ref<T> WillLoadPublic(const std::string& file, bool needReplaceEnter = false, bool replaceLanguage = false) {
        const Ref<T> table = New<T>();
        WillLoad(publicTablePath() + file, table, needReplaceEnter, replaceLanguage);
        return table;
    }
    template <class T>
    Ref<T> WillLoadLocalized(const std::string& file, bool needReplaceEnter = false, bool replaceLanguage = false) {
        const Ref<T> table = New<T>();
        WillLoad(public_zh_ch_path() + file, table, needReplaceEnter, replaceLanguage);
        return table;
    }

    void CollectPublicTables();
    void CollectExtraPublicTables();
    void CollectPlatformTable();

    /// The answer of GetHaveSkill, or nothing while that is not set.
    static std::optional<bool> HaveSkill(int skillId);

    /// Whether a skill exists. The battle rules set it before the main pass, whose worker may call it.
    std::function<bool(int skillId)> GetHaveSkill;
    /// Whether the word filter refuses a player name. Whoever owns the filter sets it.
    std::function<bool(const std::string& name)> IsBlackName;

    Ref<Value_Table> values;
    Ref<StringTable> _String;
    Ref<StringTable> _LoadingTips;
    Ref<Table<Color_TableItem>> _colorTable;
    Ref<Table<StringSimple_TableItem>> chatBlackStrings;
    Ref<Table<StringSimple_TableItem>> blackStrings;
    Ref<Platform_Table> platform;
    Ref<Platform_Zone_Table> platform_zone;
    Ref<Platform_Logic_Table> platform_logic;
    Ref<Platform_feature_Table> platform_feature;
    Ref<PeriodTable> _Period_Table;
    Ref<Refresh_Table> _Refresh_Table;
    Ref<Table<FightEffect_TableItem>> _FightEffect;
    Ref<Table<UIEffectItem>> _UIEffect;
    Ref<HeroTable> _Hero;
    Ref<Table<Hero_s_Item>> _Heros;
    Ref<Table<monster_s_item>> _Monsters;
    Ref<hero_keepsake_Table> _Hero_Keepsake;
    Ref<hero_keepsake_s_Table> _Hero_Keepsake_s;
    Ref<favour_stage_s_Table> _Hero_Favour_s;
    Ref<content_type_s_Table> _Content_type_s;
    Ref<Table<model_ITEM>> _Model;
    Ref<Table<ConditionItem>> _Condition;
    Ref<Table<BuffGroupItem>> _BuffGroup;
    Ref<Table<BuffRejectGroupItem>> _BuffRejectGroup;
    Ref<Table<stage_ITEM>> _Stage;
    Ref<Table<stage_s_ITEM>> _StageS;
    Ref<Table<npcgroup_ITEM>> _NpcGroup;
    Ref<MonsterTable> _Monster;
    Ref<Table<SoundItem>> _Sound;
    Ref<SoundImageItemTable> _SoundImage;
    Ref<SoundAudioItemTable> _SoundAudio;
    Ref<Table<TabListMenu_ITEM>> _TabListMenu;
    Ref<Table<TabListMenuItem_ITEM>> _TabListMenuItem;
    Dict<PlayerType, Ref<player_name_Table>> _PlayerNameDic;

private:
    List<Ref<TableBase>> tablesWithoutFile;
};

} // namespace game
