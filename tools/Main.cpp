/*
 * Runs the command-line tool. Each listed define function registers its sub-command on one
 * CommandLine, then Execute parses the arguments, which fills the stored values and calls the
 * chosen action.
 */
#include "tools/Command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <deque>

namespace game::tool {

// The list is included twice with different meanings of the macro: here it declares the functions,
// in main it calls them.
#define GAME_COMMAND(define) void define(Command&);
#include "Commands.inc"
#undef GAME_COMMAND

namespace {

/// Collects the definitions, one command after another, and runs the one that the command line selects.
class CommandLine final : public Command {
public:
    void Name(const std::string& name, const std::string& help) override { current = app.add_subcommand(name, help); }

    const std::string& Argument(const std::string& name, const std::string& help) override {
        current->add_option(name, texts.emplace_back(), help)->required();
        return texts.back();
    }

    const std::string& Option(const std::string& name, const std::string& help, std::string fallback) override {
        // The fallback is stored before the option is registered, so the help can show it and it
        // remains when the option is not given.
        current->add_option(name, texts.emplace_back(std::move(fallback)), help)->capture_default_str();
        return texts.back();
    }

    const bool& Flag(const std::string& name, const std::string& help) override {
        current->add_flag(name, flags.emplace_back(), help);
        return flags.back();
    }

    void Run(std::function<int()> action) override {
        // The action runs inside parse, which has no result to return it by, so its exit code is
        // kept in a member.
        current->callback([this, action = std::move(action)] { exitCode = action(); });
    }

    int Execute(int argc, char** argv) {
        app.require_subcommand(1);
        try {
            app.parse(argc, argv);
            return exitCode;
        } catch (const CLI::ParseError& error) {
            return app.exit(error);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "doziv-tool: %s\n", error.what());
            return 1;
        }
    }

private:
    CLI::App app{"Packs, converts and inspects the game's data", "doziv-tool"};
    CLI::App* current = nullptr;
    std::deque<std::string> texts; // A deque never moves its elements.
    std::deque<bool> flags;
    int exitCode = 0;
};

} // namespace
} // namespace game::tool

int main(int argc, char** argv) {
    game::tool::CommandLine commandLine;
#define GAME_COMMAND(define) game::tool::define(commandLine);
#include "Commands.inc"
    return commandLine.Execute(argc, argv);
}
