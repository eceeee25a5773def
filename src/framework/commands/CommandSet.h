#pragma once

#include "base/List.h"
#include "framework/commands/BaseCommand.h"

namespace game {

class ILog;

/// Steps its commands, the newest first, and drops those that have ended.
class CommandSet : public Object {
public:
    explicit CommandSet(Ref<ILog> log = nullptr) : log(std::move(log)) {}

    void Add(const Ref<BaseCommand>& command);
    int Count() const { return mCommands.Count(); }

    virtual void Update(const FrameTimer& ft);
    /// Cancels the commands, the oldest first.
    void Clear();

    const Ref<ILog> log;

private:
    List<Ref<BaseCommand>> mCommands;
};

} // namespace game
