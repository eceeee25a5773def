#include "standin/growth_target/GrowthTargetAnswers.h"

#include "framework/time/Clock.h"
#include "records/growth_target/Remote.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace game::standin {

using namespace growth_target;

namespace {

constexpr Guid GrowthTargetLogicId{"1A858429-392B-4341-BE04-E13099E81B8C"};

// The kinds of target, by their condition column.
constexpr int LevelTarget = 1;
constexpr int CreateDayTarget = 5;

} // namespace

GrowthTargetAnswers::GrowthTargetAnswers(GameServer& server)
    : Answers(server), db(Save<GrowthTargetPublicDatas>(GrowthTargetLogicId)) {
    gate.On(IGrowthTargetServer::RequestFatchReward, [this](int id) {
        // A target pays once, and only once it is reached.
        if (!IsComplete(id) || !db->fatchRewardDic.TryAdd(id, true))
            return false;
        this->server.Get<RewardAnswers>()->Grant(this->server.Table("Growthtarget").Int(id, "rewardID"));
        return true;
    });
    gate.On(IGrowthTargetServer::RequestEnterPage, [this](int id) {
        db->enterPageDic.TryAdd(id, true);
        return true;
    });
}

bool GrowthTargetAnswers::IsComplete(int id) const {
    const SampleTable& targets = server.Table("Growthtarget");
    if (!targets.HasRow(id))
        return false;
    const int parameter = std::atoi(targets.Text(id, "con_para").c_str());
    const auto& me = server.player->baseInfo;
    switch (targets.Int(id, "con_type")) {
    case LevelTarget:
        return me->level >= parameter;
    case CreateDayTarget: {
        // Day 1 is the day the account was made; each later day begins at midnight.
        const DateTime made = me->createTime.AddDays(std::max(parameter, 1) - 1);
        return Clock::Current().LocalNow() >= DateTime(made.year(), made.month(), made.day());
    }
    default:
        // The stand-in keeps no record of stages, periods or statistics: it takes the client's word for those.
        return true;
    }
}

} // namespace game::standin
