#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/activity/Enums.h"
#include "records/activity/IActivity.h"
#include "records/common/WebResource.h"

#include <cstdint>

namespace game::activity {

/// A running or announced activity. Features with activities of their own derive from it, and override Clone to copy
/// their own fields too. The state is the server's: only the activity logic changes it, in answer to a push.
class BaseActivity : public Object, public IActivity {
public:
    // The keys under which the activity logic files the three pictures.
    static constexpr const char* BigImageKey = "E62CCC1E-E348-4C2F-A4E2-9764490E8646";
    static constexpr const char* ScrollImageKey = "049D2C1C-7BD4-4F62-B75B-26785E7F57A1";
    static constexpr const char* BgImageKey = "CA0DB66D-840F-47EC-8BAB-8DB14068BE4D";

    static void Describe(Class<BaseActivity>& c);

    Guid act_guid() const override { return guid; }
    ActivityEnum act_type() const override { return type; }
    ActivityState act_state() const override { return state; }
    NullableString act_data() const override { return data; }
    DateTime end_time() const override { return endTime; }
    ActivityEnum mActivityEnum() const { return type; }

    bool IsState(ActivityState other) const { return state == other; }
    void SetState(ActivityState other) { state = other; }
    /// False when it is in that state already.
    bool ChangeState(ActivityState other);
    /// Takes every field of `source` but the state, which the caller sets. Texts and pictures are shared, not copied.
    virtual void Clone(const BaseActivity& source);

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
