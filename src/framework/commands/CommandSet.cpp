#include "framework/commands/CommandSet.h"

namespace game {

void CommandSet::Add(const Ref<BaseCommand>& command) {
    command->set = this;
    commands.Add(command);
}

void CommandSet::Update(const FrameTimer& ft) {
    // A step may clear the set.
    for (int i = commands.Count() - 1; commands.HasIndex(i); --i)
        if (const Ref<BaseCommand> command = commands[i]; !command->Update(ft))
            commands.Remove(command);
}

void CommandSet::Clear() {
    for (const Ref<BaseCommand>& command : std::exchange(commands, {}))
        command->ToCancel();
}

} // namespace game
