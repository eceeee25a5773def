/*
 * Turns table rows into random draws and full listings. Init of drop_ITEM and dropsepcial_ITEM
 * lays weights end to end as ranges, and Pick returns the payload of the range that holds a roll,
 * so Init must come before any roll. GetDropTemples gives template ids, and GetDropItems turns a
 * template's lines into rewards. A special line leads on to dropsepcial_ITEM::GetDropItems, with
 * the line's count as the number of rolls. The same DropSources is passed down the whole way, so
 * one draw asks one set of rows.
 */
#include "economy/drop/Tables.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/reward/api/Rewards.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game::drop {

namespace {

using backpack::ItemType;

constexpr int WeightedPick = droptemple_ITEM::WeightedPick;
constexpr int SpecialLine = -1;
// Passed where a reward is made from a table line, as a line names no quality.
constexpr int NoQuality = -1;
// The position of a column gives its value: LayOut turns index 0 into quality 1, so five columns
// cover 1 to 5. Levels work the same way with six.
constexpr int QualityColumns = 5;
constexpr int LevelColumns = 6;

// The first range that holds the roll wins. None does when the list is empty, and the caller then
// gets nullopt.
template <class Payload>
std::optional<Payload> Pick(const List<DropRuleData<Payload>>& rules, int allRate) {
    const int roll = BaseRandom::Next(allRate);
    for (const DropRuleData<Payload>& rule : rules)
        if (rule.Holds(roll))
            return rule.dropObject;
    return std::nullopt;
}

/// Even a chance of 0 wins on a roll of 0.
bool Wins(int chance, int chanceall) {
    return chance >= BaseRandom::Next(chanceall);
}

/// A range for each positive weight, which yields its number from 1. Gives their sum.
int LayOut(const List<int>& weights, List<DropRuleData<int>>& rules) {
    // Skipped weights still use up their number. Weights 0, 50, 30, 0, 20 give value 2 for 0 to
    // 50, value 3 for 50 to 80 and value 5 for 80 to 100, with a sum of 100.
    int sum = 0;
    for (int i = 0; i < weights.Count(); ++i) {
        if (weights[i] > 0) {
            rules.Add({i + 1, sum, sum + weights[i]});
            sum += weights[i];
        }
    }
    return sum;
}

Reward RewardOf(const DropTemplateItem& line) {
    return reward::MakeByResource(line.itemType, line.itemID, line.GetCount(), NoQuality);
}

// A positive type is a plain reward. For a special line the item id names a dropsepcial row
// instead, and the count is how often it rolls. Another type, or a special id without a row,
// yields nothing.
List<Reward> Yield(const DropTemplateItem& line, const DropSources& sources) {
    if (line.itemType > 0)
        return {sources.reward(line.itemType, line.itemID, line.GetCount())};
    const auto special = line.itemType == SpecialLine ? sources.special(line.itemID) : nullptr;
    return special ? special->GetDropItems(line.GetCount(), sources) : List<Reward>();
}

} // namespace

// The functions capture nothing and look up tables and the plugin at each call, so the sources can
// be built before those are ready, as long as no roll happens until then.
DropSources DropSources::Client() {
    return {.special = [](int id) { return dropsepcial_Table::Find(id); },
            .reward = [](int type, int id, int count) { return reward::MakeByResource(type, id, count, NoQuality); },
            .randomItem = [](int itemType, int quality, int level) -> std::optional<int> {
                const auto item =
                    backpack::BackPackPublicPlugin::singleton()->GetRandomItem(ItemType{itemType}, quality, level);
                return item ? std::optional(item->I_id()) : std::nullopt;
            }};
}

void drop_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(chanceall, "chanceall");
    c.FieldTitle(dropStr, "dropStr");
}

void drop_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // "101|30#102|70" gives template 101 the range 0 to 30, template 102 the range 30 to 100, and
    // allRate 100. An entry without exactly two parts is skipped in all the lists, which keeps
    // templetIDs and chanceIDs aligned by index. Nothing is cleared first, so Init is meant to run
    // once per row.
    for (const std::string& entry : CommonUtils::SplitArray(dropStr)) {
        const List<int> parts = CommonUtils::SplitArrayInt(entry, '|');
        if (parts.Count() != 2)
            continue;
        const int templateId = templetIDs.Add(parts[0]);
        const int weight = chanceIDs.Add(parts[1]);
        ruleDatas.Add({templateId, allRate, allRate + weight});
        allRate += weight;
    }
}

void drop_ITEM::CheckImp(AssertContont& check) {
    if (check.initType() == TableInitType::Server)
        for (const int templateId : templetIDs)
            if (templateId > 0)
                check.CheckTable("droptemple", templateId);
}

