#include "standin/level_reward/LevelRewardAnswers.h"

#include "records/level_reward/Remote.h"
#include "standin/reward/RewardAnswers.h"

namespace game::standin {

using namespace level_reward;

namespace {

constexpr Guid LevelRewardLogicId{"9BFC58F1-D84C-448B-9C9A-A19BE33ABA7C"};

} // namespace

LevelRewardAnswers::LevelRewardAnswers(GameServer& server)
    : Answers(server), db(Save<LevelRewardPublicDatas>(LevelRewardLogicId)) {
    db->fatchRewardDic.Set(1, true);
    gate.On(ILevelRewardServer::RequestFatchLevelReward, [this](int gift) { return Claim(gift); });
}

bool LevelRewardAnswers::Claim(int gift) {
    const SampleTable& gifts = server.Table("LevelGift");
    if (!gifts.HasRow(gift) || db->fatchRewardDic.ContainsKey(gift) ||
        server.player->baseInfo->level < gifts.Int(gift, "level") ||
        !server.Get<RewardAnswers>()->Fits(gifts.Int(gift, "reward")))
        return false;
    db->fatchRewardDic.Set(gift, true);
    server.Get<RewardAnswers>()->Grant(gifts.Int(gift, "reward"));
    return true;
}

} // namespace game::standin
