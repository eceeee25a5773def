/*
 * Binds the columns of the holy mark and holy core tables to their rows, and answers lookups and
 * weighted draws from them. Load registers the tables and the mark templates; once the rows are
 * read, each row's Init turns raw cells into usable lists, and Tables::Init has the tables build
 * their dictionaries. Lookups through those dictionaries find nothing before that step. Some
 * tables have no index and scan their rows instead. The tuning values at the end turn a general
 * making mode into a concrete one and supply random fractions.
 */
#include "heroes/holy_mark/Tables.h"

#include "base/Format.h"
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/reward/api/Rewards.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "heroes/holy_mark/Values.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::holy_mark {
namespace {

using backpack::ItemType;

} // namespace

// The mark templates.

void holymark_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(back_img, "back_img");
    c.FieldTitle(exp, "exp");
    c.FieldTitle(type, "type");
    c.FieldTitle(rarity, "rarity");
    c.FieldTitle(level, "level");
    // The two lists run in parallel: entry i of main_value is the amount for entry i of main_type,
    // and Init pairs them.
    c.ArrayTitles(main_type, "main_type{0}", 4);
    c.ArrayTitles(main_value, "main_value{0}", 4);
    c.ArrayTitles(subattr_type, "subattr{0}_type", 5);
    c.FieldTitle(attrcopies, "attrcopies");
    c.FieldTitle(unitvalue, "unitvalue");
    c.FieldTitle(access_type, "access_type");
    c.FieldTitle(rare_count, "rare_count");
    c.FieldTitle(rare_ratio, "rare_ratio");
    c.FieldTitle(hero_lv, "hero_lv");
}

// Keeps a main attribute only when both its type and its value are positive. Types 1, 0, 3, 0 with
// values 100, 50, 20, 0 leave the pairs (1, 100) and (3, 20), so a position in mainPros need not
// match the column number.
void holymark_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    mainPros.Clear();
    for (int i = 0; i < 4 && i < main_type.Count() && i < main_value.Count(); ++i)
        if (main_type[i] > 0 && main_value[i] > 0)
            mainPros.Add({main_type[i], main_value[i]});
}

bool holymark_Table::GetHolyMarkByItemID(int itemID, Ref<holymark_ITEM>& row) const {
    const Ref<holymark_ITEM>* found = holyMarkDic.Find(itemID);
    // The caller's reference is overwritten on a miss too, so it never keeps a row from an earlier
    // lookup.
    row = found ? *found : nullptr;
    return row != nullptr;
}

Ref<holymark_ITEM> holymark_Table::GetHolyMarkItemByLvRarityAndMakeMod(int lv, int rarity, int mod) const {
    // A general mode is replaced by a drawn one here, so two calls with the same arguments may
    // return different rows. The drawn mode is also the one named in the log line below.
    mod = Values::Get().GetHolyMarkModByTemplate(mod);
    if (const auto* types = holyMarkItemsDic.Find(lv))
        if (const auto* rarities = types->Find(mod))
            if (const Ref<holymark_ITEM>* row = rarities->Find(rarity))
                return *row;
    MyLog::Log("holymark_ITEM lv:{0}, rarity{1},mod:{2} is null!", lv, rarity, mod);
    return nullptr;
}

int holymark_Table::GetMaxHeroLvOfType(int type, int curLv) const {
    const List<int>* levels = holyMarkTypeLvDic.Find(type);
    if (!levels)
        return 0;
    // Index sorts the levels upwards, so the first match from the end is the highest one allowed.
    // With levels 1, 20 and 40, a curLv of 35 gives 20; a curLv below them all gives 0.
    for (int i = levels->Count() - 1; i >= 0; --i)
        if ((*levels)[i] <= curLv)
            return (*levels)[i];
    return 0;
}

