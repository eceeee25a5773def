/*
 * Registers the kinds of condition whose value is a counter kept by the server. Each registration
 * ties a type to the data class of its counters and names the fields that a row fills: keys from
 * its parameters, comparisons from its pairs of comparison and target. None has a Live function,
 * so a condition of such a kind has a value only while its counter runs too. Table rows find a
 * kind by its type and client reports find counters by their class, which is why the kinds here
 * don't share classes. All this must happen before StatisticsPublicPlugin starts and builds the
 * rows.
 */
#include "records/statistics/EconomyConditions.h"
#include "records/statistics/GrowthConditions.h"
#include "records/statistics/ModeConditions.h"
#include "records/statistics/SocialConditions.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/catalogue/Kinds.h"

namespace game::statistics {
namespace {

using Type = eConditionType;

// The name beside a key, such as "money", is that of the table whose ids the field holds.
void RegisterEconomyKinds() {
    RegisterKind<ConsumeMoneyNumActionData>(Type::ConsumeMoneyNumActionData)
        .Key(&ConsumeMoneyNumActionData::id, "money");
    RegisterKind<GetMoneyNumActionData>(Type::GetMoneyNumActionData).Key(&GetMoneyNumActionData::id, "money");
    // Keys follow the order of the row's parameters: 3 and 1001 give itemtype 3 and itemid 1001. A
    // cell of -1 is left out of the list, so -1 and 1001 would put 1001 in the first place, that
    // of the itemtype.
    RegisterKind<ConsumeItemNumActionData>(Type::ConsumeItemNum)
        .Key(&ConsumeItemNumActionData::itemtype)
        .Key(&ConsumeItemNumActionData::itemid);
    RegisterKind<GetItemNumActionData>(Type::GetItemNum)
        .Key(&GetItemNumActionData::itemtype)
        .Key(&GetItemNumActionData::itemid);
    RegisterKind<PlayerLoginActionData>(Type::LoginDayNum);
    RegisterKind<CompleteDailyActiveMissionNumActionData>(Type::CompleteDailyActiveMissionNum);
    // Type and class differ in name here. Rows refer to the type, SendAddStatisticsData to the
    // class.
    RegisterKind<RealMoneyNumActionData>(Type::RechargeAppointCurrencyTimes);
    RegisterKind<NumberOfPurchasesAtShopData>(Type::NumberOfPurchasesAtShop)
        .Key(&NumberOfPurchasesAtShopData::id, "shop_rule");
}

void RegisterGrowthKinds() {
    RegisterKind<MakeHolyMarkNumActionData>(Type::MakeHolyMarkNum);
    RegisterKind<SummonHeroTimesActionData>(Type::SummonHeroTimes);
    RegisterKind<DesignatedSummonHeroTimesActionData>(Type::DesignatedSummonHeroTimes)
        .Key(&DesignatedSummonHeroTimesActionData::id, "getCard");
    RegisterKind<HeroQualityAwakenNumActionData>(Type::HeroQualityAwakenNum)
        .Comparison(&HeroQualityAwakenNumActionData::quality);
    RegisterKind<HeroQualityBreakThroughNumActionData>(Type::HeroQualityBreakThroughNum)
        .Comparison(&HeroQualityBreakThroughNumActionData::quality);
    RegisterKind<RefineHolyMarkTimesActionData>(Type::RefineHolyMarkTimes);
    RegisterKind<SynthetiseFactorTimesActionData>(Type::SynthetiseFactorTimes);
    RegisterKind<ActiveDeviceCountActionData>(Type::CompleteEmblemNum);
    RegisterKind<DivineTimesActionData>(Type::DivineTimes);
    // Takes two pairs of the row's `conditions`, so their order matters: first the one for
    // startFunc, then the one for qualityFunc.
    RegisterKind<HeroStartQualityActionData>(Type::HeroStartQuality)
        .Comparison(&HeroStartQualityActionData::startFunc)
        .Comparison(&HeroStartQualityActionData::qualityFunc);
    RegisterKind<GoldGridUpgradeCountActionData>(Type::GoldGridUpgradeCount);
    RegisterKind<WeaponUpLevelData>(Type::WeaponUpLevel).Key(&WeaponUpLevelData::level);
    RegisterKind<RuneComData>(Type::RuneCom);
}

void RegisterModeKinds() {
    RegisterKind<AllFightWinNumActionData>(Type::AllFightWinNum);
    RegisterKind<ArenaWinNumActionData>(Type::ArenaWinNum);
    RegisterKind<OracleFindTreasureNumActionData>(Type::OracleFindTreasureNum);
    RegisterKind<AppointMissionQualityNumActionData>(Type::AppointMissionQualityNum)
        .Comparison(&AppointMissionQualityNumActionData::quality);
    RegisterKind<CompleteDiXiaChengNumActionData>(Type::CompleteDiXiaChengNum);
    RegisterKind<CompleteDiXiaChengNumWithOtherActionData>(Type::CompleteDiXiaChengNumWithOther)
        .Comparison(&CompleteDiXiaChengNumWithOtherActionData::playerNum);
    RegisterKind<ShiKongLieXiOnHookRoomSecondsActionData>(Type::ShiKongLieXiOnHookRoomSeconds);
    RegisterKind<ArenaNumActionData>(Type::ArenaNum);
    // A counter, so it follows the period of its row. AlreadyPerfectPassCopy among the live kinds
    // asks the dungeon logic instead.
    RegisterKind<PerfectPassCopyActionData>(Type::PerfectPassCopy)
        .Key(&PerfectPassCopyActionData::resID, "offstage")
        .Key(&PerfectPassCopyActionData::isPerfectPass);
    RegisterKind<ShiKongLieXiHookData>(Type::ShiKongLieXiHook);
    RegisterKind<TowerBabelLayersData>(Type::TowerBabelLayers);
    RegisterKind<ExploreActionData>(Type::Explore).Key(&ExploreActionData::id, "explore");
    RegisterKind<ExploreAmountActionData>(Type::ExploreAmount);
}

void RegisterSocialKinds() {
    RegisterKind<FriendNumActionData>(Type::OwnFriendNum);
    RegisterKind<GiveFriendshipPointNumActionData>(Type::GiveFriendshipPointNum);
    // StatisticsWrapperClientLogic reports this kind, SendWorldChat, SendUnionChat and Share by
    // exactly these classes, and only those that the clientConditionTypes row lists go out.
    RegisterKind<SendChatTimesActionData>(Type::SendChatTimes);
    RegisterKind<GiveGiftTimesActionData>(Type::GiveGiftTimes);
    RegisterKind<FingerGuessingCompleteTimesActionData>(Type::FingerGuessingCompleteTimes);
    RegisterKind<FingerGuessingWinTimesActionData>(Type::FingerGuessingWinTimes);
    RegisterKind<CityWalkHeroQingTingActionData>(Type::CityWalkHeroQingTing)
        .Key(&CityWalkHeroQingTingActionData::eventId, "social");
    RegisterKind<CityWalkInterActionData>(Type::CityWalkInteractive).Key(&CityWalkInterActionData::interType);
    RegisterKind<SendWorldChatActionData>(Type::SendWorldChat);
    RegisterKind<SendUnionChatActionData>(Type::SendUnionChat);
    RegisterKind<JoinUnionActionData>(Type::JoinUnion);
    RegisterKind<ShareActionData>(Type::Share);
    RegisterKind<NumberOfUnionDonationsData>(Type::NumberOfUnionDonations);
}

} // namespace

void RegisterCountedKinds() {
    RegisterEconomyKinds();
    RegisterGrowthKinds();
    RegisterModeKinds();
    RegisterSocialKinds();
}

} // namespace game::statistics
