#pragma once

// The board's tables, shared with the server's rules: chapters, star rewards, skill items, boxes, layer effects,
// mystical persons and their options, merchant goods, magical weapons and grid effects, with their texts. The layout
// templates are in Formwork.h. Some columns serve only the shared rules.

#include "base/Dict.h"
#include "base/List.h"
#include "modes/oracle/rules/Kinds.h"
#include "tables/SingletonTable.h"

#include <optional>
#include <string>

namespace game::oracle {

/// A chapter: a stack of layers, one layout each.
struct oracle_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    int I_ID() const { return id; }
    int I_belong_chapter_id() const { return show_id; }
    int I_unlock_chapter_id() const { return unlock_id; }
    int AllLayer() const { return formworkArr.Count(); }
    /// The stars of all its layouts; kept once above 0.
    int AllStartCount();
    /// -1 without rewards; past the end, the last.
    static int GetRewardIdByIndex(const List<int>* rewards, int index);
    /// Logs each entry of `rewardArr` that names no drop.
    static void CheckReward(AssertContont& check, const std::string& rewardStr, const List<int>& rewardArr,
                            const std::string& fieldName);

    int id = 0;
    int unlock_id = 0; // the chapter whose stars open this one; -1 for open
    int show_id = 0;
    std::string earth_path;
    std::string bridge_path;
    std::string formwork; // layout ids by layer
    int unlock_onhook_id = 0;
    int openStarCount = 0;

    List<int> formworkArr;
    int starCount = 0;
    int grid_reward = 0;
};

struct oracle_ITEM_s_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont&) override {}

    int id = 0;
    std::string name;
};

struct Oracle_star_reward_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int OracleId = 0;
    int starCount = 0;
    int reward_id = 0;
    int personality_id = 0;
    int personality_reward_id = 0; // shown beside the first when above 0
};

struct Oracle_item_effect : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont&) override {}

    bool CanUse() const { return is_use == 1; }
    OracleEnum::OracleItemSkillType skillType() const { return static_cast<OracleEnum::OracleItemSkillType>(type); }

    int id = 0;
    int type = 0;
    int suc_weight = 0; // what the function tip shows for its {0}
    std::string modelName;
    int value1 = 0;
    int value2 = 0;
    int price = 0; // in the run's money
    int is_use = 0;
};

struct Oracle_item_effect_s : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont&) override {}

    int id = 0;
    std::string name;
    std::string des; // before the "$" of the cell
    std::string iconset;
    std::string iconimg;
    std::string funcTips; // after it
};

struct Oracle_box_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    bool CanUp() const { return upToId != -1; }

    int id = 0;
    int upToId = -1;
    std::string modelName;
};

struct Oracle_specialEffect_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    OracleEnum::SpecialEffectType effectType() const { return static_cast<OracleEnum::SpecialEffectType>(type); }

    int id = 0;
    int type = 0;
    int value1 = 0;
    int value2 = 0;
    std::string icon;
};

struct Oracle_specialEffect_s_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
    std::string res;
};

struct Oracle_mysterious_man_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont&) override {}

    OracleEnum::MysticalPersonType personType() const {
        return static_cast<OracleEnum::MysticalPersonType>(mysterious_man_type);
    }

    int id = 0;
    int mysterious_man_type = 0;
    int opening_talk = 0;
    int farewell_talk = 0;
    int again_talk = 0;
    int result_talk1 = 0;
    int result_talk2 = 0;
    int first_option_id = 0; // below 1: none
    int ag_option_id = 0;
};

struct Oracle_option_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont&) override {}

    int I_jump_talk_id1() const { return jump_talk_id1; }
    int I_jump_talk_id2() const { return jump_talk_id2; }
    int I_jump_talk_id3() const { return jump_talk_id3; }

    int id = 0;
    int jump_talk_id1 = 0;
    int jump_talk_id2 = 0;
    int jump_talk_id3 = 0;
};

struct Oracle_option_s_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont&) override {}

    const std::string& I_title1() const { return title1; }
    const std::string& I_title2() const { return title2; }
    const std::string& I_title3() const { return title3; }

    int id = 0;
    std::string title1;
    std::string title2;
    std::string title3;
};

struct Oracle_merchant_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont&) override {}

    /// A plain drop rather than a skill item.
    bool IsReward() const { return if_oracle_item == -1; }

    int id = 0;
    int item_reward = 0;
    int item_weight = 0;
    int if_oracle_item = -1;
};