// Clears the dictionaries first, so it can be run again on the same rows without doubling the
// level lists.
void holymark_Table::Index() {
    holyMarkDic.Clear();
    holyMarkItemsDic.Clear();
    holyMarkTypeLvDic.Clear();
    const Ref<backpack::BackPackPublicPlugin> backpack = backpack::BackPackPublicPlugin::singleton();
    for (const Ref<holymark_ITEM>& row : items()) {
        if (!row)
            continue;
        holyMarkDic.Set(row->id, row);
        // The keys go level, type, rarity. The lookup by making mode uses the same order and
        // matches the drawn mode against the row's type.
        holyMarkItemsDic.GetOrAdd(row->level).GetOrAdd(row->type).Set(row->rarity, row);
        if (backpack)
            backpack->AddItemLevelData(ItemType::Item_HolyMark, row->id, row->level);
        List<int>& levels = holyMarkTypeLvDic.GetOrAdd(row->type);
        // Rows of one type that differ only in rarity or the like may share a hero level, and each
        // level is wanted once.
        if (!levels.Contains(row->hero_lv))
            levels.Add(row->hero_lv);
    }
    // GetMaxHeroLvOfType searches from the end and depends on this order.
    for (auto& [type, levels] : holyMarkTypeLvDic)
        levels.Sort([](int a, int b) { return a < b; });
}

void holymark_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(res, "res");
}

// The cell holds two texts parted by '$': "a$b" leaves "a" in res and "b" in funcTips, and further
// parts are dropped. As res is overwritten, a second run on the same row would find no '$' and
// empty funcTips.
void holymark_s_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Only spaces go: the table is read with its line breaks, and a tip's second line stays a line.
    const List<std::string> parts = CommonUtils::SplitArray(res, '$');
    res = parts.Count() > 0 ? parts[0] : std::string();
    funcTips = parts.Count() > 1 ? parts[1] : std::string();
}

// Secondary attributes.

void subattr_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(system, "system");
    c.FieldTitle(attr_type, "attr_type");
    c.FieldTitle(attrvalue_type, "attrvalue_type");
    c.FieldTitle(percent_attr1, "percent_attr1");
    c.FieldTitle(attrvalue, "attrvalue");
    c.FieldTitle(ratio, "ratio");
    c.FieldTitle(showRare, "showRare");
}

// The weight of all rows of the given kind. For the kind set in Values it equals the last running
// sum that Index stores for the rare rows.
int subattr_Table::GetTotalRareRatio(int rareSubAttrType) {
    int total = 0;
    for (const Ref<subattr_ITEM>& row : items())
        if (row && row->attrvalue_type == rareSubAttrType)
            total += row->ratio;
    return total;
}

// The counterpart of GetTotalRareRatio: each row counts in exactly one of the two totals for the
// same kind.
int subattr_Table::GetTotalNormalRatio(int rareSubAttrType) {
    int total = 0;
    for (const Ref<subattr_ITEM>& row : items())
        if (row && row->attrvalue_type != rareSubAttrType)
            total += row->ratio;
    return total;
}

// Stores running sums rather than single weights, separately for rare and normal rows. Normal rows
// with ratios 10, 30 and 60 are stored as 10, 40 and 100, so a row's share is the gap to the sum
// before it.
void subattr_Table::Index() {
    SubNormalAttrRatioDic.Clear();
    SubRareAttrRatioDic.Clear();
    int normal = 0;
    int rare = 0;
    // Read once for the whole pass, so Values must already hold its final rare kind when the index
    // is built.
    const int rareKind = Values::Get().RareSubAttrType;
    for (const Ref<subattr_ITEM>& row : items()) {
        if (!row)
            continue;
        if (row->attrvalue_type == rareKind)
            SubRareAttrRatioDic.Set(row->id, rare += row->ratio);
        else
            SubNormalAttrRatioDic.Set(row->id, normal += row->ratio);
    }
}

void subattr_color_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(rarity, "rarity");
    c.FieldTitle(attrrarity_ratio, "attrrarity_ratio");
    c.FieldTitle(ratio, "ratio");
    c.FieldTitle(ratio_make, "ratio_make");
}

void subattr_color_ITEM::CheckImp(AssertContont& check) {
    check.GrateEquel(static_cast<float>(rarity), 0, "圣印:" + TableMgr::DataError() + " rarity 必须大于0");
}

