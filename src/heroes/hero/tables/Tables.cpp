/*
 * Creates the hero module's tables, hands them to the table manager for loading, and answers
 * lookups on them. The constructor makes the member tables, and Load passes those same objects on
 * under their file names, so rows loaded by the manager show up through the members.
 * RegisterItemTemplates connects the experience item and piece tables to the backpack by plain
 * functions, which find the current Tables at each call. The lookups by star and rarity depend on
 * the order of the hero_lv rows.
 */
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "heroes/hero/api/HeroTables.h"
#include "tables/TableMgr.h"

namespace game::hero {
namespace {

using backpack::IITemSTemplate;
using backpack::IITemTemplate;
using backpack::ItemType;

// The backpack asks through these, so they read whatever table is current.

Ref<IITemTemplate> GetTemplateExp(int id) {
    // Null while no Tables exists, so a caller cannot tell that case from an unknown id. The three
    // functions below follow the same pattern.
    const Ref<Tables> tables = Tables::singleton();
    return tables ? tables->item_exp_Table->GetItemByID(id) : nullptr;
}

Ref<IITemSTemplate> GetSTemplateExp(int id) {
    const Ref<Tables> tables = Tables::singleton();
    return tables ? tables->item_exp_s_Table->GetItemByID(id) : nullptr;
}

Ref<IITemTemplate> GetTemplateFragment(int id) {
    const Ref<Tables> tables = Tables::singleton();
    return tables ? tables->pieceTable->GetItemByID(id) : nullptr;
}

Ref<IITemSTemplate> GetSTemplateFragment(int id) {
    const Ref<Tables> tables = Tables::singleton();
    return tables ? tables->piece_s_Table->GetItemByID(id) : nullptr;
}

} // namespace

// Every member table exists from here on, though without rows from the files. Load depends on
// this, as it passes the members on without a check.
Tables::Tables()
    : hero_lvTable(New<Table<hero_lv_ITEM>>()), risingTable(New<Table<rising_ITEM>>()),
      rising_s_Table(New<Table<rising_s_ITEM>>()), pieceTable(New<hero::piece_Table>()),
      piece_s_Table(New<hero::piece_s_Table>()), speakTable(New<Table<speak_ITEM>>()),
      speak_s_Table(New<Table<speak_s_ITEM>>()), attribute_tendency_Table(New<Table<attribute_tendency_ITEM>>()),
      item_exp_Table(New<hero::item_exp_Table>()), item_exp_s_Table(New<hero::item_exp_s_Table>()),
      oldRarity_table(New<Table<oldRarity_ITEM>>()) {}

void Tables::Load() {
    // Only the first call registers anything, so no file is announced twice for this object.
    // TableMgr must exist by then.
    if (hasLoad)
        return;
    hasLoad = true;
    const Ref<TableMgr> mgr = TableMgr::singleton();
    // The two helpers differ in the folder and in the last flag: shared data uses publicTablePath
    // and false, display text the zh_ch path and true.
    const auto publicTable = [&](const std::string& file, const Ref<TableBase>& table) {
        mgr->WillLoad(TableMgr::publicTablePath() + file, table, false);
    };
    const auto localized = [&](const std::string& file, const Ref<TableBase>& table) {
        mgr->WillLoad(mgr->public_zh_ch_path() + file, table, true);
    };
    publicTable("hero_lv", hero_lvTable);
    publicTable("rising", risingTable);
    publicTable("piece", pieceTable);
    publicTable("speak", speakTable);
    publicTable("attribute_tendency", attribute_tendency_Table);
    publicTable("item_exp", item_exp_Table);
    // Tables made in place like this one have no member here; the reference given to the manager
    // is the only one this class hands out.
    publicTable("rarity_a", New<rarity_a_Table>());
    // File and type names differ: the rows of star_a_Table come from qlty_a.
    publicTable("qlty_a", New<star_a_Table>());
    publicTable("skill_score", New<skill_score_Table>());
    publicTable("SkillKeyMsg", New<SkillKeyMsg_Table>());
    publicTable("hero_sound", New<hero_sound_Table>());
    localized("rising_s", rising_s_Table);
    localized("piece_s", piece_s_Table);
    localized("speak_s", speak_s_Table);
    localized("item_exp_s", item_exp_s_Table);
    localized("SkillKeyMsg_s", New<SkillKeyMsg_s_Table>());
    localized("hero_sound_s", New<hero_sound_s_Table>());
    publicTable("favour", New<favour_Table>());
    localized("favour_s", New<favour_s_Table>());
    publicTable("oldRarity", oldRarity_table);
}

void Tables::RegisterItemTemplates() {
    const Ref<backpack::BackPackPublicPlugin> backpack = backpack::BackPackPublicPlugin::singleton();
    // Each item type gets a pair, first the data row and then the text row. The functions capture
    // nothing, so the registration is not tied to this instance.
    backpack->RegisterItemTemplates(ItemType::Item_Exp, &GetTemplateExp, &GetSTemplateExp);
    backpack->RegisterItemTemplates(ItemType::Item_Fragment, &GetTemplateFragment, &GetSTemplateFragment);
}

// Returns the first row in table order whose star_max is high enough, which is the lowest level
// only if the rows ascend. With star_max 1, 1, 2, 3, star 2 gives the third row; star 4 gives
// null.
Ref<hero_lv_ITEM> Tables::GetHeroMinLevelItemByStar(int star) {
    for (const Ref<hero_lv_ITEM>& row : hero_lvTable->items())
        if (row->star_max >= star)
            return row;
    return nullptr;
}

// Works like the star lookup, with the same need for ascending rows and null when no row reaches
// the rarity.
Ref<hero_lv_ITEM> Tables::GetHeroMinLevelItemByRarity(int rarity) {
    for (const Ref<hero_lv_ITEM>& row : hero_lvTable->items())
        if (row->rarity_max >= rarity)
            return row;
    return nullptr;
}

} // namespace game::hero