// There are two modes. By default each template rolls alone against chanceall, so several or none
// can win. With WeightedPick one roll over allRate chooses at most one entry, and chanceall plays
// no part. That entry may carry an id of 0 or below, which this branch does not filter.
List<int> drop_ITEM::GetDropTemples() const {
    List<int> won;
    if (type != WeightedPick) {
        for (int i = 0; i < templetIDs.Count(); ++i)
            if (templetIDs[i] > 0 && Wins(chanceIDs[i], chanceall))
                won.Add(templetIDs[i]);
    } else if (const std::optional<int> picked = Pick(ruleDatas, allRate)) {
        won.Add(*picked);
    }
    return won;
}

// The weighted listing keeps ids of 0 or below as well, so a caller must cope with ids that have
// no row, as DropLogic::GetDrop does.
List<int> drop_ITEM::GetDropAllTemples() const {
    return type == WeightedPick ? templetIDs : templetIDs.FindAll([](int templateId) { return templateId > 0; });
}

List<Reward> GetDropItems(const droptemple_ITEM& row) {
    return GetDropItems(row, DropSources::Client());
}

List<Reward> GetDropItems(const droptemple_ITEM& row, const DropSources& sources) {
    if (row.type == WeightedPick) {
        const auto picked = Pick(row.ruleDatas, row.allRate);
        // The first star opens the optional, the second the reference to the line.
        return picked ? Yield(**picked, sources) : List<Reward>();
    }
    List<Reward> won;
    for (const Ref<DropTemplateItem>& line : row.templateItems)
        if (Wins(line->chance, row.chanceall))
            won.AddRange(Yield(*line, sources));
    return won;
}

// The row's type and chances are ignored: alternatives of a weighted pick all appear side by side.
List<Reward> GetDropAllItems(const droptemple_ITEM& row) {
    List<Reward> all;
    for (const Ref<DropTemplateItem>& line : row.templateItems)
        if (line->itemType > 0)
            all.Add(RewardOf(*line));
    return all;
}

void DropTemplateTable::CheckImp(AssertContont& check) {
    if (check.initType() != TableInitType::Server)
        return;
    for (const Ref<droptemple_ITEM>& row : items()) {
        check.SetID(row->id);
        // Mirrors the cases of Yield. Lines of other types yield nothing there and so are not
        // checked.
        for (const Ref<DropTemplateItem>& line : row->templateItems) {
            if (line->itemType > 0)
                reward::CheckResource(line->itemType, line->itemID, check, "掉落 " + TableMgr::DataError());
            else if (line->itemType == SpecialLine)
                check.CheckTable("dropsepcial", line->itemID);
        }
    }
}

void dropsepcial_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(itemtype, "itemtype");
    c.FieldTitle(itemlv_min, "itemlv_min");
    c.FieldTitle(itemlv_max, "itemlv_max");
    c.ArrayTitles(quality_changce, "quality_changce{0}", QualityColumns);
    c.ArrayTitles(itemlv_changce, "itemlv_changce{0}", LevelColumns);
}

void dropsepcial_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    allRate = LayOut(quality_changce, ruleDatas);
    allLvRate = LayOut(itemlv_changce, lvDatas);
}

// Only reports the kind; the row stays in the table and can still be rolled. A newly supported
// kind has to be added to this condition.
void dropsepcial_ITEM::CheckImp(AssertContont& check) {
    const ItemType kind{itemtype};
    if (check.initType() == TableInitType::Server && kind != ItemType::Item_HolyMark && kind != ItemType::Item_Rune)
        MyLog::LogError("当前类型{0} dropsepcial 表不支持该物品类型模板，若需添加新的掉落类型请知会程序！", kind);
}

List<Reward> dropsepcial_ITEM::GetDropItems(int count) const {
    return GetDropItems(count, DropSources::Client());
}

// Every pass draws its own level, quality and item, and adds a reward with a count of 1. A count
// of 3 thus gives up to three separate rewards, and a count of 0 or below gives none.
List<Reward> dropsepcial_ITEM::GetDropItems(int count, const DropSources& sources) const {
    List<Reward> won;
    for (int i = 0; i < count; ++i) {
        // The upper argument is one past the highest level. A maximum below the minimum is raised
        // to it: 3 and 0 lead to Next(3, 4).
        int level = BaseRandom::Next(itemlv_min, std::max(itemlv_min, itemlv_max) + 1);
        if (level < 1)
            level = Pick(lvDatas, allLvRate).value_or(level);
        if (const std::optional<int> quality = Pick(ruleDatas, allRate))
            if (const std::optional<int> item = sources.randomItem(itemtype, *quality, level))
                won.Add(sources.reward(itemtype, *item, 1));
    }
    return won;
}

} // namespace game::drop