// Adds the making weights of every grade up to and including `rarity`, so a limit of 3 leaves out
// the rows of grade 4 and above.
int subattr_color_Table::GetTotalMakeRatio(int rarity) {
    int total = 0;
    for (const Ref<subattr_color_ITEM>& row : items())
        if (row && row->rarity <= rarity)
            total += row->ratio_make;
    return total;
}

int subattr_color_Table::GetTotalRefineRatio(int rarity) {
    int total = 0;
    for (const Ref<subattr_color_ITEM>& row : items())
        if (row && row->rarity <= rarity)
            total += row->ratio;
    return total;
}

// Two running sums over the same rows, one for refining and one for making. When the rows stand in
// ascending order of distinct rarities, the sum stored for a rarity equals what the matching total
// method returns for it.
void subattr_color_Table::Index() {
    SubMakeRarityAttrRatioDic.Clear();
    SubRefineRarityAttrRatioDic.Clear();
    int refine = 0;
    int make = 0;
    for (const Ref<subattr_color_ITEM>& row : items()) {
        if (!row)
            continue;
        SubRefineRarityAttrRatioDic.Set(row->rarity, refine += row->ratio);
        SubMakeRarityAttrRatioDic.Set(row->rarity, make += row->ratio_make);
    }
}

// Making.

void makemark_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(holymark_lv, "holymark_lv");
    c.FieldTitle(make_mod, "make_mod");
    c.FieldTitle(lucyvalue, "lucyvalue");
    c.FieldTitle(player_lv, "player_lv");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(senior_lucyvalue, "senior_lucyvalue");
    for (int n = 1; n <= 4; ++n) {
        // Column names count from 1 and the array from 0.
        MakeItem& group = _MakeItems[static_cast<size_t>(n - 1)];
        c.FieldTitle(group.type, {"itemtype{0}", n});
        c.FieldTitle(group.count, {"amount{0}", n});
        c.FieldTitle(group.item, {"item{0}", n});
    }
    c.FieldTitle(normalCurrency.type, "moneytype");
    c.FieldTitle(normalCurrency.count, "moneynum");
    c.FieldTitle(normalCurrency.item, "moneyid");
    c.FieldTitle(seniorCurrency.type, "senior_moneytype");
    c.FieldTitle(seniorCurrency.count, "senior_moneynum");
    c.FieldTitle(seniorCurrency.item, "senior_moneyid");
}

// Drops the groups without an item, so that MakeItems lists only real costs. _MakeItems keeps all
// four as read, and CheckImp goes over those.
void makemark_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    MakeItems.Clear();
    for (const MakeItem& group : _MakeItems)
        if (group.item > 0)
            MakeItems.Add(group);
}

void makemark_ITEM::CheckImp(AssertContont& check) {
    check.GrateEquel(static_cast<float>(holymark_lv), 0, "圣印:" + TableMgr::DataError() + " holymark_lv 必须大于0");
    check.GrateEquel(static_cast<float>(make_mod), 0, "圣印:" + TableMgr::DataError() + " make_mod 必须大于0");
    const Ref<backpack::BackPackPublicPlugin> backpack = backpack::BackPackPublicPlugin::singleton();
    for (const MakeItem& group : _MakeItems) {
        if (group.item < 1)
            continue;
        // A type that translates to no reward kind is passed over. Of the others, money is looked
        // up among the currencies and bag items among the item templates; further kinds are not
        // checked.
        const std::optional<Reward> kind = reward::TranslateRewardType(group.type);
        if (!kind)
            continue;
        if (kind->mainType == eRewardType::Money)
            check.True(money::MoneyPublicPlugin::CheckHaveMoney(group.item),
                       Format("圣印:{0}id:{1},type:{2}在money表里不存在", TableMgr::DataError(), group.item,
                              ItemType{kind->subType}));
        else if (kind->mainType == eRewardType::BackPack)
            check.True(backpack && backpack->GetItemSTemplate(ItemType{kind->subType}, group.item) != nullptr,
                       Format("圣印:{0}id:{1},type:{2}在道具里不存在", TableMgr::DataError(), group.item,
                              ItemType{kind->subType}));
    }
}

