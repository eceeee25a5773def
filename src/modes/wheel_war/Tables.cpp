/*
 * Binds row members to column titles and builds the sorted and grouped views that the lookups use.
 * Difficulties, tiers and place rewards are arranged on the first call and kept in an optional, so
 * the rows have to be loaded before anyone asks. Star rewards, weekly scores and grades are
 * arranged in InitImp instead, straight after the base class has run.
 */
#include "modes/wheel_war/Tables.h"

#include "framework/log/MyLog.h"
#include "modes/wheel_war/api/WheelWarRules.h"
#include "tables/binding/Columns.h"

namespace game::wheel_war {

// The quoted title decides which column is read, so a member can be renamed freely while its title
// has to stay in step with the data.
void WheelDifficultyItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(battleFac, "battleFac");
    c.FieldTitle(integralFac, "integralFac");
    c.FieldTitle(personFac, "personFac");
    c.FieldTitle(firstFac, "firstFac");
    c.FieldTitle(spFac, "spFac");
    c.FieldTitle(star, "star");
}

void WheelRankItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(battleValue, "battleValue");
    c.FieldTitle(gameCount, "gameCount");
}

void WheelRankItem_S::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
}

void WheelRankRewardItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(rankId, "rankId");
    c.FieldTitle(place, "place");
    c.FieldTitle(rewardID, "rewardID");
}

void clrankStarRewardItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(reward, "reward");
    c.FieldTitle(starCount, "starCount");
    c.FieldTitle(clrankId, "clrankId");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
}

void danScoreItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(dangradingId, "dangradingId");
    c.FieldTitle(score, "score");
    c.FieldTitle(rewardID, "rewardID");
}

void danScoreItem_s::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
}

void evaluateItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(score, "score");
}

void evaluateItem_s::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(title, "title");
}

// The server's rows have no column for the lower bound.
void wheelWarRobotItem::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    // The one pair here whose title differs from the member's name.
    c.FieldTitle(maxBattleValue, "maxBattle");
    c.FieldTitle(heroCount, "heroCount");
    c.FieldTitle(level, "level");
}

const List<Ref<WheelDifficultyItem>>& WheelDifficulty_Table::SortList() {
    // The optional tells "not built" from "built but empty", so a table without rows is not sorted
    // again on each call.
    if (!sortList) {
        sortList = items();
        sortList->Sort([](const Ref<WheelDifficultyItem>& a, const Ref<WheelDifficultyItem>& b) {
            return a->battleFac < b->battleFac;
        });
    }
    return *sortList;
}

Ref<WheelDifficultyItem> WheelDifficulty_Table::MinDif() {
    const List<Ref<WheelDifficultyItem>>& sorted = SortList();
    // The index stays -1 while there are no rows, so each call on an empty table logs again and
    // returns null.
    if (minDifIndex == -1) {
        if (sorted.IsEmpty()) {
            MyLog::LogError("WheelDifficulty_Table MinDif=-1 items.count={0}", sorted.Count());
            return nullptr;
        }
        minDifIndex = 0;
    }
    // minDifIndex is public and may have been set elsewhere, hence the range check even after the
    // step above.
    return sorted.HasIndex(minDifIndex) ? sorted[minDifIndex] : nullptr;
}

const List<Ref<WheelRankItem>>& WheelRank_Table::SortList() {
    if (!mSortList) {
        mSortList = items();
        // GetRankItemByBattle depends on this descending order, because it stops at the first
        // threshold that is reached.
        mSortList->Sort(
            [](const Ref<WheelRankItem>& a, const Ref<WheelRankItem>& b) { return a->battleValue > b->battleValue; });
    }
    return *mSortList;
}

Ref<WheelRankItem> WheelRank_Table::GetRankItemByBattle(int64_t battle) {
    const List<Ref<WheelRankItem>>& sorted = SortList();
    if (sorted.IsEmpty())
        return nullptr;
    // With thresholds 5000, 2000 and 0, a battle value of 3000 fails the first and stops at 2000.
    // A value of exactly 2000 gets that tier too.
    for (const Ref<WheelRankItem>& tier : sorted)
        if (tier->battleValue <= battle)
            return tier;
    return sorted.First();
}

const Dict<int, List<Ref<WheelRankRewardItem>>>& WheelRankReward_Table::AllDic() {
    if (!allDic) {
        // The empty dictionary has to exist before the loop, which searches it for each row. Rows
        // are appended as they come, and the place bands rely on that order.
        allDic.emplace();
        for (const Ref<WheelRankRewardItem>& row : items()) {
            if (List<Ref<WheelRankRewardItem>>* rows = allDic->Find(row->rankId))
                rows->Add(row);
            else
                allDic->Add(row->rankId, {row});
        }
    }
    return *allDic;
}

const List<Ref<WheelRankRewardItem>>* WheelRankReward_Table::GetRankRewards(int rankId) {
    return AllDic().Find(rankId);
}

int WheelRankReward_Table::GetRewardID(int rankId, int pos) {
    const List<Ref<WheelRankRewardItem>>* rows = GetRankRewards(rankId);
    List<PlaceBand> bands;
    // The conditional gives a temporary list that lives as long as the loop; an unknown tier walks
    // an empty one and leaves no bands. With places 1, 3 and 10, position 2 falls in the band that
    // ends at 3, and position 11 is outside and gives -1.
    for (const Ref<WheelRankRewardItem>& row : rows ? *rows : List<Ref<WheelRankRewardItem>>())
        bands.Add({.place = row->place, .reward = row->rewardID});
    return PlaceReward(bands, pos);
}

namespace {

template <class Row, class Key>
void Group(const List<Ref<Row>>& rows, Dict<int, List<Ref<Row>>>& groups, Key key) {
    // Clearing first keeps a repeated InitImp from adding each row twice. Rows stay in input order
    // within a group, so sorting is left to the caller.
    groups.Clear();
    for (const Ref<Row>& row : rows) {
        if (List<Ref<Row>>* group = groups.Find(key(*row)))
            group->Add(row);
        else
            groups.Add(key(*row), {row});
    }
}

} // namespace

void clrankStarReward_Table::InitImp(TableInitType initType) {
    // The base has to run first, since the grouping reads items().
    SingletonTable::InitImp(initType);
    Group(items(), allDic, [](const clrankStarRewardItem& row) { return row.clrankId; });
    // The binding is a reference, so the sort changes the lists inside allDic and not copies of
    // them.
    for (auto& [tier, rows] : allDic)
        rows.Sort([](const Ref<clrankStarRewardItem>& a, const Ref<clrankStarRewardItem>& b) {
            return a->starCount < b->starCount;
        });
}

void danScore_Table::InitImp(TableInitType initType) {
    SingletonTable::InitImp(initType);
    // Keyed by the tier's id, which this table calls dangradingId. Scores 300, 100 and 200 of one
    // tier end up as 100, 200, 300.
    Group(items(), dic, [](const danScoreItem& row) { return row.dangradingId; });
    for (auto& [tier, rows] : dic)
        rows.Sort([](const Ref<danScoreItem>& a, const Ref<danScoreItem>& b) { return a->score < b->score; });
}

void evaluateItemg_Table::InitImp(TableInitType initType) {
    SingletonTable::InitImp(initType);
    // Assigned and not appended, so another init replaces the former list.
    sortList = items();
    sortList.Sort([](const Ref<evaluateItem>& a, const Ref<evaluateItem>& b) { return a->score > b->score; });
}

} // namespace game::wheel_war
