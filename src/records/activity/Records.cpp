#include "base/Dict.h"
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/activity/ActivityData.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/DBActivity.h"
#include "records/activity/Enums.h"
#include "records/activity/WelfareSetImage.h"
#include "records/codec/PublicSerializer.h"

namespace game::activity {

void BaseActivity::Describe(Class<BaseActivity>& c) {
    c.Implements<IActivity>();
    c.Field<&BaseActivity::guid>(1);
    c.Field<&BaseActivity::type>(2);
    c.Field<&BaseActivity::leftTime>(3);
    c.Field<&BaseActivity::data>(4);
    c.Field<&BaseActivity::state>(5);
    c.Field<&BaseActivity::startTime>(6);
    c.Field<&BaseActivity::endTime>(9);
    c.Field<&BaseActivity::isShowBigImage>(10);
    c.Field<&BaseActivity::bigImageUrl>(11);
    c.Field<&BaseActivity::systemSwitchID>(12);
    c.Field<&BaseActivity::isShowScrollImage>(13);
    c.Field<&BaseActivity::scrollImageUrl>(14);
    c.Field<&BaseActivity::isShowInActivity>(15);
    c.Field<&BaseActivity::chapterName>(16);
    c.Field<&BaseActivity::bgImageUrl>(17);
    c.Field<&BaseActivity::JumpType>(18);
    c.Field<&BaseActivity::JumpUrl>(19);
    c.Field<&BaseActivity::closeTime>(20);
    c.Field<&BaseActivity::isForver>(21);
    c.Field<&BaseActivity::isPlayer>(22);
    c.Field<&BaseActivity::playerEndDay>(23);
    c.Field<&BaseActivity::playerCloseDay>(24);
    c.Field<&BaseActivity::playerConditon>(25);
    c.Field<&BaseActivity::playerStartData>(26);
    c.Field<&BaseActivity::playerStartInTime>(28);
    c.Field<&BaseActivity::displayId>(29);
    c.Field<&BaseActivity::shopTemplateId>(30);
}

bool BaseActivity::ChangeState(ActivityState other) {
    if (state == other)
        return false;
    state = other;
    return true;
}

void BaseActivity::Clone(const BaseActivity& source) {
    guid = source.guid;
    type = source.type;
    leftTime = source.leftTime;
    data = source.data;
    startTime = source.startTime;
    endTime = source.endTime;
    isShowBigImage = source.isShowBigImage;
    bigImageUrl = source.bigImageUrl;
    systemSwitchID = source.systemSwitchID;
    isShowScrollImage = source.isShowScrollImage;
    scrollImageUrl = source.scrollImageUrl;
    isShowInActivity = source.isShowInActivity;
    chapterName = source.chapterName;
    bgImageUrl = source.bgImageUrl;
    JumpType = source.JumpType;
    JumpUrl = source.JumpUrl;
    closeTime = source.closeTime;
    isForver = source.isForver;
    isPlayer = source.isPlayer;
    playerEndDay = source.playerEndDay;
    playerCloseDay = source.playerCloseDay;
    playerConditon = source.playerConditon;
    playerStartData = source.playerStartData;
    playerStartInTime = source.playerStartInTime;
    displayId = source.displayId;
    shopTemplateId = source.shopTemplateId;
}

void WelfareSetImageActivity::Clone(const BaseActivity& source) {
    BaseActivity::Clone(source);
    const auto* const welfare = dynamic_cast<const WelfareSetImageActivity*>(&source);
    if (!welfare)
        return;
    menus.Clear();
    for (const Ref<WelfareSetImageUnit>& unit : welfare->menus) {
        if (!unit)
            continue;
        const auto copy = menus.Add(New<WelfareSetImageUnit>());
        copy->welfareType = unit->welfareType;
        copy->webImage = unit->webImage;
    }
}

void DBActivity::Describe(Class<DBActivity>& c) {
    c.Field<&DBActivity::guid>(1);
    c.Field<&DBActivity::serverId>(3);
    c.Field<&DBActivity::startTime>(4);
    c.Field<&DBActivity::endTime>(5);
    c.Field<&DBActivity::type>(6);
    c.Field<&DBActivity::data>(7);
    c.Field<&DBActivity::isShowBigImage>(10);
    c.Field<&DBActivity::bigImageUrl>(11);
    c.Field<&DBActivity::systemSwitchID>(12);
    c.Field<&DBActivity::isShowScrollImage>(13);
    c.Field<&DBActivity::scrollImageUrl>(14);
    c.Field<&DBActivity::isShowInActivity>(15);
    c.Field<&DBActivity::chapterName>(16);
    c.Field<&DBActivity::bgImageUrl>(17);
    c.Field<&DBActivity::JumpType>(18);
    c.Field<&DBActivity::JumpUrl>(19);
    c.Field<&DBActivity::isDelete>(20);
    c.Field<&DBActivity::actTimeType>(21);
    c.Field<&DBActivity::startDay>(22);
    c.Field<&DBActivity::endDay>(23);
    c.Field<&DBActivity::closeDay>(24);
    c.Field<&DBActivity::closeTime>(25);
    c.Field<&DBActivity::isForver>(26);
    c.Field<&DBActivity::isPlayer>(27);
    c.Field<&DBActivity::playerEndDay>(28);
    c.Field<&DBActivity::playerCloseDay>(29);
    c.Field<&DBActivity::playerConditon>(30);
    c.Field<&DBActivity::playerStartData>(31);
    c.Field<&DBActivity::playerStarInTime>(33);
    c.Field<&DBActivity::displayId>(34);
    c.Field<&DBActivity::shopTemplateId>(35);
}

void DBTemplateActivity::Describe(Class<DBTemplateActivity>& c) {
    c.Field<&DBTemplateActivity::guid>(1);
    c.Field<&DBTemplateActivity::templateId>(3);
}

void ActivityTemplateInfo::Describe(Class<ActivityTemplateInfo>& c) {
    c.Field<&ActivityTemplateInfo::guid>(1);
    c.Field<&ActivityTemplateInfo::templateId>(2);
}

void DBPlayerBaseActData::Describe(Class<DBPlayerBaseActData>& c) {
    c.Field<&DBPlayerBaseActData::guid>(1);
    c.Field<&DBPlayerBaseActData::state>(2);
    c.Field<&DBPlayerBaseActData::isClose>(3);
    c.Field<&DBPlayerBaseActData::actTime>(4);
}

void ActivityData::Describe(Class<ActivityData>& c) {
    c.Field<&ActivityData::curActivity>(1);
    c.Field<&ActivityData::dbPlayerData>(2);
}

void AllActivityData::Describe(Class<AllActivityData>& c) {
    c.Field<&AllActivityData::allActivityData>(1);
}

void OperActivityResult::Describe(Class<OperActivityResult>& c) {
    c.Field<&OperActivityResult::result>(1);
    c.Field<&OperActivityResult::errorCodeStringID>(2);
}

void ActivityPublicDatas::Describe(Class<ActivityPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(238);
    c.Field<&ActivityPublicDatas::mActivities>(2);
}

void ActivityPublicDatasV2::Describe(Class<ActivityPublicDatasV2>& c) {
    c.Base<PlayerLogicDataBase>();
    c.Subtype<PlayerLogicDataBase>(279);
    c.Field<&ActivityPublicDatasV2::plydbActivities>(3);
}

void WelfareSetImageUnit::Describe(Class<WelfareSetImageUnit>& c) {
    c.Field<&WelfareSetImageUnit::welfareType>(1);
    c.Field<&WelfareSetImageUnit::webImage>(2);
}

void WelfareSetImageActivity::Describe(Class<WelfareSetImageActivity>& c) {
    c.Base<BaseActivity>();
    c.Subtype<BaseActivity>(105);
    c.Field<&WelfareSetImageActivity::menus>(1);
}

void DBWelfareSideImageUnit::Describe(Class<DBWelfareSideImageUnit>& c) {
    c.Field<&DBWelfareSideImageUnit::welfareType>(1);
    c.Field<&DBWelfareSideImageUnit::imageUrl>(2);
}

void DBWelfareSetImage::Describe(Class<DBWelfareSetImage>& c) {
    c.Base<DBActivity>();
    c.Subtype<DBActivity>(105);
    c.Field<&DBWelfareSetImage::menus>(1);
}

} // namespace game::activity

