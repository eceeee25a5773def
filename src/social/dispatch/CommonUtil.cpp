/*
 * Computes mission durations, compares heroes and formats clock times, without keeping any state.
 * Request rows and heroes are first converted to SpecialRequest and HeroTraits, so the matching
 * itself is left to the shared reward rules.
 */
#include "social/dispatch/CommonUtil.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "social/dispatch/Tables.h"
#include "social/dispatch/api/MissionRewardRules.h"
#include "ui/core/Countdown.h"

namespace game::dispatch {

int CommonUtil::GetMissionTime(int questID, int questLvID) {
    const Ref<quest_ITEM> quest = QuestTable::Find(questID);
    if (!quest) {
        MyLog::LogError("CommonUtil GetMissionTime quest_ITEM==null, id:{0}", questID);
        return 0;
    }
    const Ref<questlv_ITEM> level = QuestlvTable::Find(questLvID);
    if (!level) {
        MyLog::LogError("CommonUtil GetMissionTime questlv_ITEM==null, id:{0}", questLvID);
        return 0;
    }
    // A missing factor row counts as 1 and the mission keeps a duration, unlike a missing quest or
    // level row, which gives 0. For example, 1.5 for the level, 2 for the position, 1 for the
    // count and a base of 600 make 1800 seconds.
    const float byPosition = timefactorTable::GetTimeFactorByPos(quest->position);
    const float byCount = timefactorTable::GetTimeFactorByCount(quest->players);
    const float seconds = level->timelvfactor * byPosition * byCount * static_cast<float>(quest->time);
    return SaturateToInt(seconds);
}

bool CommonUtil::CheckSpecialHeroPropertys(const request_ITEM& rqITEM, hero::IHeroPublic& ihero) {
    return HasTraits(RequestOf(rqITEM), TraitsOf(ihero));
}

SpecialRequest CommonUtil::RequestOf(const request_ITEM& rqITEM) {
    return RequestOfRow(rqITEM);
}

HeroTraits CommonUtil::TraitsOf(hero::IHeroPublic& ihero) {
    return {.card = ihero.resID(),
            .gender = ihero.gender(),
            .job = ihero.job(),
            .from = ihero.from(),
            .species = ihero.species(),
            .country = ihero.country()};
}

int CommonUtil::CompareBattle(hero::IHeroPublic& iHero1, hero::IHeroPublic& iHero2) {
    // Compared and not subtracted, because the difference of two 64-bit values may not fit the int
    // result.
    const int64_t first = iHero1.BattleValue(), second = iHero2.BattleValue();
    return first > second ? -1 : first < second ? 1 : 0;
}

std::string CommonUtil::DayClock(int seconds) {
    constexpr int Day = 86400;
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -1 becomes 86399, which reads 23:59:59.
    const int inDay = (seconds % Day + Day) % Day;
    return Countdown::ClockText(inDay);
}

} // namespace game::dispatch
