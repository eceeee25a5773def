#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Engine.h"

namespace game {

class IGameLogin;
struct Config;

/// How the program was started, where that departs from the shipped content. A service of the engine, so it holds
/// for every relogin too.
class Launch final : public Object {
public:
    static constexpr const char* FirstScene = "Login";

    static Launch& Get() { return Engine::Service<Launch>(); }

    /// Raised with the configuration that was read, to override some of it.
    Event<Config&> onConfig;
    /// Raised after the game's plugins have been added, to add more.
    Event<> onAddPlugins;
    /// Takes the part of the login plugin in start-up.
    Ref<IGameLogin> gameLogin;
};

} // namespace game
