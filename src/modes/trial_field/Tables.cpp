/*
 * Binds the columns of the trial field's five tables to the fields of their rows and checks the
 * ids that point into other tables. Each CollectCustomFields names the columns, and the CheckImp
 * methods report an id that its target table lacks. Once the chapters are loaded, InitImp also
 * records which chapter depends on which.
 */
#include "modes/trial_field/Tables.h"

#include "base/Format.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::trial_field {

void training_piece_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(up_piece_id, "up_piece_id");
}

void training_piece_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(piece_name, "piece_name");
}

void training_section_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(belong_piece_id, "belong_piece_id");
    c.FieldTitle(unlock_lv, "unlock_lv");
    c.FieldTitle(up_chapter_id, "up_chapter_id");
    c.FieldTitle(show_id, "show_id");
    c.FieldTitle(pic_name, "pic_name");
}

void training_section_ITEM::CheckImp(AssertContont& check) {
    // Only ids from 1 up are looked up, so 0 and -1 both pass as no required section.
    if (up_chapter_id >= 1)
        check.CheckTable("training_section", up_chapter_id,
                         Format("试炼战场:{0}字段: up_chapter_id数据:{1}在training_section表不存在！",
                                TableMgr::DataError(), up_chapter_id));
}

void training_section_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(section_name, "section_name");
    c.FieldTitle(section_tip, "section_tip");
    c.FieldTitle(monster_pic_iconset, "monster_pic_iconset");
    c.FieldTitle(monster_pic_show, "monster_pic_show");
}

void training_chapter_ITEM::CollectCustomFields(Columns& c) {
    // The number of level groups follows from the file: five columns that start with
    // "monsterKey1_" give every row five groups. A further level therefore needs the whole set of
    // nine columns, not just the first.
    c.ClassTitles(LevelGroups, c.CountColumns("monsterKey1_"), [&](TrainingLevelGroup& group, int i) {
        c.FieldTitle(group.monsterKey1, {"monsterKey1_{0}", i});
        c.FieldTitle(group.wildcardValue1, {"wildcardValue1_{0}", i});
        c.FieldTitle(group.monsterKey2, {"monsterKey2_{0}", i});
        c.FieldTitle(group.wildcardValue2, {"wildcardValue2_{0}", i});
        c.FieldTitle(group.BossKey3, {"BossKey3_{0}", i});
        c.FieldTitle(group.wildcardValue3, {"wildcardValue3_{0}", i});
        c.FieldTitle(group.BossKey4, {"BossKey4_{0}", i});
        c.FieldTitle(group.wildcardValue4, {"wildcardValue4_{0}", i});
        // This column has no underscore before its number, unlike the others of the group.
        c.FieldTitle(group.reward, {"reward{0}", i});
    });
    c.FieldTitle(ID, "ID");
    c.FieldTitle(belong_section_id, "belong_section_id");
    c.FieldTitle(show_id, "up_chapter_id");
    c.FieldTitle(unlock_chapter_id, "unlock_chapter_id");
    c.FieldTitle(stage_ID, "stage_ID");
    c.FieldTitle(initReward, "initReward");
    // The column is called "frequency" in the file, so a search for the field's name will not find
    // it there.
    c.FieldTitle(ChallengeNumber, "frequency");
}

// The stage and the level 0 reward are checked on every row, whatever their value. The section and
// the chapter to win first are optional and are checked only when positive, which lets -1 stand
// for none.
void training_chapter_ITEM::CheckImp(AssertContont& check) {
    check.CheckTable(
        "stage", stage_ID,
        Format("试炼战场:{0}字段: stage_ID数据:{1}在stage_ITEM表不存在！", TableMgr::DataError(), stage_ID));
    check.CheckTable("reward", initReward,
                     Format("试炼战场:{0}字段: reward数据:{1}在reward表不存在！", TableMgr::DataError(), initReward));
    if (belong_section_id > 0)
        check.CheckTable("training_section", belong_section_id,
                         Format("试炼战场:{0}字段: belong_section_id数据:{1}在training_section表不存在！",
                                TableMgr::DataError(), belong_section_id));
    if (unlock_chapter_id >= 1)
        check.CheckTable("training_chapter", unlock_chapter_id,
                         Format("试炼战场:{0}字段: unlock_chapter_id数据:{1}在training_chapter表不存在！",
                                TableMgr::DataError(), unlock_chapter_id));
}

void training_chapter_Table::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    // Starts from an empty object, so pairs from an earlier load do not stay behind.
    tableResMgr = New<TableItemRes>();
    for (const Ref<training_chapter_ITEM>& row : items())
        if (row->unlock_chapter_id >= 1)
            tableResMgr->Add(row->ID, row->unlock_chapter_id);
}

} // namespace game::trial_field