struct Oracle_weapon_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int skill_id = 0;
    int skill_lv = 0;
    int price = 0;
    std::string iconset;
    std::string iconimg;
};

struct Oracle_weapon_s_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string name;
    std::string res;
};

/// How an effect of a grid effect row picks, and what it aims at: kinds the rows number, with no names here.
GAME_ENUM(ChooseType);
GAME_ENUM(TarGetType);

/// One effect of a grid effect row.
struct OracleEffectInfo {
    ChooseType chooseType{};
    TarGetType targetType{};
    int effectId = 0;
};

struct Oracle_effect_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    List<OracleEffectInfo> effectInfoArr;
};

/// The rows of a table sorted by id, as the weights of a layout are matched with them; made once.
template <class Self, class Row>
class SortedTable : public SingletonTable<Self, Row> {
public:
    const List<Ref<Row>>& AllItems();

private:
    std::optional<List<Ref<Row>>> _allItems;
};

struct oracle_Table : SingletonTable<oracle_Table, oracle_ITEM> {};
struct oracle_s_Table : SingletonTable<oracle_s_Table, oracle_ITEM_s_item> {};

class Oracle_star_reward_Table : public SingletonTable<Oracle_star_reward_Table, Oracle_star_reward_item> {
public:
    /// Star count to row; null for a chapter without rewards.
    const Dict<int, Ref<Oracle_star_reward_item>>* GetAllRewardsByOracleID(int oracleID) const;

    Dict<int, Dict<int, Ref<Oracle_star_reward_item>>> dic;

protected:
    void InitImp(TableInitType initType) override;
};

class Oracle_effect_Table : public SortedTable<Oracle_effect_Table, Oracle_item_effect> {
public:
    /// The first in file order.
    Ref<Oracle_item_effect> GetItemBySkillType(OracleEnum::OracleItemSkillType type);
};

struct Oracle_effect_s_Table : SingletonTable<Oracle_effect_s_Table, Oracle_item_effect_s> {};
struct Oracle_box_Table : SortedTable<Oracle_box_Table, Oracle_box_item> {};
struct Oracle_specialEffect_Table : SingletonTable<Oracle_specialEffect_Table, Oracle_specialEffect_item> {};
struct Oracle_specialEffect_s_Table : SingletonTable<Oracle_specialEffect_s_Table, Oracle_specialEffect_s_item> {};

class Oracle_mysterious_man_Table : public SortedTable<Oracle_mysterious_man_Table, Oracle_mysterious_man_item> {
public:
    Ref<Oracle_mysterious_man_item> GetItemByMysteriousManType(OracleEnum::MysticalPersonType type);

    Dict<OracleEnum::MysticalPersonType, Ref<Oracle_mysterious_man_item>> MysteriousManDic;
};

struct Oracle_option_item_Table : SingletonTable<Oracle_option_item_Table, Oracle_option_item> {};
struct Oracle_option_s_item_Table : SingletonTable<Oracle_option_s_item_Table, Oracle_option_s_item> {};

class Oracle_merchant_Table : public SingletonTable<Oracle_merchant_Table, Oracle_merchant_item> {
public:
    int sumWeight = 0;
    int sumItemWeight = 0; // of the skill items only

protected:
    void InitImp(TableInitType initType) override;
};

class Oracle_weapon_Table : public SortedTable<Oracle_weapon_Table, Oracle_weapon_item> {
public:
    /// Every weapon not excluded, by id, with its place in AllItems; `count` does not limit it.
    Dict<int, int> RandomItem(int count, const List<int>* excludeList);
};

struct Oracle_weapon_s_Table : SingletonTable<Oracle_weapon_s_Table, Oracle_weapon_s_item> {};
struct Oracle_effect_item_Table : SingletonTable<Oracle_effect_item_Table, Oracle_effect_item> {};

/// Queues the sixteen tables.
struct Tables {
    static void Load();
};

template <class Self, class Row>
const List<Ref<Row>>& SortedTable<Self, Row>::AllItems() {
    if (!_allItems) {
        List<Ref<Row>> rows = this->items();
        rows.Sort([](const Ref<Row>& a, const Ref<Row>& b) { return a->id < b->id; });
        _allItems = std::move(rows);
    }
    return *_allItems;
}

} // namespace game::oracle
