#pragma once

#include "base/Bytes.h"
#include "base/Ref.h"

#include <functional>
#include <optional>

namespace game {

/// A script interpreter. It is closed with its last reference.
class ScriptEnvironment : public Object {
public:
    virtual void DoString(const std::string& code, const std::string& chunkName) = 0;
};

/// Whatever can run downloaded code. It is only ever given bytes whose signature has been checked.
///
/// Compiled methods cannot be redirected, so this base throws NotSupported from every operation. A port that has a
/// runtime overrides it.
class PatchRuntime : public Object {
public:
    /// The source of a script module, or nothing.
    using ModuleLoader = std::function<std::optional<Bytes>(const std::string& module)>;

    /// The one in use. Like a patch once applied, it outlives a relogin.
    static PatchRuntime& Current();
    static void Use(Ref<PatchRuntime> runtime);

    /// Calls that start after this run the patch's bodies.
    virtual void LoadMethodPatch(ByteView patch);
    virtual Ref<ScriptEnvironment> OpenScripts(ModuleLoader loader);
    /// Loads an interpreted module, makes an object of one of its classes and calls a method of that.
    virtual void RunModule(ByteView module, const std::string& entryClass, const std::string& method);
    /// Lets interpreted modules be called back by state machines and scene objects.
    virtual void RegisterDelegateAdapters();
};

} // namespace game
