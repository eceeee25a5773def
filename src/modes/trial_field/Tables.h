#pragma once

// The trial field's pieces, sections and chapters, with the texts of pieces and sections. Piece and section rows serve
// the challenge browser directly; chapter rows reach it through TrialFieldChapterItemData.

#include "base/List.h"
#include "modes/challenge/api/ChallengeRows.h"
#include "tables/SingletonTable.h"
#include "tables/rows/stages/UnlockSet.h"

#include <string>

namespace game::trial_field {

struct training_piece_ITEM : TableItem, challenge::IChallengePiece {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    int I_up_piece_id() const { return up_piece_id; }

    int ID = 0;
    int up_piece_id = 0;
};

struct training_piece_s_ITEM : TableItem, challenge::IChallengeSPiece {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    const std::string& I_piece_tip() const { return piece_tip; }

    int ID = 0;
    std::string piece_name;
    /// Not in the file.
    std::string piece_tip;
};

struct training_section_ITEM : TableItem, challenge::IChallengeSection {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int I_belong_piece_id() const override { return belong_piece_id; }
    int I_unlock_lv() const override { return unlock_lv; }
    std::string I_pic_name() const override { return pic_name; }
    int I_up_chapter_id() const { return up_chapter_id; }
    int I_show_id() const { return show_id; }

    int ID = 0;
    int belong_piece_id = 0;
    int unlock_lv = 0;
    /// A section id.
    int up_chapter_id = 0;
    int show_id = 0;
    std::string pic_name;
};

struct training_section_s_ITEM : TableItem, challenge::IChallengeSSection {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int I_id() const { return ID; }
    std::string I_section_name() const override { return section_name; }
    const std::string& I_section_tip() const { return section_tip; }
    const std::string& I_section_img_set() const { return monster_pic_iconset; }
    const std::string& I_section_img_icon() const { return monster_pic_show; }

    int ID = 0;
    std::string section_name;
    std::string section_tip;
    std::string monster_pic_iconset;
    std::string monster_pic_show;
};

/// One level above 0 of a chapter: what it scales on the stage's monsters, and what it pays.
struct TrainingLevelGroup {
    int monsterKey1 = 0; // a property type of the normal monsters
    float wildcardValue1 = 0;
    int monsterKey2 = 0;
    float wildcardValue2 = 0;
    int BossKey3 = 0; // a property type of the bosses
    float wildcardValue3 = 0;
    int BossKey4 = 0;
    float wildcardValue4 = 0;
    int reward = 0;
};

struct training_chapter_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int ID = 0;
    int belong_section_id = 0;
    int show_id = 0;
    /// The chapter that must have been won first; -1 for none.
    int unlock_chapter_id = 0;
    int stage_ID = 0;
    /// The reward of level 0.
    int initReward = 0;
    /// Challenges allowed until the server resets the counts.
    int ChallengeNumber = 0;
    /// Every row has as many as the file has "monsterKey1_" columns.
    List<TrainingLevelGroup> LevelGroups;
};

struct training_piece_Table : SingletonTable<training_piece_Table, training_piece_ITEM> {};
struct training_piece_s_Table : SingletonTable<training_piece_s_Table, training_piece_s_ITEM> {};
struct training_section_Table : SingletonTable<training_section_Table, training_section_ITEM> {};
struct training_section_s_Table : SingletonTable<training_section_s_Table, training_section_s_ITEM> {};

class training_chapter_Table : public SingletonTable<training_chapter_Table, training_chapter_ITEM> {
public:
    /// Which chapter each one unlocks, and which it depends on.
    Ref<TableItemRes> tableResMgr = New<TableItemRes>();

protected:
    void InitImp(TableInitType initType) override;
};

} // namespace game::trial_field
