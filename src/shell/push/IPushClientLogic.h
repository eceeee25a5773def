#pragma once

#include "shell/push/Tables.h"

namespace game::push {

/// The texts and numbers of the reminders that features schedule with PushMgrClient. Both give null, after an error
/// line, for an unknown id.
class IPushClientLogic {
public:
    virtual ~IPushClientLogic() = default;

    virtual Ref<push_s_ITEM> GetPushMessage_s(int id) const = 0;
    virtual Ref<push_ITEM> GetPushMessage(int id) const = 0;
};

} // namespace game::push
