#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/hero/DBHero.h"
#include "records/profile/Conditions.h"
#include "records/profile/Enums.h"
#include "records/profile/OtherPlayers.h"
#include "records/profile/PlayerInitData.h"

namespace game::profile {

void HeadImgData::Describe(Class<HeadImgData>& c) {
    c.Field<&HeadImgData::HeadImgID>(1);
    c.Field<&HeadImgData::EndSecond>(2);
}

void HeadFrameData::Describe(Class<HeadFrameData>& c) {
    c.Field<&HeadFrameData::HeadImgID>(1);
    c.Field<&HeadFrameData::EndSecond>(2);
}

void PlayerInitData::Describe(Class<PlayerInitData>& c) {
    c.Field<&PlayerInitData::exp>(1);
    c.Field<&PlayerInitData::level>(2);
    c.Field<&PlayerInitData::name>(3);
    c.Field<&PlayerInitData::display_id>(4);
    c.Field<&PlayerInitData::superPlayer>(5);
    c.Field<&PlayerInitData::skipGameNotice>(6);
    c.Field<&PlayerInitData::permission>(7);
    c.Field<&PlayerInitData::modelActionDic>(8);
    c.Field<&PlayerInitData::playerSetting>(9);
    c.Field<&PlayerInitData::HeadImgOwnList>(10);
    c.Field<&PlayerInitData::HeadFrameOwnList>(11);
    c.Field<&PlayerInitData::AlreadyLookHeadShowList>(12);
}

void NameChangeResult::Describe(Class<NameChangeResult>& c) {
    c.Field<&NameChangeResult::error>(1);
    c.Field<&NameChangeResult::name>(2);
}

void GameWrapperDatas::Describe(Class<GameWrapperDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(231);
}

void PlayerUserDefaultData::Describe(Class<PlayerUserDefaultData>& c) {
    c.Field<&PlayerUserDefaultData::heroBattleData>(1);
    c.Field<&PlayerUserDefaultData::battleValue>(2);
    c.Field<&PlayerUserDefaultData::arenaRank>(3);
    c.Field<&PlayerUserDefaultData::heroCount>(4);
    c.Field<&PlayerUserDefaultData::achivementPoint>(5);
    c.Field<&PlayerUserDefaultData::tokenCollect>(6);
    c.Field<&PlayerUserDefaultData::isOnline>(7);
}

void LastTeamInfo::Describe(Class<LastTeamInfo>& c) {
    c.Field<&LastTeamInfo::guid>(1);
    c.Field<&LastTeamInfo::teamType>(2);
    c.Field<&LastTeamInfo::appID>(3);
}

void PlayerContinueLoginActionData::Describe(Class<PlayerContinueLoginActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(105);
}

void PlayerLevelActionData::Describe(Class<PlayerLevelActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(106);
}

void PlayerOnlineTimeActionData::Describe(Class<PlayerOnlineTimeActionData>& c) {
    c.Base<statistics::ConditionActionData>();
    c.Subtype<statistics::ConditionActionData>(107);
}

} // namespace game::profile

void game::RegisterProfileRecords(PublicSerializer& model) {
    using namespace profile;

    model.Add<GameWrapperDatas>(128);
    model.Add<PlayerContinueLoginActionData>(183);
    model.Add<PlayerLevelActionData>(184);
    model.Add<PlayerOnlineTimeActionData>(185);
    model.Add<PlayerUserDefaultData>(436);
    model.Add<PlayerInitData>(505);
    model.Add<HeadImgData>(506);
    model.Add<HeadFrameData>(507);
    model.Add<NameChangeResult>(508);
    model.Add<LastTeamInfo>(509);

    model.Add<ELastTeamType>(891);

    model.Add<List<Ref<LastTeamInfo>>>(683);
    model.Add<Dict<int, Ref<HeadImgData>>>(888);
    model.Add<Dict<int, Ref<HeadFrameData>>>(889);
    model.Add<std::pair<int, Ref<HeadImgData>>>(1017);
    model.Add<std::pair<int, Ref<HeadFrameData>>>(1018);
}
