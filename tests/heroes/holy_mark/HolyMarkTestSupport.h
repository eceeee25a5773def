#pragma once

#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/HolyMarkLogic.h"
#include "records/backpack/Remote.h"
#include "records/statistics/ConditionActionData.h"
#include "shell/player/Player.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <string>

namespace game::holy_mark {

/// The sample player: hero 1001 wears a Gold mark in slots 0 and 1 and has its core at level 2.
class HolyMarkTest : public GameTest {
protected:
    static Ref<HolyMarkLogic> logic() { return HolyMarkLogic::singleton(); }
    static Ref<hero::IHeroLogic> heroes() { return Player::Me()->GetPlayerLogic<hero::IHeroLogic>(); }
    static Ref<hero::IHero> Hero() { return heroes()->FindHeroByResID(1001); }
    /// The bag record of the mark in a slot of hero 1001.
    static Ref<DBHolyMarkData> GoldOfSlot(int pos) { return logic()->GetDBHolyMarkDataByPos(Hero().get(), pos); }
    static int64_t ConditionValue(const statistics::ConditionActionData& condition, statistics::eConditionType type) {
        return statistics::StatisticsPublicPlugin::singleton()->FindKind(type)->GetData(condition, *Player::Me());
    }
};

} // namespace game::holy_mark
