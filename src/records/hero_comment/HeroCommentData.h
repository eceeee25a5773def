#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/hero_comment/Enums.h"
#include "records/player/PlayerLogicDataBase.h"

#include <cstdint>

namespace game::hero_comment {

/// A comment as the board shows it.
class HeroCommentItemData : public Object {
public:
    static void Describe(Class<HeroCommentItemData>& c);

    int64_t id = 0;
    Guid plyGuid;
    int app_id = 0;
    NullableString comment;
    int time = 0;
    int likeCount = 0;
    int noLikeCount = 0;
    int level = 0;
    NullableString name;
    int head = 0;
    HeroCommentEnum::OperateType type = HeroCommentEnum::OperateType::None; // the viewer's own vote
};

/// The comments on one hero.
class HeroCommentResultData : public Object {
public:
    static void Describe(Class<HeroCommentResultData>& c);

    bool success = false;
    List<Ref<HeroCommentItemData>> list;
    List<Guid> hotComments;
};

/// One player's vote on a comment.
class DBHeroCommentOperateInfo : public Object {
public:
    static void Describe(Class<DBHeroCommentOperateInfo>& c);

    Guid plyGuid;
    int appid = 0;
    HeroCommentEnum::OperateType type = HeroCommentEnum::OperateType::None;
};

/// A comment as the server stores it.
class DBHeroCommentItem : public Object {
public:
    static void Describe(Class<DBHeroCommentItem>& c);

    Guid plyGuid;
    int app_id = 0;
    NullableString comment;
    int time = 0;
    List<Ref<DBHeroCommentOperateInfo>> operateList;
};

/// The saved list of the heroes that the player has commented on.
class HeroCommentPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<HeroCommentPublicDatas>& c);

    List<int> commentHeroIdList;
};

} // namespace game::hero_comment
