/*
 * Looks for a fighter's rows from the nearest source outwards: the row the fighter carries, then
 * the table, by card id. A monster's model is reached through its monster row, a hero's through
 * its hero row. A miss gives null.
 */
#include "battle/hud/FighterRows.h"

#include "battle/replay/api/IFighterAI.h"
#include "battle/stage/fighters/Role.h"
#include "records/battle/record/PlaceRoleData.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"

namespace game::hud {
namespace {

// The placed record's card comes before the AI's start card; without an AI the result is 0.
int CardOf(const stage::Role& r) {
    const Ref<replay::IFighterAI> ai = r.aiData.Lock();
    const Ref<battle::PlaceRoleData> data = ai ? ai->roleData() : nullptr;
    return data ? data->cardId : ai ? ai->startCardId() : 0;
}

} // namespace

Ref<monster_ITEM> MonsterRowOf(const stage::Role& r) {
    if (r.roleType != battle::RoleType::Monster)
        return nullptr;
    // A monster that is no MonsterRole, or has no row of its own, is looked up by card.
    if (const auto* monster = dynamic_cast<const stage::MonsterRole*>(&r); monster && monster->monsterItem)
        return monster->monsterItem;
    return MonsterTable::Find(CardOf(r));
}

Ref<model_ITEM> ModelRowOf(const stage::Role& r) {
    if (r.modelItem)
        return r.modelItem;
    int model = 0;
    if (r.roleType == battle::RoleType::Monster) {
        if (const Ref<monster_ITEM> monster = MonsterRowOf(r))
            model = monster->model;
    } else if (const Ref<hero_ITEM> hero = HeroTable::Find(CardOf(r))) {
        model = hero->model;
    }
    const Ref<TableMgr> tables = TableMgr::singleton();
    // A model id of 0 means no row was found above.
    return tables && tables->_Model && model > 0 ? tables->_Model->GetItemByID(model) : nullptr;
}

} // namespace game::hud
