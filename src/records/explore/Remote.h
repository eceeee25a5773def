/*
 * Declares the server call that explores a chapter and answers, through a Task, with an
 * ExploreResultData.
 */
#pragma once

#include "records/explore/Enums.h"
#include "records/explore/ExploreData.h"
#include "records/remote/Method.h"

namespace game::explore {

struct IExploreServer {
    static constexpr RemoteInterface info{"Game.Explore.NetInterfaces.IExploreServer",
                                          "E27CF8E5-7B04-469F-8942-F23CD2622590"};

    // info has to stand above this member, because the initializer reads it.
    static constexpr Method<Task<Ref<ExploreResultData>>(int chapterID, ExploreTypeEnum type)> Explore{info, 0,
                                                                                                       "Explore"};

    using Methods = MethodList<Explore>;
};

} // namespace game::explore
