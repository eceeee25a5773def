/*
 * Gives the serializer the layout of the hero comment records and adds them to the model. Two
 * forms of a comment are described: the stored one holds a list of single votes, and the one for
 * display holds the counts and the viewer's own vote. Field numbers count within one type, while
 * the type ids at the end must be unique across the model.
 */
#include "base/List.h"
#include "records/FeatureRecords.h"
#include "records/codec/PublicSerializer.h"
#include "records/hero_comment/Enums.h"
#include "records/hero_comment/HeroCommentData.h"

namespace game::hero_comment {

void HeroCommentItemData::Describe(Class<HeroCommentItemData>& c) {
    c.Field<&HeroCommentItemData::id>(1);
    c.Field<&HeroCommentItemData::plyGuid>(2);
    c.Field<&HeroCommentItemData::app_id>(3);
    c.Field<&HeroCommentItemData::comment>(4);
    c.Field<&HeroCommentItemData::time>(5);
    c.Field<&HeroCommentItemData::likeCount>(6);
    c.Field<&HeroCommentItemData::noLikeCount>(7);
    c.Field<&HeroCommentItemData::level>(8);
    c.Field<&HeroCommentItemData::name>(9);
    c.Field<&HeroCommentItemData::head>(10);
    c.Field<&HeroCommentItemData::type>(11);
}

void HeroCommentResultData::Describe(Class<HeroCommentResultData>& c) {
    c.Field<&HeroCommentResultData::success>(1);
    c.Field<&HeroCommentResultData::list>(2);
    c.Field<&HeroCommentResultData::hotComments>(3);
}

void DBHeroCommentOperateInfo::Describe(Class<DBHeroCommentOperateInfo>& c) {
    c.Field<&DBHeroCommentOperateInfo::plyGuid>(1);
    c.Field<&DBHeroCommentOperateInfo::appid>(2);
    c.Field<&DBHeroCommentOperateInfo::type>(3);
}

void DBHeroCommentItem::Describe(Class<DBHeroCommentItem>& c) {
    c.Field<&DBHeroCommentItem::plyGuid>(1);
    c.Field<&DBHeroCommentItem::app_id>(2);
    c.Field<&DBHeroCommentItem::comment>(3);
    c.Field<&DBHeroCommentItem::time>(4);
    // The votes are field 7 although time is field 4, so a number here does not follow from the
    // position of the line.
    c.Field<&DBHeroCommentItem::operateList>(7);
}

void HeroCommentPublicDatas::Describe(Class<HeroCommentPublicDatas>& c) {
    c.Base<PlayerLogicDataBase>();
    // HolyMarkDatas sits below the same parent with number 203, so another saved type needs a
    // number different from both.
    c.Subtype<PlayerLogicDataBase>(252);
    c.Field<&HeroCommentPublicDatas::commentHeroIdList>(1);
}

} // namespace game::hero_comment

void game::RegisterHeroCommentRecords(PublicSerializer& model) {
    using namespace hero_comment;

    model.Add<HeroCommentPublicDatas>(135);
    model.Add<HeroCommentResultData>(453);
    model.Add<HeroCommentItemData>(454);
    model.Add<DBHeroCommentItem>(455);
    model.Add<DBHeroCommentOperateInfo>(456);

    // Used by the vote in HeroCommentItemData as well as the one in DBHeroCommentOperateInfo.
    model.Add<HeroCommentEnum::OperateType>(689);

    model.Add<List<Ref<HeroCommentItemData>>>(862);
    model.Add<List<Ref<DBHeroCommentOperateInfo>>>(863);
}