Ref<makemark_ITEM> makemark_Table::GetMakeMarkItemByLvAndMod(int lv, int mod) const {
    if (const auto* mods = makeMarkItemsDic.Find(lv))
        if (const Ref<makemark_ITEM>* row = mods->Find(mod))
            return *row;
    return nullptr;
}

int makemark_Table::GetMinMakeLv() {
    // The level is reckoned on the first call and kept, so that call must come after the rows are
    // loaded.
    if (minMakeLv > 0)
        return minMakeLv;
    // The starting value is also the answer for a table without rows, and levels above it could
    // never be reported.
    minMakeLv = 1000;
    for (const Ref<makemark_ITEM>& row : items())
        if (row && row->holymark_lv < minMakeLv)
            minMakeLv = row->holymark_lv;
    return minMakeLv;
}

int makemark_Table::GetMaxMakeLv() {
    if (maxMakeLv > 0)
        return maxMakeLv;
    // With no rows the answer stays -1, which the test above does not take as stored, so the next
    // call scans again.
    maxMakeLv = -1;
    for (const Ref<makemark_ITEM>& row : items())
        if (row && row->holymark_lv > maxMakeLv)
            maxMakeLv = row->holymark_lv;
    return maxMakeLv;
}

// Keyed by mark level and then by making mode, the order in which GetMakeMarkItemByLvAndMod looks
// them up.
void makemark_Table::Index() {
    makeMarkItemsDic.Clear();
    for (const Ref<makemark_ITEM>& row : items())
        if (row)
            makeMarkItemsDic.GetOrAdd(row->holymark_lv).Set(row->make_mod, row);
}

void markstar_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(luck_rank, "luck_rank");
    c.FieldTitle(holymark_lv, "holymark_lv");
    c.FieldTitle(holymark_star, "holymark_star");
    c.FieldTitle(luckvalue, "luckvalue");
    c.FieldTitle(ratio, "ratio");
    c.FieldTitle(senior_ratio, "senior_ratio");
    c.FieldTitle(luckgrid, "luckgrid");
}

// Builds two views of the same rows: every star row under its level and rank for the draws, and
// one threshold for each level and rank for the lucky value questions.
void markstar_Table::Index() {
    makeStarItemsDic.Clear();
    makeStarValueDic.Clear();
    for (const Ref<markstar_ITEM>& row : items()) {
        if (!row)
            continue;
        makeStarItemsDic.GetOrAdd(row->holymark_lv).GetOrAdd(row->luck_rank).Set(row->holymark_star, row);
        Dict<int, int>& thresholds = makeStarValueDic.GetOrAdd(row->holymark_lv);
        // A rank has a row for each star, so only the first one met supplies the rank's threshold.
        if (!thresholds.ContainsKey(row->luck_rank))
            thresholds.Add(row->luck_rank, row->luckvalue);
    }
}

// The highest rank whose luckvalue has been reached, whatever order the rows come in. With
// thresholds 0, 100 and 300 for ranks 1 to 3, a value of 150 gives rank 2. Rank 1 is the answer
// when nothing matches.
int markstar_Table::DrawnRank(int level, int value) const {
    int rank = 1;
    if (const auto* ranks = makeStarItemsDic.Find(level))
        for (const auto& [r, stars] : *ranks)
            for (const auto& [star, row] : stars)
                if (row->luckvalue <= value && row->luck_rank > rank)
                    rank = row->luck_rank;
    return rank;
}

int markstar_Table::GetLuckyRankByLuckyValue(int level, int value) const {
    const Dict<int, int>* ranks = makeStarValueDic.Find(level);
    if (!ranks)
        return 1;
    int result = 1;
    // Stops at the first rank whose threshold lies above the value, and otherwise ends on the last
    // one. With thresholds 0, 100 and 300, a value of 150 gives rank 3, where DrawnRank gives 2.
    // The ranks must come in ascending order for this to hold.
    for (const auto& [rank, threshold] : *ranks) {
        result = rank;
        if (threshold > value)
            break;
    }
    return result;
}

