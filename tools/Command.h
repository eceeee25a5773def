#pragma once

#include <functional>
#include <string>

namespace game::tool {

/// One sub-command of doziv-tool.
///
/// A file named PackCommand.cpp, in a folder that declares game_commands(), is found by the build and must define:
///
///     void game::tool::DefinePackCommand(Command& command) {
///         command.Name("pack", "Turn a content folder into bundles");
///         auto& folder = command.Argument("folder", "The content folder");
///         command.Run([&] { return Pack(folder); });
///     }
///
/// The references it hands out hold the parsed values by the time the action runs. The action returns the exit code;
/// an exception is printed and gives 1.
class Command {
public:
    /// Comes before everything else.
    virtual void Name(const std::string& name, const std::string& help) = 0;

    /// A required positional argument.
    virtual const std::string& Argument(const std::string& name, const std::string& help) = 0;
    virtual const std::string& Option(const std::string& name, const std::string& help, std::string fallback = {}) = 0;
    virtual const bool& Flag(const std::string& name, const std::string& help) = 0;

    virtual void Run(std::function<int()> action) = 0;

protected:
    ~Command() = default;
};

} // namespace game::tool
