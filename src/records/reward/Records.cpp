/*
 * Gives the reward records their field numbers and registers them, with their enums and lists,
 * under the ids of the serializer. Each Describe binds members to numbers that are counted per
 * class, so the same number means different members in different records.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/reward/Enums.h"
#include "records/reward/Reward.h"
#include "records/reward/RewardData.h"
#include "records/reward/RewardGroupSet.h"
#include "records/reward/RewardSet.h"
#include "records/reward/StateReward.h"

namespace game {

void Reward::Describe(Class<Reward>& c) {
    c.Field<&Reward::mainType>(1);
    c.Field<&Reward::subType>(2);
    c.Field<&Reward::id>(3);
    c.Field<&Reward::count>(4);
    c.Field<&Reward::system>(5);
    c.Field<&Reward::rewardGuid>(6);
    c.Field<&Reward::quality>(7);
    c.Field<&Reward::effect>(8);
}

void RewardSet::Describe(Class<RewardSet>& c) {
    c.Field<&RewardSet::rewards>(1);
}

void RewardGroup::Describe(Class<RewardGroup>& c) {
    c.Field<&RewardGroup::group>(1);
    c.Field<&RewardGroup::rewards>(2);
    c.Field<&RewardGroup::needSort>(3);
}

void RewardGroupSet::Describe(Class<RewardGroupSet>& c) {
    c.Field<&RewardGroupSet::groups>(1);
}

void RewardData::Describe(Class<RewardData>& c) {
    c.Field<&RewardData::rewards>(1);
    c.Field<&RewardData::rewardEnum>(2);
    c.Field<&RewardData::needSort>(3);
}

void RewardGroupData::Describe(Class<RewardGroupData>& c) {
    // The numbers are the reverse of those in RewardData: here the display type is 1 and the
    // rewards are 2.
    c.Field<&RewardGroupData::rewardEnum>(1);
    c.Field<&RewardGroupData::rewards>(2);
}

// Registers no fields, as the class has none.
void CommonState::Describe(Class<CommonState>&) {}

void StateReward::Describe(Class<StateReward>& c) {
    c.Field<&StateReward::state>(1);
    c.Field<&StateReward::reward>(2);
}

void RegisterRewardRecords(PublicSerializer& model) {
    // The two sets go through AddSequence with their element type, because they travel as their
    // elements. Groups are held by Ref, so the element there is Ref<RewardGroup>, while Reward is
    // a plain value.
    model.AddSequence<RewardSet, Reward>(298);
    model.AddSequence<RewardGroupSet, Ref<RewardGroup>>(406);
    model.Add<RewardData>(547);
    model.Add<RewardGroup>(548);
    model.Add<RewardGroupData>(549);
    model.Add<StateReward>(550);
    model.Add<Reward>(746);
    model.Add<CommonState>(909);

    model.Add<eRewardDisplayType>(915);
    model.Add<eRewardGroupType>(916);
    model.Add<eRewardType>(1003);
    model.Add<eRewardSystem>(1004);

    model.Add<List<Reward>>(843);
    model.Add<List<Ref<RewardGroup>>>(917);
}

} // namespace game
