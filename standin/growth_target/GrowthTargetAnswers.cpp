#include "standin/growth_target/GrowthTargetAnswers.h"

#include "records/growth_target/Remote.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {

using namespace growth_target;

namespace {

constexpr Guid GrowthTargetLogicId{"1A858429-392B-4341-BE04-E13099E81B8C"};

} // namespace

GrowthTargetAnswers::GrowthTargetAnswers(GameServer& server)
    : Answers(server), db(Save<GrowthTargetPublicDatas>(GrowthTargetLogicId)) {
    gate.On(IGrowthTargetServer::RequestFatchReward, [this](int id) {
        const SampleTable& targets = this->server.Table("Growthtarget");
        if (targets.HasRow(id) && db->fatchRewardDic.TryAdd(id, true))
            this->server.Get<RewardAnswers>()->Grant(targets.Int(id, "rewardID"));
        return true;
    });
    gate.On(IGrowthTargetServer::RequestEnterPage, [this](int id) {
        db->enterPageDic.TryAdd(id, true);
        return true;
    });
}

} // namespace game::standin
