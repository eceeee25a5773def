#pragma once

// Patches change the client's behaviour without a new build. The package's "Config/HotfixConfig" lists them, the
// resource download brings them, and PatchRuntime runs them. Each needs a companion resource, its own path with ".sig"
// added, that verifies against the configuration's `patchPublicKey`; one that does not is logged and left out.

#include "base/Bytes.h"
#include "base/Callback.h"
#include "framework/Singleton.h"

#include <optional>

namespace game {

struct HotfixConfig;
using HotfixLoader = Action<const Ref<HotfixConfig>&>;

class HotfixMgr final : public Singleton<HotfixMgr> {
public:
    /// The loader runs script patches, and may be empty.
    explicit HotfixMgr(HotfixLoader loader = {}) : hotfixLoader(std::move(loader)) {}

    /// Start-up's step: applies the method patches. A failure is thrown, and leaves the later ones unapplied.
    void LoadHotfix();

    /// In the configuration's order. A patch that is missing or empty is passed over.
    void LoadMethodPatches(const Ref<HotfixConfig>& config);
    void LoadScriptPatches(const Ref<HotfixConfig>& config) { Invoke(hotfixLoader, config); }
    void LoadInterpretedPatch();
    /// A script's source; nothing when it is missing or not signed.
    std::optional<Bytes> GetLuaContent(const std::string& luapath);

private:
    void LoadMethodPatch(const std::string& name);

    const HotfixLoader hotfixLoader;
};

} // namespace game
