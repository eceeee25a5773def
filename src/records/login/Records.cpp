#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/login/Account.h"
#include "records/login/ClientLogData.h"
#include "records/login/DevicesData.h"
#include "records/login/Enums.h"
#include "records/login/NoticeInfo.h"
#include "records/login/VersionCheck.h"
#include "records/login/VersionUpdate.h"

namespace game {

void DevicesData::Describe(Class<DevicesData>& c) {
    c.Field<&DevicesData::device>(1);
    c.Field<&DevicesData::cusdevice>(2);
    c.Field<&DevicesData::type>(3);
    c.Field<&DevicesData::model>(4);
    c.Field<&DevicesData::osVersion>(5);
    c.Field<&DevicesData::iosIdfa>(6);
    c.Field<&DevicesData::iosIdfv>(7);
    c.Field<&DevicesData::platform>(8);
    c.Field<&DevicesData::resolution>(9);
    c.Field<&DevicesData::network>(10);
    c.Field<&DevicesData::gaID>(11);
    c.Field<&DevicesData::channelid>(12);
    c.Field<&DevicesData::subchannelid>(13);
    c.Field<&DevicesData::cusVersion>(14);
}

void GameToGetVersion::Describe(Class<GameToGetVersion>& c) {
    c.Field<&GameToGetVersion::exeVersion>(1);
    c.Field<&GameToGetVersion::resVersion>(2);
    c.Field<&GameToGetVersion::platformid>(3);
    c.Field<&GameToGetVersion::systemType>(4);
    c.Field<&GameToGetVersion::device>(5);
    c.Field<&GameToGetVersion::getType>(6);
}

void GameToGetVersion_V1::Describe(Class<GameToGetVersion_V1>& c) {
    c.Base<GameToGetVersion>();
    c.Subtype<GameToGetVersion>(101);
    c.Field<&GameToGetVersion_V1::resId>(7);
}

void DownLoadData::Describe(Class<DownLoadData>& c) {
    c.Field<&DownLoadData::exeVersion>(1);
    c.Field<&DownLoadData::resVersion>(2);
    c.Field<&DownLoadData::exeUrl>(3);
    c.Field<&DownLoadData::resUrl>(4);
    c.Field<&DownLoadData::webResourceUrl>(5);
}

void GetVersionData::Describe(Class<GetVersionData>& c) {
    c.Field<&GetVersionData::downloadData>(1);
    c.Field<&GetVersionData::result>(2);
    c.Field<&GetVersionData::acresult>(3);
    c.Field<&GetVersionData::crc>(4);
    c.Field<&GetVersionData::isOpenLoginWay>(5);
    c.Field<&GetVersionData::loginUrl>(6);
}

void GetVersionDataByRes::Describe(Class<GetVersionDataByRes>& c) {
    c.Field<&GetVersionDataByRes::downloadData>(1);
    c.Field<&GetVersionDataByRes::result>(2);
    c.Field<&GetVersionDataByRes::acresult>(3);
    c.Field<&GetVersionDataByRes::crc>(4);
    c.Field<&GetVersionDataByRes::isOpenLoginWay>(5);
    c.Field<&GetVersionDataByRes::loginUrl>(6);
}

void ResIdAndLoginUrlData::Describe(Class<ResIdAndLoginUrlData>& c) {
    c.Field<&ResIdAndLoginUrlData::resId>(1);
    c.Field<&ResIdAndLoginUrlData::loginUrl>(2);
}

void PlatformData::Describe(Class<PlatformData>& c) {
    c.Field<&PlatformData::id>(1);
    c.Field<&PlatformData::url>(3);
    c.Field<&PlatformData::version>(4);
}

void PlatformDatas::Describe(Class<PlatformDatas>& c) {
    c.Field<&PlatformDatas::plateFormId>(1);
    c.Field<&PlatformDatas::exeData>(2);
    c.Field<&PlatformDatas::resData>(3);
}

void ResData::Describe(Class<ResData>& c) {
    c.Field<&ResData::id>(1);
    c.Field<&ResData::url>(3);
    c.Field<&ResData::version>(4);
    c.Field<&ResData::desc>(5);
}

void ResDatas::Describe(Class<ResDatas>& c) {
    c.Field<&ResDatas::resId>(1);
    c.Field<&ResDatas::exeData>(2);
    c.Field<&ResDatas::resData>(3);
}

void LoginServerInfo::Describe(Class<LoginServerInfo>& c) {
    c.Field<&LoginServerInfo::app_id>(1);
    c.Field<&LoginServerInfo::state>(4);
    c.Field<&LoginServerInfo::isNew>(5);
    c.Field<&LoginServerInfo::isRecommend>(6);
    c.Field<&LoginServerInfo::area>(7);
    c.Field<&LoginServerInfo::sName>(8);
    c.Field<&LoginServerInfo::maintenance_end_time>(10);
    c.Field<&LoginServerInfo::gateInfos>(11);
}

void AccountTokenData::Describe(Class<AccountTokenData>& c) {
    c.Field<&AccountTokenData::token>(1);
    c.Field<&AccountTokenData::isWhiteAccount>(2);
}

void CreatePlayerResult::Describe(Class<CreatePlayerResult>& c) {
    c.Field<&CreatePlayerResult::result>(1);
    c.Field<&CreatePlayerResult::info>(2);
}

void NoticeInfo::Describe(Class<NoticeInfo>& c) {
    c.Field<&NoticeInfo::guid>(1);
    c.Field<&NoticeInfo::title>(2);
    c.Field<&NoticeInfo::content>(3);
    c.Field<&NoticeInfo::endTime>(4);
    c.Field<&NoticeInfo::image>(5);
    c.Field<&NoticeInfo::desc>(6);
    c.Field<&NoticeInfo::mtype>(7);
    c.Field<&NoticeInfo::atype>(8);
    c.Field<&NoticeInfo::linktype>(9);
    c.Field<&NoticeInfo::linkTo>(10);
    c.Field<&NoticeInfo::serverId>(11);
    c.Field<&NoticeInfo::orderId>(12);
}

void ClientLogData::Describe(Class<ClientLogData>& c) {
    c.Field<&ClientLogData::fileName>(1);
    c.Field<&ClientLogData::content>(2);
}

void RegisterLoginRecords(PublicSerializer& model) {
    model.Add<GameToGetVersion_V1>(161);
    model.Add<CreatePlayerResult>(521);
    model.Add<NoticeInfo>(522);
    model.Add<DownLoadData>(524);
    model.Add<GetVersionData>(525);
    model.Add<GetVersionDataByRes>(526);
    model.Add<LoginServerInfo>(527);
    model.Add<AccountTokenData>(528);
    model.Add<ClientLogData>(530);
    model.Add<DevicesData>(532);
    model.Add<PlatformData>(533);
    model.Add<PlatformDatas>(534);
    model.Add<ResIdAndLoginUrlData>(535);
    model.Add<ResData>(536);
    model.Add<ResDatas>(537);
    model.Add<GameToGetVersion>(710);

    model.Add<eVerifyResult>(705);
    model.Add<GameServerStateEnum>(849);
    model.Add<eCreatePlayerResult>(903);
    model.Add<VersionCheckResult>(904);
    model.Add<AccountCheckResult>(905);

    model.Add<List<Ref<ClientLogData>>>(684);
    model.Add<List<Ref<NoticeInfo>>>(698);
}

} // namespace game
