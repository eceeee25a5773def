/*
 * Gives the members of the mission and login records their field numbers and registers the types.
 * Each Describe covers one class, and a class with a described base also names that base and its
 * own number beneath it. The registration function then adds the classes to the model, followed by
 * the containers built from them, under type ids that are independent of the subtype numbers.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/seven_day_mission/Activities.h"
#include "records/seven_day_mission/SevenDateMissionData.h"

namespace game::seven_day_mission {

void LoginItemData::Describe(Class<LoginItemData>& c) {
    c.Field<&LoginItemData::loginDateTime>(1);
    c.Field<&LoginItemData::isGetReward>(2);
}

void LoginRewardItem::Describe(Class<LoginRewardItem>& c) {
    c.Field<&LoginRewardItem::loginList>(1);
    c.Field<&LoginRewardItem::lastFetchDateTime>(2);
}

void ActivityMissionItem::Describe(Class<ActivityMissionItem>& c) {
    c.Field<&ActivityMissionItem::gotRewardGrowIds>(1);
    c.Field<&ActivityMissionItem::sumPoint>(2);
    c.Field<&ActivityMissionItem::getPointRewardList>(3);
    c.Field<&ActivityMissionItem::isCharge>(4);
}

void SevenDateMissionPublicDatas::Describe(Class<SevenDateMissionPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(264);
    c.Field<&SevenDateMissionPublicDatas::getMissionRewardDic>(1);
    c.Field<&SevenDateMissionPublicDatas::sumPoint>(2);
    c.Field<&SevenDateMissionPublicDatas::getPointRewardList>(3);
    // The numbers go from 3 to 6, so they are not positions. A field keeps its number when members
    // are reordered in the class.
    c.Field<&SevenDateMissionPublicDatas::sevenDayLoginReward>(6);
    c.Field<&SevenDateMissionPublicDatas::fiftenDayLoginReward>(7);
    c.Field<&SevenDateMissionPublicDatas::allActivity>(8);
    c.Field<&SevenDateMissionPublicDatas::allActivityMission>(9);
}

void ActivityLogin::Describe(Class<ActivityLogin>& c) {
    c.Base<activity::BaseActivity>();
    // 109 applies beneath BaseActivity, while the stored form has 108 beneath DBActivity. The type
    // ids are different again: 115 and 176.
    c.Subtype<activity::BaseActivity>(109);
    c.Field<&ActivityLogin::groupId>(1);
}

void ActivityLogin::Clone(const activity::BaseActivity& source) {
    BaseActivity::Clone(source);
    // The pointer form of dynamic_cast gives null for another kind of activity instead of
    // throwing. With groupId 7 here and an ActivityMission as the source, the base part is copied
    // and groupId stays 7.
    if (const auto* login = dynamic_cast<const ActivityLogin*>(&source))
        groupId = login->groupId;
}

void DBActivityLogin::Describe(Class<DBActivityLogin>& c) {
    c.Base<activity::DBActivity>();
    c.Subtype<activity::DBActivity>(108);
    c.Field<&DBActivityLogin::groupId>(1);
}

void ActivityMission::Describe(Class<ActivityMission>& c) {
    c.Base<activity::BaseActivity>();
    c.Subtype<activity::BaseActivity>(112);
}

void DBActivityMission::Describe(Class<DBActivityMission>& c) {
    c.Base<activity::DBActivity>();
    c.Subtype<activity::DBActivity>(111);
}

} // namespace game::seven_day_mission

// The qualified name defines a function already declared in namespace game, so a signature that
// differs from the declaration fails to compile instead of adding an overload.
void game::RegisterSevenDayMissionRecords(PublicSerializer& model) {
    using namespace seven_day_mission;

    model.Add<ActivityLogin>(115);
    model.Add<ActivityMission>(117);
    model.Add<SevenDateMissionPublicDatas>(141);
    model.Add<DBActivityLogin>(176);
    model.Add<DBActivityMission>(178);
    model.Add<LoginItemData>(551);
    model.Add<LoginRewardItem>(552);
    model.Add<ActivityMissionItem>(553);

    // This is the type of LoginRewardItem::loginList. The dictionaries below are the types of
    // allActivity and allActivityMission, and the pairs match their keys and values.
    model.Add<List<Ref<LoginItemData>>>(919);
    model.Add<Dict<Guid, Ref<LoginRewardItem>>>(921);
    model.Add<Dict<Guid, Ref<ActivityMissionItem>>>(922);
    model.Add<std::pair<Guid, Ref<LoginRewardItem>>>(994);
    model.Add<std::pair<Guid, Ref<ActivityMissionItem>>>(995);
}
