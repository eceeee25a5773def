#include "framework/commands/CommandSet.h"

namespace game {

void CommandSet::Add(const Ref<BaseCommand>& command) {
    command->mMgr = this;
    mCommands.Add(command);
}

void CommandSet::Update(const FrameTimer& ft) {
    // A step may clear the set.
    for (int i = mCommands.Count() - 1; mCommands.HasIndex(i); --i)
        if (const Ref<BaseCommand> command = mCommands[i]; !command->Update(ft))
            mCommands.Remove(command);
}

void CommandSet::Clear() {
    for (const Ref<BaseCommand>& command : std::exchange(mCommands, {}))
        command->ToCancel();
}

} // namespace game
