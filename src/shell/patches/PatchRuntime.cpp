#include "shell/patches/PatchRuntime.h"

#include "engine/scene/Engine.h"

namespace game {

namespace {

struct RuntimeSlot final : Object {
    Ref<PatchRuntime> runtime = New<PatchRuntime>();
};

[[noreturn]] void Refuse(const std::string& what) {
    Throw(ErrorKind::NotSupported, what + " are not supported on this platform");
}

} // namespace

PatchRuntime& PatchRuntime::Current() {
    return *Engine::Service<RuntimeSlot>().runtime;
}

void PatchRuntime::Use(Ref<PatchRuntime> runtime) {
    Engine::Service<RuntimeSlot>().runtime = std::move(runtime);
}

void PatchRuntime::LoadMethodPatch(ByteView) {
    Refuse("method patches");
}

Ref<ScriptEnvironment> PatchRuntime::OpenScripts(ModuleLoader) {
    Refuse("script patches");
}

void PatchRuntime::RunModule(ByteView, const std::string&, const std::string&) {
    Refuse("interpreted patches");
}

void PatchRuntime::RegisterDelegateAdapters() {
    Refuse("interpreted patches");
}

} // namespace game