// The next threshold still ahead: with 0, 100 and 300, a value of 150 gives 300. From 300 on, or
// for an unknown level, the value itself comes back.
int markstar_Table::GetMaxLuckyValueByLuckyValue(int level, int value) const {
    if (const Dict<int, int>* ranks = makeStarValueDic.Find(level))
        for (const auto& [rank, threshold] : *ranks)
            if (threshold > value)
                return threshold;
    return value;
}

int markstar_Table::GetMaxLuckyValueByLuckyRank(int level, int rank) const {
    const Dict<int, int>* ranks = makeStarValueDic.Find(level);
    if (!ranks)
        return 0;
    int result = 0;
    // Takes the threshold of the first rank above the given one, or the last threshold if there is
    // none. With 0, 100 and 300 for ranks 1 to 3, rank 1 gives 100 and rank 3 gives 300.
    for (const auto& [r, threshold] : *ranks) {
        result = threshold;
        if (r > rank)
            break;
    }
    return result;
}

// Compares all thresholds, so unlike the methods above it does not depend on their order.
int markstar_Table::GetMaxLuckyValue(int level) const {
    int result = 0;
    if (const Dict<int, int>* ranks = makeStarValueDic.Find(level))
        for (const auto& [rank, threshold] : *ranks)
            result = std::max(result, threshold);
    return result;
}

// The sum of the star weights that GetRarityByLuckyValueAndRatio walks through. A number drawn for
// that method should lie from 0 to just below this total, with the same level, lucky value and
// isSenior in both calls.
int markstar_Table::GetTotalRatio(int level, int lucky_value, bool isSenior) const {
    const auto* ranks = makeStarItemsDic.Find(level);
    if (!ranks)
        return 0;
    int total = 0;
    if (const auto* stars = ranks->Find(DrawnRank(level, lucky_value)))
        for (const auto& [star, row] : *stars)
            total += isSenior ? row->senior_ratio : row->ratio;
    return total;
}

int markstar_Table::GetRarityByLuckyValueAndRatio(int level, int lucky_value, int ratio, bool isSenior) const {
    const auto* ranks = makeStarItemsDic.Find(level);
    if (!ranks)
        return 1;
    int sum = 0;
    if (const auto* stars = ranks->Find(DrawnRank(level, lucky_value)))
        for (const auto& [star, row] : *stars) {
            // Weights 50, 30 and 20 for stars 1 to 3 give star 1 for ratios 0 to 49, star 2 for 50
            // to 79 and star 3 for 80 to 99. The strict comparison keeps a star of weight 0 from
            // being picked.
            sum += isSenior ? row->senior_ratio : row->ratio;
            if (sum > ratio)
                return row->holymark_star;
        }
    // Reached when the ratio is not below the total weight or the rank has no rows.
    return 1;
}

int markstar_Table::GetGridCountByLevel(int level) {
    // Filled on the first call and not by Index, so the rows must be loaded before anyone asks.
    if (!levelFirstBuilt) {
        for (const Ref<markstar_ITEM>& row : items())
            if (row)
                LevelFirstDic.Set(row->holymark_lv, row);
        levelFirstBuilt = true;
    }
    const Ref<markstar_ITEM>* row = LevelFirstDic.Find(level);
    return row ? (*row)->luckgrid : 0;
}

// Refining and giving back.

void markshape_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mark_level, "mark_level");
    static constexpr std::array<int, 4> columns{1, 2, 4, 3}; // the currency list has the fourth before the third
    for (int k = 1; k <= 5; ++k)
        for (size_t i = 0; i < columns.size(); ++i)
            c.FieldTitle(MakeShapeConsumeItems[static_cast<size_t>(k - 1)].moneyNum[i],
                         {"money_num_{0}_{1}", k, columns[i]});
}

// Scans the rows on every call and returns the first one of that level, or null, which callers
// have to handle.
Ref<markshape_ITEM> markshape_Table::GetMarkShapeByLevel(int lv) {
    for (const Ref<markshape_ITEM>& row : items())
        if (row && row->mark_level == lv)
            return row;
    return nullptr;
}

