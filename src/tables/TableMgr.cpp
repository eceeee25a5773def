/*
 * Makes the shared tables empty and then queues them for loading, each under the path of its file.
 * The constructor fills the fields, and the three Collect methods pass those same fields to
 * WillLoad, so a table exists before any list names it. The three lists do not overlap, which lets
 * a caller queue them at different times. globalValues() and HaveSkill() go through singleton()
 * and have an answer ready for when there is no manager.
 */
#include "tables/TableMgr.h"

#include "tables/AssertContont.h"
#include "tables/rows/battle/Formations.h"
#include "tables/rows/battle/MonsterAITable.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/SkillRules.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/calendar/PeriodTable.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/media/Effects.h"
#include "tables/rows/media/Sounds.h"
#include "tables/rows/platform/Platform_Logic_Table.h"
#include "tables/rows/platform/Platform_Table.h"
#include "tables/rows/platform/Platform_Zone_Table.h"
#include "tables/rows/stages/conflict_Table.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tables/rows/texts/StringTable.h"
#include "tables/rows/ui/Colors.h"
#include "tables/rows/ui/TabListMenus.h"
#include "tables/rows/ui/content_type_s_Table.h"
#include "tables/values/Value_Table.h"

namespace game {
namespace {

// Takes each table's class from its field's type, so a field that changes its type needs no change
// here. New needs the complete class, which is why the row headers are included above and not just
// declared.
template <class... Tables>
void Create(Ref<Tables>&... tables) {
    ((tables = New<Tables>()), ...);
}

} // namespace

// _LoadingTips and _SoundAudio are made here although the lists below don't queue them; the
// client's lists do. _PlayerNameDic stays empty here, and CollectClientTables() adds its entry.
TableMgr::TableMgr(Ref<AssertContont> context, TableInitType side) : BaseTableMgr(std::move(context), side) {
    Create(values, _String, _LoadingTips, _colorTable, chatBlackStrings, blackStrings, platform, platform_zone,
           platform_logic, platform_feature, _Period_Table, _Refresh_Table, _FightEffect, _UIEffect, _Hero, _Heros,
           _Monsters, _Hero_Keepsake, _Hero_Keepsake_s, _Hero_Favour_s, _Content_type_s, _Model, _Condition, _BuffGroup,
           _BuffRejectGroup, _Stage, _StageS, _NpcGroup, _Monster, _Sound, _SoundImage, _SoundAudio, _TabListMenu,
           _TabListMenuItem);
}

const GlobalValues& TableMgr::globalValues() {
    // Static, because the function returns a reference and the fallback must outlive the call.
    static const GlobalValues starting;
    const Ref<TableMgr> tables = singleton();
    return tables && tables->values ? *tables->values : starting;
}

std::string TableMgr::DataError() {
    return AssertContont::TableError;
}

std::optional<bool> TableMgr::HaveSkill(int skillId) {
    const Ref<TableMgr> manager = singleton();
    // An unset std::function throws when called, so it is tested first. The empty result keeps
    // "nobody can tell yet" apart from false, "there is no such skill".
    if (!manager || !manager->GetHaveSkill)
        return std::nullopt;
    return manager->GetHaveSkill(skillId);
}

void TableMgr::CollectPlatformTable() {
    WillLoad(publicTablePath() + "platform", platform);
    WillLoad(publicTablePath() + "platform_zone", platform_zone);
}

// Kept apart from CollectPublicTables() because the client already queues these five with its
// login tables. Adding one of them to the public list as well would queue it twice.
void TableMgr::CollectExtraPublicTables() {
    WillLoad(publicTablePath() + "Sound", _Sound);
    WillLoad(publicTablePath() + "SoundImage", _SoundImage);
    WillLoad(publicTablePath() + "hero", _Hero);
    WillLoad(public_zh_ch_path() + "hero_s", _Heros, ReplaceEnter);
    WillLoad(publicTablePath() + "model", _Model);
}

// The language folder is looked up as each line runs, through the virtual zh_ch_path(), so the
// language has to be set before this call.
void TableMgr::CollectPublicTables() {
    WillLoad(publicTablePath() + "value", values);
    WillLoad(publicTablePath() + "platformFeature", platform_feature);
    WillLoad(publicTablePath() + "platform_logic", platform_logic);
    WillLoad(publicTablePath() + "refresh", _Refresh_Table);
    WillLoad(publicTablePath() + "period", _Period_Table);
    WillLoad(publicTablePath() + "color", _colorTable);
    // File and field names differ here: blank_str fills blackStrings, and chatshield fills
    // chatBlackStrings.
    WillLoad(public_zh_ch_path() + "blank_str", blackStrings);
    WillLoad(public_zh_ch_path() + "chatshield", chatBlackStrings);
    WillLoad(public_zh_ch_path() + "string", _String, ReplaceEnter);
    WillLoad(publicTablePath() + "FightEffect", _FightEffect, ReplaceEnter);
    WillLoad(publicTablePath() + "UIEffect", _UIEffect, ReplaceEnter);
    WillLoad(public_zh_ch_path() + "monster_s", _Monsters, ReplaceEnter);
    WillLoad(publicTablePath() + "Condition", _Condition);
    WillLoad(publicTablePath() + "BuffGroup", _BuffGroup);
    WillLoad(publicTablePath() + "BuffRejectGroup", _BuffRejectGroup);
    WillLoad(publicTablePath() + "stage", _Stage);
    WillLoad(public_zh_ch_path() + "stage_s", _StageS, ReplaceEnter);
    WillLoad(publicTablePath() + "npcgroup", _NpcGroup);
    WillLoad(publicTablePath() + "monster", _Monster);
    WillLoad(publicTablePath() + "hero_keepsake", _Hero_Keepsake);
    WillLoad(public_zh_ch_path() + "hero_keepsake_s", _Hero_Keepsake_s);
    WillLoad(public_zh_ch_path() + "favour_stage_s", _Hero_Favour_s);
    WillLoad(public_zh_ch_path() + "content_type_s", _Content_type_s);
    WillLoad(publicTablePath() + "TabListMenu", _TabListMenu);
    WillLoad(publicTablePath() + "TabListMenuItem", _TabListMenuItem);
    // Assigned and not appended, so a second call replaces these two tables instead of adding two
    // more.
    tablesWithoutFile = {New<gameplay_group_Table>(), New<monster_formation_Table>()};
    // The returned references are dropped, as this class has no fields for these two tables.
    WillLoadPublic<conflict_Table>("conflict");
    WillLoadPublic<MonsterAITable>("MonsterAI");
}

} // namespace game
