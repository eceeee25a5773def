#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/activity/Enums.h"
#include "records/common/WebResource.h"

namespace game::activity {

/// An activity as the server stores it. Its subtypes have other tags than those of BaseActivity.
class DBActivity : public Object {
public:
    static void Describe(Class<DBActivity>& c);

    Guid guid;
    NullableString serverId;
    DateTime startTime;
    DateTime endTime;
    ActivityEnum type = {};
    NullableString data;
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
    bool isDelete = false;
    ActivityTimeEnum actTimeType = ActivityTimeEnum::Other;
    int startDay = 0;
    int endDay = 0;
    int closeDay = 0;
    DateTime closeTime;
    bool isForver = false;
    bool isPlayer = false;
    int playerEndDay = 0;
    int playerCloseDay = 0;
    PlayerConditonEnum playerConditon = PlayerConditonEnum::CreateTimeCond;
    int playerStartData = 0;
    bool playerStarInTime = false;
    int displayId = 0;
    int shopTemplateId = 0;
};

/// The stored template of an activity.
class DBTemplateActivity : public Object {
public:
    static void Describe(Class<DBTemplateActivity>& c);

    Guid guid;
    int templateId = 0;
};

/// The template of an activity.
struct ActivityTemplateInfo {
    static void Describe(Class<ActivityTemplateInfo>& c);

    Guid guid;
    int templateId = 0;
};

} // namespace game::activity
