#pragma once

#include "base/Dict.h"
#include "social/dispatch/api/RequestRows.h"
#include "tables/SingletonTable.h"

#include <string>

namespace game::dispatch {

/// One kind of mission: how many heroes it takes, its base duration, its rewards and its special-hero request.
struct quest_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int level = 0;
    /// The slot in the list, and the row of its duration factor.
    int position = 0;
    int _type = 0;
    std::string Icon;
    /// Times the level's power_normal gives the battle value the mission needs.
    float power = 0;
    /// Heroes to send, and the row of the count's duration factor.
    int players = 0;
    /// The request row, -1 for none.
    int request = -1;
    /// Seconds, before the factors.
    int time = 0;
    int reward1 = 0;
    int reward2 = 0;
    /// Not 0 for a high-grade kind.
    int rarity = 0;
};

struct quest_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int ID = 0;
    std::string name;
    std::string content;
};

struct request_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string des;
};

/// One dispatch level: the units of battle value, rewards and duration of its missions, and its grade letter.
struct questlv_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int power_min = 0;
    int power_max = 0;
    int quest_lv = 0;
    int power_normal = 0;
    int moneyType = 0;
    float normalCount = 1;
    float specialCount = 1;
    float timelvfactor = 1;
    std::string rank;
    /// To leave the level; 0 for the highest.
    int exp = 0;
    int oldlvmax = 0;
};

/// Duration factors by list position and by hero count.
struct timefactor_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    float timeposfactor = 1;
    float timecountfactor = 1;
};

/// A rank row that no table of this feature loads.
struct questrank_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int level = 0;
    std::string rankname;
    int exp = 0;
};

/// The quest ids of one level, by list position.
struct QuestLvData final : Object {
    int questLvID = 0;
    Dict<int, List<int>> questIDs;
};

class QuestTable final : public SingletonTable<QuestTable, quest_ITEM> {
public:
    /// Adds a quest kind to a level; the server side fills these, so on the client they stay empty.
    void AddQuestLv(int questlv, const Ref<quest_ITEM>& item);

    Dict<int, Ref<QuestLvData>> questLvDatas;
    Dict<int, Ref<QuestLvData>> hightQuestLvDatas;

private:
    void InitImp(TableInitType initType) override;
};

struct QuestsTable final : SingletonTable<QuestsTable, quest_s_ITEM> {};

class RequestTable final : public SingletonTable<RequestTable, request_ITEM> {
public:
    /// Whether `item` is the value of a member of the enumeration.
    template <class T>
    static bool checkEnumContans(int item);

    /// The rows by difficulty, in file order.
    Dict<int, List<Ref<request_ITEM>>> dic;

private:
    void InitImp(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;
};

struct RequestsTable final : SingletonTable<RequestsTable, request_s_ITEM> {};
struct QuestlvTable final : SingletonTable<QuestlvTable, questlv_ITEM> {};

class timefactorTable final : public SingletonTable<timefactorTable, timefactor_ITEM> {
public:
    /// 1, after an error line, without a row.
    static float GetTimeFactorByPos(int pos);
    static float GetTimeFactorByCount(int count);
};

} // namespace game::dispatch
