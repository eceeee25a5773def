#pragma once

// Optional components of the first scene, for a port whose PatchRuntime has an interpreter. They have to come before
// the start-up object, which reads what they give the main object.

#include "engine/scene/Component.h"

namespace game {

class GameMain;
class ScriptEnvironment;
struct HotfixConfig;

/// Runs script patches, whose modules are the resources below "lua/".
class LuaManager final : public Component {
public:
    static void Describe(Class<LuaManager>& c);

    /// Requires every patch that the configuration names, once each and whatever its flags.
    void LoadHotFix(const Ref<HotfixConfig>& config);

    Ref<GameMain> gameMain;

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<ScriptEnvironment> scripts;
};

/// Prepares the interpreter before an interpreted patch runs.
class InterpreterPatchHelper final : public Component {
public:
    static void Describe(Class<InterpreterPatchHelper>& c);

    /// 1 once such a component has started in this process.
    static inline int hotfixReflect = 0;

    Ref<GameMain> gameMain;

private:
    void OnCreate() override;
    void OnStart() override { hotfixReflect = 1; }
};

} // namespace game
