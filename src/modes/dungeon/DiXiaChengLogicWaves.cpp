/*
 * Sends two requests to the server, for a room's offline rewards and for an achievement's reward,
 * and copies each successful answer into the client's own data.
 */
#include "modes/dungeon/DiXiaChengLogic.h"
#include "records/dungeon/Remote.h"

namespace game::dungeon {

Task<> DiXiaChengLogic::C_FetchOffLineReward(Guid roomGuid) {
    const Ref<DiXiaChengLogic> self(this);
    // A success without a record is taken as a failed call.
    const Ref<OffLineRewardData> reply = co_await SendR(IDiXiaChengService::FetchOfflineRewards, roomGuid);
    if (!reply)
        co_return;
    // Looked up only after the reply, since the set or the room may have gone during the await.
    const Ref<ChallengeRoomData> room =
        self->challengeRoomsSet ? self->challengeRoomsSet->GetChallengeRoomByID(roomGuid) : nullptr;
    if (!room) {
        self->LogError("房间不存在；room：{0}", roomGuid);
        co_return;
    }
    if (reply->rewards) {
        if (!room->rewardGroupSet)
            room->rewardGroupSet = New<RewardGroupSet>();
        room->rewardGroupSet->AddRewardGroupSet(reply->rewards);
    }
    // Rewards are already stored by now, whatever fetchState says; it decides only about the boss,
    // which is made ready before listeners hear of it.
    if (!reply->fetchState)
        co_return;
    self->challengeRoomsSet->ReadyChallengeBoss(roomGuid);
    self->FetchOffLineRewardEvent.Raise(roomGuid);
}

Task<bool> DiXiaChengLogic::C_RequestFatchAchievementReward(int stageID, int bossIndex) {
    const Ref<DiXiaChengLogic> self(this);
    if (!achievementData || !achievementData->IsComplete(stageID, bossIndex) ||
        achievementData->IsFatchReward(stageID, bossIndex))
        co_return false;
    const bool taken = co_await SendR(IDiXiaChengService::RequestFatchAcievementReward, stageID, bossIndex);
    // achievementData is tested again because it may have been cleared during the await. Marking
    // the reward as taken makes a repeated request end at the check above, without a call.
    if (!taken || !self->achievementData)
        co_return false;
    self->achievementData->FatchReward(stageID, bossIndex);
    co_return true;
}

} // namespace game::dungeon