void resolve_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mark_level, "mark_level");
    c.FieldTitle(mark_rarity, "mark_rarity");
    for (int n = 1; n <= 6; ++n) {
        ResolveItem& entry = ResolveItems[static_cast<size_t>(n - 1)];
        c.FieldTitle(entry.type, {"itemtype{0}", n});
        c.FieldTitle(entry.item, {"item{0}", n});
        c.FieldTitle(entry.count, {"amount{0}", n});
    }
}

// The number of lines is used directly as an index: 0 takes the entry read from the columns
// numbered 1, and 2 the one from those numbered 3. A number outside the array gives no entry
// rather than the nearest one.
std::optional<ResolveItem> resolve_Table::GetResolveItemByLvAndQuality(int lv, int quality, int numofQuality) const {
    const auto* qualities = dic.Find(lv);
    const Ref<resolve_ITEM>* row = qualities ? qualities->Find(quality) : nullptr;
    if (!row || numofQuality < 0 || static_cast<size_t>(numofQuality) >= (*row)->ResolveItems.size())
        return std::nullopt;
    return (*row)->ResolveItems[static_cast<size_t>(numofQuality)];
}

void resolve_Table::Index() {
    dic.Clear();
    for (const Ref<resolve_ITEM>& row : items())
        if (row)
            dic.GetOrAdd(row->mark_level).Set(row->mark_rarity, row);
}

void change_holymark_Item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(itemType, "itemType");
    c.FieldTitle(itemId, "itemId");
    c.FieldTitle(count, "count");
    c.FieldTitle(change_itemType, "change_itemType");
    c.FieldTitle(change_ItemId, "change_ItemId");
    c.FieldTitle(change_Count, "change_Count");
}

void change_holymark_Table::InitImp(TableInitType) {
    for (const Ref<change_holymark_Item>& row : items()) {
        if (!row)
            continue;
        // A zero divisor is logged and the row's changeRate is left as it was.
        if (row->change_Count == 0) {
            MyLog::LogError("change_holymark_Table InitImp item.change_Count={0}", row->change_Count);
            continue;
        }
        // Both counts are converted before dividing, as whole numbers would lose the fraction: 3
        // against 2 gives 1.5, not 1.
        row->changeRate = static_cast<float>(row->count) / static_cast<float>(row->change_Count);
    }
}

// The holy core.

void holycore_lv_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(level, "level");
    c.FieldTitle(exp, "exp");
    c.ArrayTitles(attrcopies, {"attrcopies", "attrcopies2"});
}

void holycore_lv_ITEM::CheckImp(AssertContont& check) {
    check.GrateEquel(static_cast<float>(level), 0, "圣印:" + TableMgr::DataError() + " level 必须大于0");
    check.GrateEquel(static_cast<float>(exp), 0, "圣印:" + TableMgr::DataError() + " exp 必须大于0");
}

void holycore_lv_Table::Index() {
    // Starting from 1 keeps the highest level at 1 or more even when the table has no rows.
    max_lv = 1;
    for (const Ref<holycore_lv_ITEM>& row : items())
        if (row && row->level > max_lv)
            max_lv = row->level;
}

const std::array<std::string, 15>& holycorel_ITEM::ResonanceIDNames() {
    // Built on the first call and shared afterwards, so the returned reference stays valid while
    // the program runs.
    static const std::array<std::string, 15> names = [] {
        std::array<std::string, 15> out;
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = "resonance_id" + std::to_string(i + 1);
        return out;
    }();
    return names;
}

void holycorel_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(back_img, "back_img");
    // cells[i] belongs to the column resonance_id followed by i + 1, and CheckImp names columns by
    // that rule.
    c.ArrayTitles(cells, "resonance_id{0}", 15);
}

void holycorel_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    resonance_ids.Clear();
    for (const int cell : cells)
        if (cell >= 0)
            resonance_ids.Add(cell);
}