void game::RegisterActivityRecords(PublicSerializer& model) {
    using namespace activity;

    model.Add<WelfareSetImageActivity>(112);
    model.Add<ActivityPublicDatas>(130);
    model.Add<ActivityPublicDatasV2>(147);
    model.Add<DBWelfareSetImage>(173);
    model.Add<DBTemplateActivity>(290);
    model.Add<DBWelfareSideImageUnit>(291);
    model.Add<AllActivityData>(292);
    model.Add<ActivityData>(293);
    model.Add<OperActivityResult>(294);
    model.Add<WelfareSetImageUnit>(295);
    model.Add<BaseActivity>(637);
    model.Add<DBActivity>(734);
    model.Add<DBPlayerBaseActData>(737);
    model.Add<ActivityTemplateInfo>(739);

    model.Add<ActivityEnum>(740);
    model.Add<ActivityState>(979);
    model.Add<ActivityJumpEnum>(980);
    model.Add<PlayerConditonEnum>(981);
    model.Add<ActivityTimeEnum>(1001);

    model.Add<Dict<Guid, Ref<BaseActivity>>>(735);
    model.Add<Dict<Guid, Ref<DBPlayerBaseActData>>>(736);
    model.Add<Dict<Guid, Ref<ActivityData>>>(738);
    model.Add<List<Ref<WelfareSetImageUnit>>>(741);
    model.Add<std::pair<Guid, Ref<ActivityData>>>(958);
    model.Add<std::pair<Guid, Ref<BaseActivity>>>(990);
    model.Add<std::pair<Guid, Ref<DBPlayerBaseActData>>>(999);
}
