#include "social/dispatch/CommonUtil.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "social/dispatch/Tables.h"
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
    const float byPosition = timefactorTable::GetTimeFactorByPos(quest->position);
    const float byCount = timefactorTable::GetTimeFactorByCount(quest->players);
    const float seconds = level->timelvfactor * byPosition * byCount * static_cast<float>(quest->time);
    return ToInt(seconds);
}

bool CommonUtil::CheckSpecialHeroPropertys(const request_ITEM& rqITEM, hero::IHeroPublic& ihero) {
    const bool sex = CheckSpecialHeroProperty(rqITEM.sex, ihero.gender());
    const bool job = CheckSpecialHeroProperty(rqITEM.power, ihero.job());
    const bool from = CheckSpecialHeroProperty(rqITEM.from, ihero.from());
    const bool species = CheckSpecialHeroProperty(rqITEM.species_name, ihero.species());
    const bool country = CheckSpecialHeroProperty(rqITEM.country_name, ihero.country());
    return sex && job && from && species && country;
}

int CommonUtil::CompareBattle(hero::IHeroPublic& iHero1, hero::IHeroPublic& iHero2) {
    const int64_t first = iHero1.BattleValue(), second = iHero2.BattleValue();
    return first > second ? -1 : first < second ? 1 : 0;
}

std::string CommonUtil::DayClock(int seconds) {
    constexpr int Day = 86400;
    const int inDay = (seconds % Day + Day) % Day;
    return Countdown::ClockText(inDay);
}

} // namespace game::dispatch
