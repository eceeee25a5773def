#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/activity/Enums.h"
#include "records/common/WebResource.h"

#include <cstdint>

namespace game::activity {

/// A running or announced activity. Features with activities of their own derive from it.
class BaseActivity : public Object {
public:
    static void Describe(Class<BaseActivity>& c);

    Guid guid;
    ActivityEnum type = {};
    int64_t leftTime = 0;
    NullableString data;
    ActivityState state = ActivityState::Unavailable;
    DateTime startTime;
    DateTime endTime;
    bool isShowBigImage = false;
    Ref<WebResource> bigImageUrl;
    int systemSwitchID = 0;
    bool isShowScrollImage = false;
    Ref<WebResource> scrollImageUrl;
    bool isShowInActivity = false;
    NullableString chapterName;
    Ref<WebResource> bgImageUrl;
    ActivityJumpEnum JumpType = {};
    NullableString JumpUrl;
    DateTime closeTime;
    bool isForver = false;
    bool isPlayer = false; // the time window is the player's own, counted in days
    int playerEndDay = 0;
    int playerCloseDay = 0;
    PlayerConditonEnum playerConditon = PlayerConditonEnum::CreateTimeCond;
    int playerStartData = 0;
    bool playerStartInTime = false;
    int displayId = 0;
    int shopTemplateId = 0;
};

} // namespace game::activity
