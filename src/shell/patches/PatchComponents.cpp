#include "shell/patches/PatchComponents.h"

#include "base/Class.h"
#include "base/Log.h"
#include "base/Set.h"
#include "shell/main/GameMain.h"
#include "shell/patches/HotfixConfig.h"
#include "shell/patches/HotfixMgr.h"
#include "shell/patches/PatchRuntime.h"

namespace game {

namespace {
constexpr const char* ChunkName = "chunk";
}

void LuaManager::Describe(Class<LuaManager>& c) {
    c.Base<Component>();
    c.Field<&LuaManager::gameMain>();
}

void LuaManager::OnCreate() {
    scripts = PatchRuntime::Current().OpenScripts([](const std::string& module) {
        const Ref<HotfixMgr> hotfix = HotfixMgr::singleton();
        return hotfix ? hotfix->GetLuaContent("lua/" + module) : std::nullopt;
    });
    if (gameMain)
        gameMain->hotfixLoader = Bind<&LuaManager::LoadHotFix>(this);
}

void LuaManager::LoadHotFix(const Ref<HotfixConfig>& config) {
    if (!config)
        return;
    Set<std::string> required;
    for (const auto& [module, model] : config->dicHotfixAssemblys)
        if (required.Add(model.hotfixLuaFile))
            scripts->DoString("require '" + model.hotfixLuaFile + "'", ChunkName);
}

void LuaManager::OnDisable() {
    if (const Ref<ScriptEnvironment> closing = std::exchange(scripts, nullptr))
        closing->DoString("", ChunkName);
}

void InterpreterPatchHelper::Describe(Class<InterpreterPatchHelper>& c) {
    c.Base<Component>();
    c.Field<&InterpreterPatchHelper::gameMain>();
}

void InterpreterPatchHelper::OnCreate() {
    gameMain->hotfixDomainInitAction = [] {
        console::Info("InterpreterPatchHelper init domain");
        PatchRuntime::Current().RegisterDelegateAdapters();
    };
}

} // namespace game
