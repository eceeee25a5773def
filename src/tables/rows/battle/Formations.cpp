/*
 * Binds the columns of the formation and gameplay group tables, derives lists from their text
 * cells and checks the groups against the monsters. Monster formations are bound through
 * FieldPairTable, the other rows through Columns. Each Init turns label or scene text into
 * integers, and gameplay_group_Table::CheckImp later combines those lists to query MonsterTable.
 * The check therefore needs the rows of all three tables to have been initialised.
 */
#include "tables/rows/battle/Formations.h"

#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"
#include "tables/binding/FieldPairTable.h"
#include "tables/rows/battle/MonsterTable.h"

namespace game {

void monster_formation_ITEM::CollectFields(FieldPairTable& fields) {
    fields.addField(id, "id");
    fields.addField(number1, "number1");
    // FieldPairTable writes only to elements that already exist, so the three zeros in the
    // declaration of each list must match the three titles.
    fields.addArrayFileds(positions, {"position1", "position2", "position3"});
    fields.addArrayFileds(ability_labels, {"ability_label1", "ability_label2", "ability_label3"});
    fields.addField(ability_label_other, "ability_label_other");
}

void monster_formation_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    ability_label_others = CommonUtils::SplitArrayInt(ability_label_other);
    // The other labels go in as they are, repeats included; only the labels of positions are
    // tested against the list.
    abilitys.AddRange(ability_label_others);
    for (int i = 0; i < positions.Count(); ++i) {
        // A position of 0 or less is unused, and its label is ignored. With positions 1, 0, 3,
        // labels 5, 6, 8 and other labels 5, 7, abilitys becomes 5, 7, 8 and items holds positions
        // 1 and 3.
        if (positions[i] <= 0)
            continue;
        items.Set(positions[i], {positions[i], ability_labels[i]});
        if (!abilitys.Contains(ability_labels[i]))
            abilitys.Add(ability_labels[i]);
    }
}

void FormationItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(heroId, "heroId");
}

void gameplay_group_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(scene, "scene");
    c.FieldTitle(mix, "mix");
    c.FieldTitle(formation, "formation");
}

void gameplay_group_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    scenes = CommonUtils::SplitArrayInt(scene);
}

void gameplay_group_Table::CheckImp(AssertContont& check) {
    if (check.initType() != TableInitType::Server)
        return;
    const char* const prefix = AssertContont::TableError;
    const Ref<MonsterTable> monsters = MonsterTable::singleton();
    for (const auto& group : items()) {
        const auto formation = monster_formation_Table::singleton()->GetItemByID(group->formation);
        if (!formation) {
            MyLog::LogError("{0}页签gameplay_group id {1}中的 formation id{2} not found!", prefix, group->id,
                            group->formation);
            continue;
        }
        // Every scene of the group is tried with every species and every label: 2 scenes, 3
        // species and 2 labels make 12 lookups. A failed lookup logs a line of its own, and the
        // one here adds which group asked for it.
        for (const int species : monsters->GetAllSpecies())
            for (const int scene : group->scenes)
                for (const int ability : formation->abilitys)
                    if (monsters->GetTypeMonsterItems(scene, species, ability).IsEmpty())
                        MyLog::LogError(
                            "{0}页签gameplay_group id {1}中的 场景id {2} 人文id {3} 定位id {4}组成的怪物 not found!",
                            prefix, group->id, scene, species, ability);
    }
}

} // namespace game
