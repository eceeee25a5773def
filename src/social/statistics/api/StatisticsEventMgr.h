#pragma once

// Some live conditions walk all of the player's heroes, and are asked far more often than those change. Their values
// are kept here until an event that may change them, or until another player loads.

#include "base/Dict.h"
#include "base/Event.h"
#include "framework/Singleton.h"
#include "records/statistics/Enums.h"

#include <optional>

namespace game::statistics {

namespace StatisticsEnum {

enum class eConditionEventType {
    HeroLevel,
    MaxLevelDeviceCount,
    HeroQuality,
    AddHero,
    HolyMarkHolyCoreLeve,
    HeroStar,
    FactorModStepChange,
    HeroFavorNum,
};

} // namespace StatisticsEnum

using StatisticsEnum::eConditionEventType;

/// Tells apart the values of one kind: the comparison that a condition filters by, or nothing.
struct StatisticsBaseEvent {
    bool operator==(const StatisticsBaseEvent&) const = default;

    ConditionValueType func = {};
    int64_t value = 0;
};

} // namespace game::statistics

template <>
struct std::hash<game::statistics::StatisticsBaseEvent> {
    size_t operator()(const game::statistics::StatisticsBaseEvent& key) const {
        return static_cast<size_t>(key.value) * 8 + static_cast<size_t>(key.func);
    }
};

namespace game::statistics {

class StatisticsEventMgr final : public Singleton<StatisticsEventMgr> {
public:
    std::optional<int64_t> GetValue(eConditionType type, const StatisticsBaseEvent& eventData) const;
    void SetValue(eConditionType type, const StatisticsBaseEvent& eventData, int64_t value);

    /// Announces each kind that the event concerns, and then drops that kind's values.
    void ChangeEvent(eConditionEventType eventType);
    /// Drops all values without a word.
    void Clear() { allDataDic.Clear(); }

    /// A handler that evaluates the kind at once still gets its old value.
    Event<eConditionType> ChangeEventType;

private:
    Dict<eConditionType, Dict<StatisticsBaseEvent, int64_t>> allDataDic;
};

} // namespace game::statistics
