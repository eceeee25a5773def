#pragma once

// The wheel war's tables: the difficulties with their score factors, the tiers by battle value with their titles,
// each tier's daily star rewards, weekly score rewards and ranking place rewards, and the two grade tables, which
// are loaded and sorted though nothing reads them yet. A robot band has a row type and no table.

#include "tables/SingletonTable.h"

#include <optional>
#include <string>

namespace game::wheel_war {

/// `id` is the difficulty, from 1 up; the lowest `battleFac` is the easiest.
struct WheelDifficultyItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    float battleFac = 0;
    float integralFac = 0;
    float personFac = 0;
    float firstFac = 0;
    float spFac = 0;
    int star = 0;
};

/// A tier: every battle value from `battleValue` up to the next tier's.
struct WheelRankItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int battleValue = 0;
    int gameCount = 0;
};

struct WheelRankItem_S : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string title;
};

/// A band of ranking places of a tier: after the previous row's `place` up to its own.
struct WheelRankRewardItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int rankId = 0;
    int place = 0;
    int rewardID = 0;
};

/// A daily reward of a tier, due at `starCount` stars.
struct clrankStarRewardItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int reward = 0;
    int starCount = 0;
    int clrankId = 0;
    std::string iconset;
    std::string iconimg;
};

/// A weekly reward of a tier, from `score` up to the next row's.
struct danScoreItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int dangradingId = 0;
    int score = 0;
    int rewardID = 0;
};

struct danScoreItem_s : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string title;
};

struct evaluateItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int score = 0;
};

struct evaluateItem_s : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string title;
};

/// A robot band by battle value; the server has the table.
struct wheelWarRobotItem : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int maxBattleValue = 0;
    int minBattleValue = 0;
    int heroCount = 0;
    int level = 0;
};

class WheelDifficulty_Table : public SingletonTable<WheelDifficulty_Table, WheelDifficultyItem> {
public:
    /// By `battleFac`, lowest first; built on first use.
    const List<Ref<WheelDifficultyItem>>& SortList();
    /// The easiest difficulty; null, logged, without rows.
    Ref<WheelDifficultyItem> MinDif();

    int defaultMidDifIndex = -1;
    int minDifIndex = -1;

private:
    std::optional<List<Ref<WheelDifficultyItem>>> sortList;
};

class WheelRank_Table : public SingletonTable<WheelRank_Table, WheelRankItem> {
public:
    /// By `battleValue`, highest first; built on first use.
    const List<Ref<WheelRankItem>>& SortList();
    /// The highest tier whose threshold the value reaches; below every threshold the highest tier. Null without rows.
    Ref<WheelRankItem> GetRankItemByBattle(int64_t battle);

private:
    std::optional<List<Ref<WheelRankItem>>> mSortList;
};

class WheelRankItem_S_Table : public SingletonTable<WheelRankItem_S_Table, WheelRankItem_S> {};

class WheelRankReward_Table : public SingletonTable<WheelRankReward_Table, WheelRankRewardItem> {
public:
    /// Tier to its rows in file order; built on first use.
    const Dict<int, List<Ref<WheelRankRewardItem>>>& AllDic();
    /// Null for a tier without rows.
    const List<Ref<WheelRankRewardItem>>* GetRankRewards(int rankId);
    /// The reward of a ranking place; -1 for an unknown tier or a place outside every band.
    int GetRewardID(int rankId, int pos);

private:
    std::optional<Dict<int, List<Ref<WheelRankRewardItem>>>> allDic;
};

class clrankStarReward_Table : public SingletonTable<clrankStarReward_Table, clrankStarRewardItem> {
public:
    /// By `starCount`, lowest first; null for a tier without rows.
    const List<Ref<clrankStarRewardItem>>* GetStarRewardListByRankId(int rankId) const { return allDic.Find(rankId); }

    Dict<int, List<Ref<clrankStarRewardItem>>> allDic;

protected:
    void InitImp(TableInitType initType) override;
};

class danScore_Table : public SingletonTable<danScore_Table, danScoreItem> {
public:
    /// By `score`, lowest first; null for a tier without rows.
    const List<Ref<danScoreItem>>* GetDanScoreItems(int dangradingId) const { return dic.Find(dangradingId); }

    Dict<int, List<Ref<danScoreItem>>> dic;

protected:
    void InitImp(TableInitType initType) override;
};

class danScore_s_Table : public SingletonTable<danScore_s_Table, danScoreItem_s> {};

class evaluateItemg_Table : public SingletonTable<evaluateItemg_Table, evaluateItem> {
public:
    /// By `score`, highest first.
    List<Ref<evaluateItem>> sortList;

protected:
    void InitImp(TableInitType initType) override;
};

class evaluateItem_s_Table : public SingletonTable<evaluateItem_s_Table, evaluateItem_s> {};

} // namespace game::wheel_war