void holycorel_ITEM::CheckImp(AssertContont& check) {
    // Named by the cell's own column: an empty column before it leaves no entry in resonance_ids, and counting
    // those entries would name the column before the one at fault.
    for (int i = 0; i < cells.Count() && i < 15; ++i)
        if (cells[i] >= 0)
            check.True(resonance_Table::Find(cells[i]) != nullptr,
                       "圣印核心:" + TableMgr::DataError() + "字段:" + ResonanceIDNames()[static_cast<size_t>(i)] +
                           "数据:" + std::to_string(cells[i]) + "在resonance_ITEM表不存在！");
}

void resonance_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(position, "position");
    c.FieldTitle(attrvalue_type, "attrvalue_type");
    c.FieldTitle(attr_type, "attr_type");
    c.FieldTitle(attrvalue, "attrvalue");
    c.FieldTitle(unitvalue, "unitvalue");
    c.FieldTitle(need_lv, "need_lv");
}

// Loading.

void Tables::Load() {
    // Later calls do nothing, so neither the templates nor the tables are registered twice.
    if (hasLoad)
        return;
    // The backpack plugin is used without a test, so it must exist before the tables are loaded.
    backpack::BackPackPublicPlugin::singleton()->RegisterItemTemplates(ItemType::Item_HolyMark, &GetTemplateHolyMark,
                                                                       &GetSTemplateHolyMark);
    hasLoad = true;
    const Ref<TableMgr> tables = TableMgr::singleton();
    tables->WillLoadPublic<makemark_Table>("makemark");
    tables->WillLoadPublic<holymark_Table>("holymark");
    tables->WillLoadPublic<markstar_Table>("markstar");
    tables->WillLoadPublic<holycorel_Table>("holycore");
    tables->WillLoadPublic<holycore_lv_Table>("holycore_lv");
    tables->WillLoadPublic<resonance_Table>("resonance");
    tables->WillLoadPublic<subattr_Table>("subattr");
    tables->WillLoadPublic<markshape_Table>("markshape");
    tables->WillLoadPublic<resolve_Table>("resolve");
    tables->WillLoadPublic<subattr_color_Table>("subattr_color");
    tables->WillLoadLocalized<holymark_s_Table>("holymark_s", true);
}

// Must run after the rows are read, and again if they are replaced, because the dictionaries refer
// to the row objects. A table that is not there is skipped.
void Tables::Init() {
    if (const auto t = holymark_Table::singleton())
        t->Index();
    if (const auto t = holycore_lv_Table::singleton())
        t->Index();
    if (const auto t = markstar_Table::singleton())
        t->Index();
    if (const auto t = makemark_Table::singleton())
        t->Index();
    if (const auto t = subattr_Table::singleton())
        t->Index();
    if (const auto t = resolve_Table::singleton())
        t->Index();
    if (const auto t = subattr_color_Table::singleton())
        t->Index();
}

// The row is looked up at each call, which is why Load can register this function before any table
// is read.
Ref<backpack::IITemTemplate> Tables::GetTemplateHolyMark(int id) {
    return holymark_Table::Find(id);
}

Ref<backpack::IITemSTemplate> Tables::GetSTemplateHolyMark(int id) {
    return holymark_s_Table::Find(id);
}

// The tuning values' operations.

int Values::GetHolyMarkModByTemplate(int mod) const {
    // The mode stands for a whole list, and one entry is drawn from it. An id listed twice has two
    // places in the draw. With an empty list, or for any other mode, the number comes back
    // unchanged.
    if (mod == HolyMark_Common && !HolyMark_CommonList.IsEmpty())
        return HolyMark_CommonList[BaseRandom::Next(0, HolyMark_CommonList.Count())];
    if (mod == HolyMark_Special && !HolyMark_SpecialList.IsEmpty())
        return HolyMark_SpecialList[BaseRandom::Next(0, HolyMark_SpecialList.Count())];
    return mod;
}

float Values::RandomValue() const {
    // Converting to float before dividing keeps the fraction: with a RandomMax of 1000, a draw of
    // 250 gives 0.25. RandomMax must be above 0.
    return static_cast<float>(BaseRandom::Next(0, RandomMax)) / static_cast<float>(RandomMax);
}

} // namespace game::holy_mark
