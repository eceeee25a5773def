#pragma once

// The callbacks that are under way on one logical connection. Each lives for 30 seconds, in which it may be answered
// any number of times. Main thread only.

#include "base/Dict.h"
#include "net/messages/MessageEventResult.h"

namespace game {

class EventMgrBase;
class IEventHandle;

enum class eEventResultType { OK, TimeOut };

class CallbackEvent : public Object {
public:
    CallbackEvent(EventMgrBase* mgr, int id, CallbackSlot action);
    ~CallbackEvent() override;

    /// Tells the manager's handlers, then onResult. Only TimeOut ends the event.
    void SetResult(eEventResultType type, const Arguments& arguments);

    const int id;
    const CallbackSlot action;
    Action<eEventResultType, const Arguments&> onResult;

private:
    friend EventMgrBase;

    void CancelTimeOut();

    Weak<EventMgrBase> mgr;
    Ref<IEventHandle> timeHandle;
};

class EventMgrBase : public Object {
public:
    static constexpr int timeOut = 30;

    Ref<CallbackEvent> Find(int id) const { return events.Get(id); }
    /// Drops every event without a result.
    void Clear();

    Event<const CallbackEvent&, eEventResultType, const Arguments&> onEventResult{this};

protected:
    /// Replaces an event of the same id.
    Ref<CallbackEvent> Register(int id, const CallbackSlot& action);

private:
    friend CallbackEvent;

    Dict<int, Ref<CallbackEvent>> events;
};

/// The callbacks that this side has sent away.
class ProductEventMgr : public EventMgrBase {
public:
    /// Under the next id that is free.
    Ref<CallbackEvent> ProductEvent(const CallbackSlot& action);

    int cur_id = 0;
};

/// The callbacks that the other side has sent.
class ReciveEventMgr : public EventMgrBase {
public:
    /// Null for a negative id.
    Ref<CallbackEvent> AddEvent(int id, const CallbackSlot& action) { return id < 0 ? nullptr : Register(id, action); }
};

class TransformContext : public Object {
public:
    void Clear();

    const Ref<ProductEventMgr> productEvent = New<ProductEventMgr>();
    const Ref<ReciveEventMgr> reciveEvent = New<ReciveEventMgr>();
};

} // namespace game
