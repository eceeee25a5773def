/*
 * Numbers the statistics and condition records for the serializer. Each Describe lists a class's
 * base, its number among that base's subtypes and the numbers of its own members;
 * RegisterStatisticsRecords then adds each class to the model under a further number. The
 * condition records hang directly off ConditionActionData, so the two members they share are
 * described once, there. A new condition follows both steps: a subtype number that no sibling
 * uses, and a model number that no other record uses. The numbers stand in for names in the
 * encoded form, so renaming a member is harmless to it while renumbering one is not.
 */
#include "base/Dict.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/statistics/ConditionActionData.h"
#include "records/statistics/EconomyConditions.h"
#include "records/statistics/Enums.h"
#include "records/statistics/GrowthConditions.h"
#include "records/statistics/ModeConditions.h"
#include "records/statistics/SocialConditions.h"
#include "records/statistics/StatisticsDatas.h"

namespace game::statistics {

// Names no base, member or subtype. The type still has a place in the model, as 750, because
// conditions such as HeroStartQualityActionData have members that refer to it.
void ConditionValueFuncData::Describe(Class<ConditionValueFuncData>&) {}

// Its own members take 2 and 3, and the conditions below take subtype numbers from 124 to 188.
// Those subtype numbers belong to this class, although each is written in the Describe of the
// derived class, so a duplicate can only be found by comparing all of them.
void ConditionActionData::Describe(Class<ConditionActionData>& c) {
    // A condition is meant to exist as one of the derived records; the base is still registered,
    // as 749, since they all name it as their base.
    c.Abstract();
    c.Field<&ConditionActionData::data>(2);
    c.Field<&ConditionActionData::statisticsType>(3);
}

// One counter, held by reference in StatisticsDatas::allStatistics. The count is 64 bits wide, so
// code that copies it into an int can lose the upper half.
void StatisticsItemData::Describe(Class<StatisticsItemData>& c) {
    c.Field<&StatisticsItemData::statisticsID>(1);
    c.Field<&StatisticsItemData::count>(2);
}

void StatisticsDatas::Describe(Class<StatisticsDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    // This 232 counts among the subtypes of PlayerLogicDataBase. SystemOpenActionData also has a
    // 232, but as its model number, and the two do not meet. Other features derive from
    // PlayerLogicDataBase too, GetCardDatas among them, so a new number here has to be checked
    // against theirs.
    c.Subtype<PlayerLogicDataBase>(232);
    // The dictionary's key is a uint32_t while StatisticsItemData::statisticsID is an int, so code
    // that matches one with the other crosses between unsigned and signed.
    c.Field<&StatisticsDatas::allStatistics>(1);
}

// There are no members to number, but the subtype number is still needed to tell this block from
// the other kinds of PlayerLogicDataBase.
void StatisticsWrapperPublicDatas::Describe(Class<StatisticsWrapperPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(244);
}

// Members are numbered per class: startFunc and qualityFunc take 1 and 2 although the base already
// uses 2 for data. The two comparisons are separate references, so swapping their numbers would
// exchange the star test and the quality test without any type error.
void HeroStartQualityActionData::Describe(Class<HeroStartQualityActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(165);
    c.Field<&HeroStartQualityActionData::startFunc>(1);
    c.Field<&HeroStartQualityActionData::qualityFunc>(2);
}

void HeroQualityAwakenNumActionData::Describe(Class<HeroQualityAwakenNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(146);
    c.Field<&HeroQualityAwakenNumActionData::quality>(1);
}

// Laid out like HeroQualityAwakenNumActionData, so only the subtype number, 147 against 146, tells
// the two apart in the hierarchy.
void HeroQualityBreakThroughNumActionData::Describe(Class<HeroQualityBreakThroughNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(147);
    c.Field<&HeroQualityBreakThroughNumActionData::quality>(1);
}

void SummonHeroTimesActionData::Describe(Class<SummonHeroTimesActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(131);
}

// Carries an id, which SummonHeroTimesActionData lacks. The two are siblings, so a check for one
// type does not match the other.
void DesignatedSummonHeroTimesActionData::Describe(Class<DesignatedSummonHeroTimesActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(130);
    c.Field<&DesignatedSummonHeroTimesActionData::id>(1);
}

void DivineTimesActionData::Describe(Class<DivineTimesActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(137);
}

void MakeHolyMarkNumActionData::Describe(Class<MakeHolyMarkNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(126);
}

void RefineHolyMarkTimesActionData::Describe(Class<RefineHolyMarkTimesActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(150);
}

void SynthetiseFactorTimesActionData::Describe(Class<SynthetiseFactorTimesActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(152);
}

void ActiveDeviceCountActionData::Describe(Class<ActiveDeviceCountActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(155);
}

void MaxLevelDeviceCountActionData::Describe(Class<MaxLevelDeviceCountActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(153);
}

// Three numberings meet in this condition: 178 is its subtype number, 251 its model number, and
// GoldGridMeetLv in eConditionType is 2068. None can be worked out from another.
void GoldGridMeetLvActionData::Describe(Class<GoldGridMeetLvActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(178);
    c.Field<&GoldGridMeetLvActionData::lv>(1);
}

void GoldGridUpgradeCountActionData::Describe(Class<GoldGridUpgradeCountActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(179);
}

void RuneComData::Describe(Class<RuneComData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(180);
}

void WeaponUpLevelData::Describe(Class<WeaponUpLevelData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(182);
    c.Field<&WeaponUpLevelData::level>(1);
}

void PlayerLoginActionData::Describe(Class<PlayerLoginActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(149);
}

void SystemOpenActionData::Describe(Class<SystemOpenActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(154);
    c.Field<&SystemOpenActionData::systemOpenID>(1);
}

void CompleteDailyActiveMissionNumActionData::Describe(Class<CompleteDailyActiveMissionNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(141);
}

void GetMoneyNumActionData::Describe(Class<GetMoneyNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(144);
    c.Field<&GetMoneyNumActionData::id>(1);
}

void ConsumeMoneyNumActionData::Describe(Class<ConsumeMoneyNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(142);
    c.Field<&ConsumeMoneyNumActionData::id>(1);
}

// Both members are plain ints, so exchanging 1 and 2 would compile and silently read types as ids.
// ConsumeItemNumActionData repeats the same layout on its own; a change here does not carry over
// to it.
void GetItemNumActionData::Describe(Class<GetItemNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(145);
    c.Field<&GetItemNumActionData::itemtype>(1);
    c.Field<&GetItemNumActionData::itemid>(2);
}

void ConsumeItemNumActionData::Describe(Class<ConsumeItemNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(143);
    c.Field<&ConsumeItemNumActionData::itemtype>(1);
    c.Field<&ConsumeItemNumActionData::itemid>(2);
}

void RealMoneyNumActionData::Describe(Class<RealMoneyNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(127);
}

void NumberOfPurchasesAtShopData::Describe(Class<NumberOfPurchasesAtShopData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(183);
    c.Field<&NumberOfPurchasesAtShopData::id>(1);
}

// The subtype numbers skip 166 here, while the model numbers run on from 243 to 244.
void HasPrivilegeActionData::Describe(Class<HasPrivilegeActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(167);
    c.Field<&HasPrivilegeActionData::privilegeId>(1);
}

void AllFightWinNumActionData::Describe(Class<AllFightWinNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(133);
}

void ArenaNumActionData::Describe(Class<ArenaNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(124);
}

void ArenaWinNumActionData::Describe(Class<ArenaWinNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(140);
}

void TowerBabelLayersData::Describe(Class<TowerBabelLayersData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(185);
}

void CompleteDiXiaChengNumActionData::Describe(Class<CompleteDiXiaChengNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(139);
}

// Derives from ConditionActionData and not from CompleteDiXiaChengNumActionData, so the plain
// count and the one limited by player number are handled as unrelated types.
void CompleteDiXiaChengNumWithOtherActionData::Describe(Class<CompleteDiXiaChengNumWithOtherActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(138);
    c.Field<&CompleteDiXiaChengNumWithOtherActionData::playerNum>(1);
}

// AlreadyPerfectPassCopyActionData has the same resID under the same number but no isPerfectPass,
// so the two records cannot stand in for each other.
void PerfectPassCopyActionData::Describe(Class<PerfectPassCopyActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(159);
    c.Field<&PerfectPassCopyActionData::resID>(1);
    c.Field<&PerfectPassCopyActionData::isPerfectPass>(2);
}

void AlreadyPerfectPassCopyActionData::Describe(Class<AlreadyPerfectPassCopyActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(156);
    c.Field<&AlreadyPerfectPassCopyActionData::resID>(1);
}

// Only resID is numbered. The difficulty member is left out of the description, so a newly built
// record has 0 there until other code fills it in.
void TrialFieldPassStageActionData::Describe(Class<TrialFieldPassStageActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(168);
    c.Field<&TrialFieldPassStageActionData::resID>(1);
}

void OracleFindTreasureNumActionData::Describe(Class<OracleFindTreasureNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(148);
}

// Both members are ints: 1 is the section and 2 the number of stars, and only the numbers keep
// them apart.
void OracleStarActionData::Describe(Class<OracleStarActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(171);
    c.Field<&OracleStarActionData::sectionID>(1);
    c.Field<&OracleStarActionData::starNum>(2);
}

void OracleStarRewardActionData::Describe(Class<OracleStarRewardActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(186);
    c.Field<&OracleStarRewardActionData::starRewardId>(1);
}

void ShiKongLieXiHookData::Describe(Class<ShiKongLieXiHookData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(181);
}

void ShiKongLieXiOnHookRoomSecondsActionData::Describe(Class<ShiKongLieXiOnHookRoomSecondsActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(151);
}

void ExploreActionData::Describe(Class<ExploreActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(187);
    c.Field<&ExploreActionData::id>(1);
}

// The counterpart of ExploreActionData without a place, with its own subtype number, 188 after
// 187.
void ExploreAmountActionData::Describe(Class<ExploreAmountActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(188);
}

void AppointMissionQualityNumActionData::Describe(Class<AppointMissionQualityNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(132);
    c.Field<&AppointMissionQualityNumActionData::quality>(1);
}

void FriendNumActionData::Describe(Class<FriendNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(125);
}

void GiveFriendshipPointNumActionData::Describe(Class<GiveFriendshipPointNumActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(129);
}

void SendChatTimesActionData::Describe(Class<SendChatTimesActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(128);
}

// A sibling of SendChatTimesActionData, as is SendUnionChatActionData. A cast to the general chat
// record therefore fails for a message count of one channel.
void SendWorldChatActionData::Describe(Class<SendWorldChatActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(175);
}

void SendUnionChatActionData::Describe(Class<SendUnionChatActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(176);
}

void ShareActionData::Describe(Class<ShareActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(177);
}

void JoinUnionActionData::Describe(Class<JoinUnionActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(170);
}

void NumberOfUnionDonationsData::Describe(Class<NumberOfUnionDonationsData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(184);
}

void GiveGiftTimesActionData::Describe(Class<GiveGiftTimesActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(134);
}

void FingerGuessingCompleteTimesActionData::Describe(Class<FingerGuessingCompleteTimesActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(136);
}

void FingerGuessingWinTimesActionData::Describe(Class<FingerGuessingWinTimesActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(135);
}

void CityWalkInterActionData::Describe(Class<CityWalkInterActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(158);
    c.Field<&CityWalkInterActionData::interType>(1);
}

void CityWalkHeroQingTingActionData::Describe(Class<CityWalkHeroQingTingActionData>& c) {
    c.Base<ConditionActionData>();
    c.Subtype<ConditionActionData>(157);
    c.Field<&CityWalkHeroQingTingActionData::eventId>(1);
}

} // namespace game::statistics

