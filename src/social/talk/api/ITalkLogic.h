#pragma once

#include "base/Callback.h"
#include "base/Event.h"

namespace game::talk {

/// The player logic that plays scripted dialogues, for a feature that needs no more than that.
class IGameTalk {
public:
    virtual ~IGameTalk() = default;

    /// False for an unknown dialogue, and then the callback is never called.
    virtual bool ShowGameTalk(int talkID, Action<> endCallBack) = 0;
};

class ITalkLogic {
public:
    virtual ~ITalkLogic() = default;

    /// Whenever a dialogue window has closed, after its end callback.
    Event<> TalkUICloseEvent;
};

} // namespace game::talk
