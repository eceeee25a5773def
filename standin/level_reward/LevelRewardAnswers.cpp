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

void LevelRewardAnswers::OnNewCharacter(DateTime) {
    db->fatchRewardDic.Clear();
}

bool LevelRewardAnswers::Claim(int gift) {
    const SampleTable& gifts = server.Table("LevelGift");
    if (!gifts.HasRow(gift) || db->fatchRewardDic.ContainsKey(gift) ||
        server.player->baseInfo->level < gifts.Int(gift, "level"))
        return false;
    // A gift reached is a grant: a cell that no table can book is left out with a line, and the rest is paid.
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(gifts.Int(gift, "reward"));
    if (!rewards->Fits(given))
        return false;
    db->fatchRewardDic.Set(gift, true);
    rewards->Grant(given);
    return true;
}

} // namespace game::standin