// Adds the records of this feature to the model it is given. The qualified name puts the body in
// the scope of game, which is why the using directive can say just statistics.
void game::RegisterStatisticsRecords(PublicSerializer& model) {
    using namespace statistics;

    model.Add<StatisticsDatas>(129);
    model.Add<StatisticsWrapperPublicDatas>(133);
    // From here to 237 the model number is the subtype number plus 78: ArenaNumActionData is 124
    // and 202, PerfectPassCopyActionData 159 and 237.
    model.Add<ArenaNumActionData>(202);
    model.Add<FriendNumActionData>(203);
    model.Add<MakeHolyMarkNumActionData>(204);
    model.Add<RealMoneyNumActionData>(205);
    model.Add<SendChatTimesActionData>(206);
    model.Add<GiveFriendshipPointNumActionData>(207);
    model.Add<DesignatedSummonHeroTimesActionData>(208);
    model.Add<SummonHeroTimesActionData>(209);
    model.Add<AppointMissionQualityNumActionData>(210);
    model.Add<AllFightWinNumActionData>(211);
    model.Add<GiveGiftTimesActionData>(212);
    model.Add<FingerGuessingWinTimesActionData>(213);
    model.Add<FingerGuessingCompleteTimesActionData>(214);
    model.Add<DivineTimesActionData>(215);
    model.Add<CompleteDiXiaChengNumWithOtherActionData>(216);
    model.Add<CompleteDiXiaChengNumActionData>(217);
    model.Add<ArenaWinNumActionData>(218);
    model.Add<CompleteDailyActiveMissionNumActionData>(219);
    model.Add<ConsumeMoneyNumActionData>(220);
    model.Add<ConsumeItemNumActionData>(221);
    model.Add<GetMoneyNumActionData>(222);
    model.Add<GetItemNumActionData>(223);
    model.Add<HeroQualityAwakenNumActionData>(224);
    model.Add<HeroQualityBreakThroughNumActionData>(225);
    model.Add<OracleFindTreasureNumActionData>(226);
    model.Add<PlayerLoginActionData>(227);
    model.Add<RefineHolyMarkTimesActionData>(228);
    model.Add<ShiKongLieXiOnHookRoomSecondsActionData>(229);
    model.Add<SynthetiseFactorTimesActionData>(230);
    model.Add<MaxLevelDeviceCountActionData>(231);
    model.Add<SystemOpenActionData>(232);
    model.Add<ActiveDeviceCountActionData>(233);
    model.Add<AlreadyPerfectPassCopyActionData>(234);
    model.Add<CityWalkHeroQingTingActionData>(235);
    model.Add<CityWalkInterActionData>(236);
    model.Add<PerfectPassCopyActionData>(237);
    model.Add<HeroStartQualityActionData>(243);
    // The distance of 78 ends here: 167 becomes 244, a difference of 77. It is 76 from
    // JoinUnionActionData and 73 from SendWorldChatActionData, so look numbers up and do not
    // calculate them.
    model.Add<HasPrivilegeActionData>(244);
    model.Add<TrialFieldPassStageActionData>(245);
    model.Add<JoinUnionActionData>(246);
    model.Add<OracleStarActionData>(247);
    model.Add<SendWorldChatActionData>(248);
    model.Add<SendUnionChatActionData>(249);
    model.Add<ShareActionData>(250);
    model.Add<GoldGridMeetLvActionData>(251);
    model.Add<GoldGridUpgradeCountActionData>(252);
    model.Add<RuneComData>(253);
    model.Add<ShiKongLieXiHookData>(254);
    model.Add<WeaponUpLevelData>(255);
    model.Add<NumberOfPurchasesAtShopData>(256);
    model.Add<NumberOfUnionDonationsData>(257);
    model.Add<TowerBabelLayersData>(258);
    model.Add<OracleStarRewardActionData>(259);
    model.Add<ExploreActionData>(260);
    model.Add<ExploreAmountActionData>(261);
    model.Add<StatisticsItemData>(583);
    model.Add<ConditionActionData>(749);
    model.Add<ConditionValueFuncData>(750);

    model.Add<StatisticsEnum::StatisticsType>(751);

    // The container of StatisticsDatas::allStatistics and, below it, its key and value pair are
    // types of their own in the model. If the key or value type of that member changes, both lines
    // must change with it.
    model.Add<Dict<uint32_t, Ref<StatisticsItemData>>>(931);
    model.Add<std::pair<uint32_t, Ref<StatisticsItemData>>>(1021);
}
