#pragma once

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "records/activity/Enums.h"

namespace game::activity {

/// What a panel or a red point may read of an activity.
class IActivity {
public:
    virtual ~IActivity() = default;

    virtual Guid act_guid() const = 0;
    virtual ActivityEnum act_type() const = 0;
    virtual ActivityState act_state() const = 0;
    virtual NullableString act_data() const = 0;
    virtual DateTime end_time() const = 0;
};

} // namespace game::activity
