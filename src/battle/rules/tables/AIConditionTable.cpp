/*
 * Turns the text columns of a row into condition objects. Once the columns are read, Init builds
 * at most one object for each pair of type and text; unused pairs and those rejected with a log
 * entry are left out, so positions in conditionParams need not match the columns. The row's
 * objects serve as prototypes: Clone gives a monster its own set, while GetOK and DoCondition of
 * the row work on the prototypes themselves.
 */
#include "battle/rules/tables/AIConditionTable.h"

#include "base/Parse.h"
#include "framework/log/MyLog.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game::battle {

constexpr int ConditionCount = 3;
constexpr const char* Type1Error = "AICondition ID:{0} format error:type 0 is param length {1} error!";
constexpr const char* Type2Error = "AICondition ID:{0} format error:type 1 is param length {1} error!";
constexpr const char* Type3Error = "AICondition ID:{0} format error:type 2 is param length {1} error!";

void AICondition_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(aiType, "aiType");
    // Columns are bound by these titles as spelled, so a title may change only together with the
    // table.
    c.ArrayTitles(types, "tpye{0}", ConditionCount);
    c.ArrayTitles(ps, "P{0}", ConditionCount);
}

void AICondition_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    for (int i = 0; i < ConditionCount; ++i) {
        if (types[i] < 0)
            continue;
        if (ps[i].empty())
            MyLog::LogError("AICondition ID:{0} format error:p is null!", id);
        else
            AddCondition(static_cast<MonsterAICType>(types[i]), CommonUtils::SplitArray(ps[i], ','));
    }
}

void AICondition_ITEM::AddCondition(MonsterAICType type, const List<std::string>& parts) {
    switch (type) {
    // "0,5" holds in round 5, "1,5" from round 6 on and "-1,5" up to round 4.
    case MonsterAICType::Type1:
        if (IsPair(Type1Error, parts.Count()))
            conditionParams.Add(New<AIConditionParamType1>(ParseIntOr(parts[0], 0), ParseIntOr(parts[1], 0)));
        break;
    case MonsterAICType::Type2: {
        const auto intervals = New<AIConditionParamType2>();
        // "2#30,3#70" waits 2 rounds for draws from 0 to 29 and 3 rounds for 30 to 99. A malformed
        // interval is logged and skipped, while the others still count.
        for (const std::string& part : parts)
            if (const List<int> band = CommonUtils::SplitArrayInt(part); IsPair(Type2Error, band.Count()))
                intervals->AddInterval(band[0], band[1]);
        conditionParams.Add(intervals);
        break;
    }
    case MonsterAICType::Type3:
        if (IsPair(Type3Error, parts.Count()))
            conditionParams.Add(New<AIConditionParamType3>(ParseIntOr(parts[0], 0), ParseIntOr(parts[1], 0)));
        break;
    }
}

bool AICondition_ITEM::IsPair(const char* error, int count) const {
    if (count != 2)
        MyLog::LogError(error, id, count);
    return count == 2;
}

bool AICondition_ITEM::GetOK() const {
    return conditionParams.Exists([](const auto& condition) { return condition->GetOK({}); });
}

void AICondition_ITEM::DoCondition() const {
    // Only the interval kind does anything here: it draws and moves its due round on. Clones made
    // earlier are not affected.
    for (const auto& condition : conditionParams)
        condition->DoCondition();
}

List<Ref<AIConditionParam>> AICondition_ITEM::Clone() const {
    List<Ref<AIConditionParam>> clones;
    // The virtual call keeps each object's kind, and the order of the conditions stays as in the
    // row.
    for (const auto& condition : conditionParams)
        clones.Add(condition->Clone());
    return clones;
}

} // namespace game::battle
