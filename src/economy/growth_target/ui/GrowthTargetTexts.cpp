/*
 * Formats a target's condition into a string that the caller owns. ConditionText picks the row's
 * format by place and hands it to the helper for the target's kind; the two countdown kinds clamp
 * the remaining time at zero and break it up with Split. ConditionDue sets the pace for callers
 * that repeat this, with the gathered time kept on their side.
 */
#include "economy/growth_target/ui/GrowthTargetTexts.h"

#include "economy/growth_target/Tables.h"
#include "economy/growth_target/api/IGrowthTargetLogic.h"
#include "engine/scene/GameTime.h"
#include "framework/calendar/ResTimerMgr.h"
#include "framework/calendar/TimerBase.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringUtil.h"
#include "framework/time/TimeMgr.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "shell/player/Player.h"
#include "ui/core/Countdown.h"
#include "ui/text/ClientString.h"

namespace game::growth_target {
namespace {

constexpr int DayUnitText = 8031;
constexpr int64_t SecondsPerDay = 24 * 3600;

struct TimeLeft {
    int64_t days = 0;
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
};

// Expects a count that is not negative, which both callers ensure. 93784 seconds give 1 day, 2
// hours, 3 minutes and 4 seconds with days, but 26 hours, 3 minutes and 4 seconds without, so no
// time is lost when days are not shown.
TimeLeft Split(int64_t seconds, bool withDays) {
    TimeLeft left;
    if (withDays) {
        left.days = seconds / SecondsPerDay;
        seconds %= SecondsPerDay;
    }
    left.hours = seconds / 3600;
    left.minutes = seconds % 3600 / 60;
    left.seconds = seconds % 60;
    return left;
}

bool PeriodText(const Growthtarget_ITEM& config, const std::string& format, ConditionPlace place, std::string& text) {
    const Ref<ResTimerMgr> timers = ResTimerMgr::singleton();
    const Ref<TimerBase> timer = timers ? timers->FindTimerByResID(config.con_para) : nullptr;
    if (!timer) {
        if (place == ConditionPlace::Hub)
            MyLog::Log("ShowPeriodCondition period timer is null, growthTargetID:{0}, conType:{1}, conParam:{2}",
                       config.ID, config.con_type, config.con_para);
        return false;
    }
    const int64_t now = TimeMgr::singleton()->curTime().totalSecondL;
    // Counts down to the timer's start; once that has passed the difference is negative and the
    // clamp holds the text at zero.
    const TimeLeft left = Split(std::max<int64_t>(timer->startTime().totalSecondL - now, 0), false);
    StringUtil::SafeFormatInto(text, format, Countdown::TwoDigits(left.hours), Countdown::TwoDigits(left.minutes),
                               Countdown::TwoDigits(left.seconds));
    return true;
}

// The window's format takes five arguments and the hub's three, with days, unit and hours joined
// into the first. Under one day, both day strings are empty but still passed, so the later
// placeholders keep their numbers.
void DayCountText(const Growthtarget_ITEM& config, const std::string& format, ConditionPlace place, std::string& text) {
    const DateTime now = TimeMgr::singleton()->Now();
    const DateTime target = GetPlayerLogic<IGrowthTargetLogic>()->GetTargetDateTime(config.ID);
    const TimeLeft left = Split(target > now ? static_cast<int64_t>((target - now).totalSeconds()) : 0, true);
    const std::string days = left.days > 0 ? std::to_string(left.days) : std::string();
    const std::string unit = left.days > 0 ? ClientText(DayUnitText) : std::string();
    if (place == ConditionPlace::Window)
        return StringUtil::SafeFormatInto(text, format, days, unit, Countdown::TwoDigits(left.hours),
                                          Countdown::TwoDigits(left.minutes), Countdown::TwoDigits(left.seconds));
    StringUtil::SafeFormatInto(text, format, days + unit + Countdown::TwoDigits(left.hours),
                               Countdown::TwoDigits(left.minutes), Countdown::TwoDigits(left.seconds));
}

bool MainLineText(const Growthtarget_ITEM& config, const std::string& format, std::string& text) {
    const Ref<main_line::OnhhokLevelData> stage =
        GetPlayerLogic<main_line::IMainLineLogic>()->GetOnhookLevelData(config.con_para);
    if (!stage)
        return false;
    StringUtil::SafeFormatInto(text, format, stage->section, stage->level);
    return true;
}

} // namespace

bool ConditionText(const Growthtarget_ITEM& config, const Growthtarget_s_ITEM& configS, ConditionPlace place,
                   std::string& text) {
    // The two formats are not interchangeable, since a day count fills a different number of
    // arguments in each.
    const std::string& format = place == ConditionPlace::Window ? configS.unlock_desc1 : configS.unlock_desc2;
    switch (config.conditionType()) {
    case GrowthTargetType::Level:
        StringUtil::SafeFormatInto(text, format, config.con_para);
        return true;
    case GrowthTargetType::MainLine:
        return MainLineText(config, format, text);
    case GrowthTargetType::PeriodID:
        return PeriodText(config, format, place, text);
    case GrowthTargetType::CreateDay:
        DayCountText(config, format, place, text);
        return true;
    case GrowthTargetType::Oracle:
    case GrowthTargetType::StaticsCondition:
        // No arguments are defined for a board-mode stage; its text stands as written.
        text = format;
        return true;
    }
    return false;
}

// The remainder is carried over so that the rhythm does not drift: 0.99 plus a frame of 0.03 is
// due and leaves 0.02. After a long frame that brings it to 3.5, only one second is taken off, so
// the following calls are due as well until the rest is used up.
bool ConditionDue(float& elapsed) {
    elapsed += GameTime::delta();
    if (elapsed <= 1.0f)
        return false;
    elapsed -= 1.0f;
    return true;
}

} // namespace game::growth_target
