#pragma once

// The holy mark tables: the marks and their texts, the secondary attributes and their grades, what making costs and
// how luck turns into a grade, what refining costs, what a fed mark gives back, and the holy core's levels, kinds and
// resonances. Maps built from rows keep the order in which their keys first came, which is file order: the luck
// look-ups walk them in that order.

#include "base/Dict.h"
#include "base/List.h"
#include "economy/backpack/api/ItemTemplates.h"
#include "tables/SingletonTable.h"

#include <array>
#include <optional>
#include <string>

namespace game::holy_mark {

/// One main attribute of a mark.
struct HolyMarkMainProItem {
    int main_type = 0;
    int main_value = 0;
};

/// One price or material of making; also one thing that a fed mark gives back.
struct MakeItem {
    int item = 0;
    int type = 0; // a reward type of the tables
    int count = 0;
};
using ResolveItem = MakeItem;

/// The price of one refine: amount i is paid in currency i of Values::RefineConsumeMoneyIDs.
struct MakeShapeConsumeItem {
    std::array<int, 4> moneyNum{0, 0, 0, 0};
};

/// "holymark": one mark template.
struct holymark_ITEM : TableItem, backpack::IITemTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int I_id() const override { return id; }
    backpack::ItemQualityEnum I_qlty() const override { return backpack::ItemQualityEnum{rarity}; }
    std::string I_iconset() const override { return iconset; }
    std::string I_iconimg() const override { return iconimg; }
    std::string I_frameset() const override { return frameset; }
    std::string I_frameimg() const override { return frameimg; }
    int I_model() const override { return 0; }
    int I_price() const override { return 0; }
    int I_rmb_price() const override { return 0; }
    int I_stack() const override { return 1; }
    int I_access_type() const override { return access_type; }
    std::string I_iconsetB() const override { return iconsetB; }
    std::string I_iconimgB() const override { return iconimgB; }

    int id = 0;
    std::string iconset;
    std::string iconimg;
    std::string frameset;
    std::string frameimg;
    std::string back_img;
    int exp = 0; // given to a holy core that eats the mark
    int type = 0;
    int rarity = 0;
    int level = 0;
    List<int> main_type;
    List<int> main_value;
    List<int> subattr_type;
    float attrcopies = 0;
    float unitvalue = 0;
    int access_type = 0;
    int rare_count = 0;
    float rare_ratio = 0;
    int hero_lv = 0;
    std::string iconsetB;
    std::string iconimgB;

    List<HolyMarkMainProItem> mainPros; // the pairs of main_type and main_value that are both above 0
};

class holymark_Table : public SingletonTable<holymark_Table, holymark_ITEM> {
public:
    bool GetHolyMarkByItemID(int itemID, Ref<holymark_ITEM>& row) const;
    /// A make mode that stands for a random type is first replaced by one; null, after an error line, without a row.
    Ref<holymark_ITEM> GetHolyMarkItemByLvRarityAndMakeMod(int lv, int rarity, int mod) const;
    /// The highest equip level of the type that `curLv` reaches; 0 when none does.
    int GetMaxHeroLvOfType(int type, int curLv) const;
    void Index();

    Dict<int, Ref<holymark_ITEM>> holyMarkDic;
    Dict<int, Dict<int, Dict<int, Ref<holymark_ITEM>>>> holyMarkItemsDic; // level, type, rarity
    Dict<int, List<int>> holyMarkTypeLvDic;                               // type to its equip levels, rising
};

/// "holymark_s": a mark's name and texts. What follows the "$" of the description is the function text.
struct holymark_s_ITEM : TableItem, backpack::IITemSTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int I_id() const override { return id; }
    std::string I_name() const override { return name; }
    std::string I_tips() const override { return res; }
    std::string I_usepath() const override { return {}; }
    std::string I_getpath() const override { return {}; }
    std::string I_funcTips() const override { return funcTips; }

    int id = 0;
    std::string name;
    std::string res;
    std::string funcTips;
};

class holymark_s_Table : public SingletonTable<holymark_s_Table, holymark_s_ITEM> {};

/// "subattr": one kind of secondary attribute.
struct subattr_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    bool bRare() const { return showRare > 1; }

    int id = 0;
    int system = 0;
    int attr_type = 0;
    int attrvalue_type = 0;
    float percent_attr1 = 0;
    float attrvalue = 0;
    int ratio = 0;
    int showRare = 0;
};

class subattr_Table : public SingletonTable<subattr_Table, subattr_ITEM> {
public:
    int GetTotalRareRatio(int rareSubAttrType);
    int GetTotalNormalRatio(int rareSubAttrType);
    void Index();

    Dict<int, int> SubNormalAttrRatioDic;
    Dict<int, int> SubRareAttrRatioDic;
};

/// "subattr_color": one grade of secondary attributes.
struct subattr_color_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    int rarity = 0;
    float attrrarity_ratio = 0;
    int ratio = 0;
    int ratio_make = 0;
};

class subattr_color_Table : public SingletonTable<subattr_color_Table, subattr_color_ITEM> {
public:
    int GetTotalMakeRatio(int rarity);
    int GetTotalRefineRatio(int rarity);
    void Index();

    Dict<int, int> SubMakeRarityAttrRatioDic;
    Dict<int, int> SubRefineRarityAttrRatioDic;
};

