/*
 * Describes the tower's records to the serializer: the player's state, battle replies, the ranking
 * and its changes, and the floor condition. The ranking changes form a small family under
 * RankingPlayerChangeBase, so one list in RankingDataResult can hold different kinds of change.
 * RegisterTowerRecords then adds the records and two lists to the shared model. BabelData.h only
 * forward-declares some of the types it refers to, and their full definitions are included here.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/PublicSerializer.h"
#include "records/drop/DropNetData.h"
#include "records/hero/HeroPercentPros.h"
#include "records/tower/BabelData.h"
#include "records/tower/Conditions.h"
#include "records/tower/Ranking.h"

namespace game::tower {

void RankingPlayer::Describe(Class<RankingPlayer>& c) {
    c.Field<&RankingPlayer::player>(1);
    c.Field<&RankingPlayer::levelCount>(2);
    c.Field<&RankingPlayer::Score>(3);
    c.Field<&RankingPlayer::cureCount>(4);
}

// The base has no members to describe. It is still registered below, as 320, since the list of
// changes is declared in terms of it.
void RankingPlayerChangeBase::Describe(Class<RankingPlayerChangeBase>&) {}

void RankingPlayerInfoChangeValue::Describe(Class<RankingPlayerInfoChangeValue>& c) {
    c.Base<RankingPlayerChangeBase>();
    // The numbers 100, 101 and 102 tell the three kinds of change apart where only the base type
    // is known, as in changeList.
    c.Subtype<RankingPlayerChangeBase>(100);
    c.Field<&RankingPlayerInfoChangeValue::plyGuid>(1);
    c.Field<&RankingPlayerInfoChangeValue::type>(2);
    c.Field<&RankingPlayerInfoChangeValue::v>(3);
}

// Names the player by Guid alone and repeats the three results of RankingPlayer under the same
// numbers, 2 to 4. A change of results thus needs no PlayerInfo.
void RankingPlayerChangeValue::Describe(Class<RankingPlayerChangeValue>& c) {
    c.Base<RankingPlayerChangeBase>();
    c.Subtype<RankingPlayerChangeBase>(101);
    c.Field<&RankingPlayerChangeValue::plyGuid>(1);
    c.Field<&RankingPlayerChangeValue::levelCount>(2);
    c.Field<&RankingPlayerChangeValue::Score>(3);
    c.Field<&RankingPlayerChangeValue::cureCount>(4);
}

void RankingPlayerChangeAddPlayer::Describe(Class<RankingPlayerChangeAddPlayer>& c) {
    c.Base<RankingPlayerChangeBase>();
    c.Subtype<RankingPlayerChangeBase>(102);
    // Carries a full RankingPlayer, since a player new to the list has no entry there to update.
    c.Field<&RankingPlayerChangeAddPlayer::ply>(1);
}

// Both forms of the ranking have a field of their own: the whole list is field 3 and the changes
// are field 4.
void RankingDataResult::Describe(Class<RankingDataResult>& c) {
    c.Field<&RankingDataResult::version>(1);
    c.Field<&RankingDataResult::isChange>(2);
    c.Field<&RankingDataResult::rankingList>(3);
    c.Field<&RankingDataResult::changeList>(4);
}

void BabelData::Describe(Class<BabelData>& c) {
    // The only field has number 2, not 1, and DayRefreshData numbers its heroPros the same way.
    // BabelBattleResult has heroPros as 1, so the number cannot be carried over from one class to
    // another.
    c.Field<&BabelData::heroPros>(2);
}

// Number 4 is skipped, so the members after myRanking run from 5 to 8.
void InitData::Describe(Class<InitData>& c) {
    c.Field<&InitData::levelID>(1);
    c.Field<&InitData::HighTowerLevelCount>(2);
    c.Field<&InitData::myRanking>(3);
    c.Field<&InitData::notReceiveRewardLevels>(5);
    c.Field<&InitData::babelData>(6);
    c.Field<&InitData::roundMaxLevel>(7);
    c.Field<&InitData::ignoreRoundLimit>(8);
}

void DayRefreshData::Describe(Class<DayRefreshData>& c) {
    c.Field<&DayRefreshData::heroPros>(2);
}

void EnterBabelData::Describe(Class<EnterBabelData>& c) {
    c.Field<&EnterBabelData::firstPlayer>(1);
    c.Field<&EnterBabelData::isFirstEnterActivity>(2);
    c.Field<&EnterBabelData::isShowTipsToday>(3);
    c.Field<&EnterBabelData::selfRank>(4);
}

void FirstEnterBabelData::Describe(Class<FirstEnterBabelData>& c) {
    c.Field<&FirstEnterBabelData::isFirstEnter>(1);
    c.Field<&FirstEnterBabelData::rewardSet>(2);
}

void ScoutData::Describe(Class<ScoutData>& c) {
    c.Field<&ScoutData::monsterProps>(1);
}

void BabelBattleResult::Describe(Class<BabelBattleResult>& c) {
    c.Field<&BabelBattleResult::heroPros>(1);
    c.Field<&BabelBattleResult::fightData>(2);
    c.Field<&BabelBattleResult::currentBattleScore>(3);
    c.Field<&BabelBattleResult::dropData>(4);
}

void BabelFloorActionData::Describe(Class<BabelFloorActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    // RankingPlayerChangeAddPlayer also has 102, but under another base, so the two do not
    // collide.
    c.Subtype<statistics::ConditionActionData>(102);
}

} // namespace game::tower

void game::RegisterTowerRecords(PublicSerializer& model) {
    using namespace tower;

    // The three kinds of change have the type numbers 3 to 5, far from their base at 320. Type
    // numbers need only be unique, not grouped.
    model.Add<RankingPlayerInfoChangeValue>(3);
    model.Add<RankingPlayerChangeValue>(4);
    model.Add<RankingPlayerChangeAddPlayer>(5);
    model.Add<BabelFloorActionData>(180);
    model.Add<InitData>(316);
    model.Add<RankingPlayer>(317);
    model.Add<ScoutData>(318);
    model.Add<RankingDataResult>(319);
    model.Add<RankingPlayerChangeBase>(320);
    model.Add<FirstEnterBabelData>(321);
    model.Add<BabelBattleResult>(322);
    model.Add<BabelData>(323);
    model.Add<EnterBabelData>(324);
    model.Add<DayRefreshData>(325);

    // These are the element lists of RankingDataResult. The second is declared with the base type
    // and takes in all three kinds of change.
    model.Add<List<Ref<RankingPlayer>>>(648);
    model.Add<List<Ref<RankingPlayerChangeBase>>>(756);
}
