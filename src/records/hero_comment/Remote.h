/*
 * Declares the remote calls that add, fetch and vote on the comments of a hero. The server calls
 * return a Task, so their results arrive asynchronously, while the client interface holds only its
 * identity.
 */
#pragma once

#include "records/hero_comment/Enums.h"
#include "records/hero_comment/HeroCommentData.h"
#include "records/remote/Method.h"

#include <cstdint>
#include <string>

namespace game::hero_comment {

struct IHeroCommentServer {
    static constexpr RemoteInterface info{"Game.HeroComment.NetInterfaces.IHeroCommentServer",
                                          "AF5D254E-8A4E-4E5F-853F-371A90991019"};

    static constexpr Method<Task<bool>(int hero, std::string text)> AddComment{info, 1, "AddComment"};
    static constexpr Method<Task<Ref<HeroCommentResultData>>(int hero)> GetComment{info, 2, "GetComment"};
    // commId is 64 bits wide, like the id in HeroCommentItemData, and the hero's id goes along
    // with it.
    static constexpr Method<Task<bool>(int heroId, int64_t commId, HeroCommentEnum::OperateType operateType)>
        OperateComment{info, 3, "OperateComment"};

    using Methods = MethodList<AddComment, GetComment, OperateComment>;
};

struct IHeroCommentClient {
    static constexpr RemoteInterface info{"Game.HeroComment.NetInterfaces.IHeroCommentClient",
                                          "567FAF5B-3AFA-4CDE-B9AA-18A770B730ED"};
};

} // namespace game::hero_comment
