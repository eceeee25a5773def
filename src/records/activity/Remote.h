#pragma once

#include "base/Guid.h"
#include "records/activity/ActivityData.h"
#include "records/activity/BaseActivity.h"
#include "records/remote/Method.h"

namespace game::activity {

struct IActivityClient {
    static constexpr RemoteInterface info{"Game.Activity.NetInterfaces.IActivityClient",
                                          "5A5D9B77-52EF-4BED-90DE-C5D6FE7C3B6D"};

    static constexpr Method<void(Ref<AllActivityData> data)> SetActivityList{info, 0, "SetActivityList"};
    static constexpr Method<void(Ref<BaseActivity> activity)> ActivityStateChange{info, 1, "ActivityStateChange"};
    static constexpr Method<void(Guid guid)> NotifyRemoveActivity{info, 2, "NotifyRemoveActivity"};
    static constexpr Method<void(Ref<BaseActivity> activity)> NotifyUpdateActivity{info, 3, "NotifyUpdateActivity"};

    using Methods = MethodList<SetActivityList, ActivityStateChange, NotifyRemoveActivity, NotifyUpdateActivity>;
};

struct IActivityServer {
    static constexpr RemoteInterface info{"Game.Activity.NetInterfaces.IActivityServer",
                                          "25945251-0B49-4E31-9FBD-31F23107ADEE"};
};

} // namespace game::activity