/// "makemark": what making one mark of a level and mode costs.
struct makemark_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    int holymark_lv = 0;
    int make_mod = 0;
    int lucyvalue = 0;
    int player_lv = 0;
    std::string iconset;
    std::string iconimg;
    int senior_lucyvalue = 0;
    std::array<MakeItem, 4> _MakeItems{};
    MakeItem normalCurrency;
    MakeItem seniorCurrency;

    List<MakeItem> MakeItems; // the groups with an item above 0
};

class makemark_Table : public SingletonTable<makemark_Table, makemark_ITEM> {
public:
    Ref<makemark_ITEM> GetMakeMarkItemByLvAndMod(int lv, int mod) const;
    /// 1000 for an empty table.
    int GetMinMakeLv();
    /// -1 for an empty table.
    int GetMaxMakeLv();
    void Index();

    Dict<int, Dict<int, Ref<makemark_ITEM>>> makeMarkItemsDic;
    int minMakeLv = -1;
    int maxMakeLv = -1;
};

/// "markstar": one grade of one luck rank at one level.
struct markstar_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int luck_rank = 0;
    int holymark_lv = 0;
    int holymark_star = 0;
    int luckvalue = 0;
    int ratio = 0;
    int senior_ratio = 0;
    int luckgrid = 0;
};

class markstar_Table : public SingletonTable<markstar_Table, markstar_ITEM> {
public:
    /// The rank that the make window shows: the first whose threshold lies above `value`, else the last.
    int GetLuckyRankByLuckyValue(int level, int value) const;
    /// The threshold at which the bar that holds `value` is full.
    int GetMaxLuckyValueByLuckyValue(int level, int value) const;
    int GetMaxLuckyValueByLuckyRank(int level, int rank) const;
    int GetMaxLuckyValue(int level) const;
    int GetTotalRatio(int level, int lucky_value, bool isSenior) const;
    int GetRarityByLuckyValueAndRatio(int level, int lucky_value, int ratio, bool isSenior) const;
    int GetGridCountByLevel(int level);
    void Index();

    Dict<int, Dict<int, Dict<int, Ref<markstar_ITEM>>>> makeStarItemsDic; // level, rank, grade
    Dict<int, Dict<int, int>> makeStarValueDic;                           // level, rank to threshold

private:
    /// The rank that a draw at that luck uses.
    int DrawnRank(int level, int value) const;

    Dict<int, Ref<markstar_ITEM>> LevelFirstDic; // each level's last row
    bool levelFirstBuilt = false;
};

/// "markshape": the refine prices of one mark level.
struct markshape_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int mark_level = 0;
    std::array<MakeShapeConsumeItem, 5> MakeShapeConsumeItems{}; // entry K while K locks are set
};

class markshape_Table : public SingletonTable<markshape_Table, markshape_ITEM> {
public:
    Ref<markshape_ITEM> GetMarkShapeByLevel(int lv);
};

/// "resolve": what a mark gives back, by the number of its Gold lines.
struct resolve_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int mark_level = 0;
    int mark_rarity = 0;
    std::array<ResolveItem, 6> ResolveItems{};
};

class resolve_Table : public SingletonTable<resolve_Table, resolve_ITEM> {
public:
    std::optional<ResolveItem> GetResolveItemByLvAndQuality(int lv, int quality, int numofQuality) const;
    void Index();

    Dict<int, Dict<int, Ref<resolve_ITEM>>> dic;
};

/// A rule for exchanging one kind of goods for another. No file fills it.
struct change_holymark_Item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int itemType = 0;
    int itemId = 0;
    int count = 0;
    int change_itemType = 0;
    int change_ItemId = 0;
    int change_Count = 0;
    float changeRate = 1;
};

class change_holymark_Table : public SingletonTable<change_holymark_Table, change_holymark_Item> {
protected:
    void InitImp(TableInitType initType) override;
};

/// "holycore_lv": one level of a holy core, by level as id.
struct holycore_lv_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    int level = 0;
    int exp = 0; // needed to reach the next level
    List<float> attrcopies;
};

class holycore_lv_Table : public SingletonTable<holycore_lv_Table, holycore_lv_ITEM> {
public:
    bool IsMaxLevel(int level) const { return level >= max_lv; }
    bool IsMinLevel(int level) const { return level == 1; }
    int GetNextLevel(int level) const { return IsMaxLevel(level) ? level : level + 1; }
    int GetPreLevel(int level) const { return IsMinLevel(level) ? level : level - 1; }
    void Index();

    int max_lv = 1;
};

/// "holycore": one kind of core and its resonances.
struct holycorel_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    static const std::array<std::string, 15>& ResonanceIDNames();

    int id = 0;
    std::string back_img;
    List<int> cells;
    List<int> resonance_ids; // the cells of 0 or more
};

class holycorel_Table : public SingletonTable<holycorel_Table, holycorel_ITEM> {};

/// "resonance": one bonus of a core.
struct resonance_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int position = 0;
    int attrvalue_type = 0; // which base of the core level, from 1
    int attr_type = 0;
    float attrvalue = 0;
    float unitvalue = 0;
    int need_lv = 0;
};

class resonance_Table : public SingletonTable<resonance_Table, resonance_ITEM> {};

/// Queues the tables and builds their indexes.
class Tables : public Object {
public:
    /// Registers the item look-ups and queues the tables, once.
    void Load();
    /// Builds the indexes, once every table is read.
    static void Init();

    static Ref<backpack::IITemTemplate> GetTemplateHolyMark(int id);
    static Ref<backpack::IITemSTemplate> GetSTemplateHolyMark(int id);

    bool hasLoad = false;
};

} // namespace game::holy_mark
