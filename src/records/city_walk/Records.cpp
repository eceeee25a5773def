/*
 * Describes the city walk records to the serializer: the saved state, the objects it holds and the
 * replies to remote calls. Each Describe pairs fields with numbers that are unique within its
 * class, and RegisterCityWalkRecords then adds the classes, enums and containers to the model
 * under numbers of their own. A field number and a model number are unrelated, so the same small
 * numbers recur from class to class.
 */
#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/city_walk/CityWalkPublicDatas.h"
#include "records/city_walk/Enums.h"
#include "records/city_walk/Results.h"
#include "records/codec/PublicSerializer.h"

namespace game::city_walk {

void HeroAction::Describe(Class<HeroAction>& c) {
    c.Field<&HeroAction::id>(1);
    c.Field<&HeroAction::type>(2);
}

void CityEventHeroData::Describe(Class<CityEventHeroData>& c) {
    c.Field<&CityEventHeroData::heroId>(1);
    c.Field<&CityEventHeroData::placeId>(2);
    // The numbers go from 2 to 5, so a field's number can't be told from its position and has to
    // be written out.
    c.Field<&CityEventHeroData::events>(5);
    c.Field<&CityEventHeroData::overEvents>(6);
    c.Field<&CityEventHeroData::FoodContentList>(7);
    c.Field<&CityEventHeroData::AppointmentContentList>(8);
    c.Field<&CityEventHeroData::isInviteHero>(9);
}

void RunningFingerEvent::Describe(Class<RunningFingerEvent>& c) {
    c.Field<&RunningFingerEvent::leftPlayCount>(1);
    c.Field<&RunningFingerEvent::lianXuWinCount>(2);
    c.Field<&RunningFingerEvent::leftRewardBoxCount>(3);
    // FingerPlayTools::None is 1, not 0, so a new record's tool is not the zero value.
    c.Field<&RunningFingerEvent::nowTool>(4);
    c.Field<&RunningFingerEvent::toolRelationPose>(5);
}

void CityWalkRunningEvent::Describe(Class<CityWalkRunningEvent>& c) {
    c.Field<&CityWalkRunningEvent::heroID>(1);
    // The kind of event is an eCityEvent, while the type inside heroAction is an ActionTableType
    // that names the table of its id.
    c.Field<&CityWalkRunningEvent::eventType>(2);
    c.Field<&CityWalkRunningEvent::heroAction>(3);
    c.Field<&CityWalkRunningEvent::fingerData>(4);
}

void CityWalkPublicDatas::Describe(Class<CityWalkPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(246);
    c.Field<&CityWalkPublicDatas::cityHeros>(1);
    c.Field<&CityWalkPublicDatas::eventRun>(2);
    // Only the block's own energy is listed. The static startingFigerEnergy, from which a new
    // block takes it, is shared by all blocks and is no part of the data.
    c.Field<&CityWalkPublicDatas::FigerEnergy>(10);
    c.Field<&CityWalkPublicDatas::AppointHero>(11);
    c.Field<&CityWalkPublicDatas::AlreadyListenForHeros>(12);
    c.Field<&CityWalkPublicDatas::TongXunCount>(13);
    c.Field<&CityWalkPublicDatas::CaiQuanCount>(14);
    // A new block holds -1 here, the same value that SignItem takes to clear the mark.
    c.Field<&CityWalkPublicDatas::NowSignItemID>(15);
}

void TimeSectionRefreshData::Describe(Class<TimeSectionRefreshData>& c) {
    c.Field<&TimeSectionRefreshData::heroEvents>(1);
}

void RequireRefreshHerosResult::Describe(Class<RequireRefreshHerosResult>& c) {
    c.Field<&RequireRefreshHerosResult::newHeros>(1);
}

void CityWalkGift::Describe(Class<CityWalkGift>& c) {
    c.Field<&CityWalkGift::giftID>(1);
    c.Field<&CityWalkGift::count>(2);
}

void KeepSake::Describe(Class<KeepSake>& c) {
    c.Field<&KeepSake::resID>(1);
    c.Field<&KeepSake::count>(2);
}

void SendGiftResult::Describe(Class<SendGiftResult>& c) {
    c.Field<&SendGiftResult::keepItem>(1);
    c.Field<&SendGiftResult::relationValue>(2);
}

void UseFingerToolsResult::Describe(Class<UseFingerToolsResult>& c) {
    c.Field<&UseFingerToolsResult::relationPos>(1);
}

void FingerPlayResultData::Describe(Class<FingerPlayResultData>& c) {
    c.Field<&FingerPlayResultData::playResult>(1);
    c.Field<&FingerPlayResultData::heroFinger>(2);
}

} // namespace game::city_walk

void game::RegisterCityWalkRecords(PublicSerializer& model) {
    using namespace city_walk;

    model.Add<CityWalkPublicDatas>(134);
    model.Add<TimeSectionRefreshData>(383);
    model.Add<HeroAction>(385);
    model.Add<CityEventHeroData>(386);
    model.Add<CityWalkGift>(387);
    model.Add<SendGiftResult>(388);
    model.Add<UseFingerToolsResult>(389);
    model.Add<FingerPlayResultData>(390);
    model.Add<RequireRefreshHerosResult>(391);
    model.Add<KeepSake>(392);
    model.Add<CityWalkRunningEvent>(393);
    model.Add<RunningFingerEvent>(394);

    model.Add<eCityEvent>(657);
    model.Add<FingerPlayPose>(658);
    model.Add<FingerPlayTools>(659);
    model.Add<ActionTableType>(826);
    model.Add<PlayResult>(828);

    model.Add<List<Ref<HeroAction>>>(384);
    model.Add<List<Ref<CityEventHeroData>>>(656);
    // SendGiftsToHero replies with this list, one level above the single SendGiftResult of
    // SendGiftToHero.
    model.Add<List<Ref<SendGiftResult>>>(660);
    // The type of TimeSectionRefreshData::heroEvents; its values are the lists added above under
    // 384.
    model.Add<Dict<int, List<Ref<HeroAction>>>>(825);
    model.Add<List<eCityEvent>>(827);
    // One key and value of the Dict above, added as a type with its own number.
    model.Add<std::pair<int, List<Ref<HeroAction>>>>(968);
}
