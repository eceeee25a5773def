#include "shell/patches/HotfixMgr.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/download/Signature.h"
#include "shell/main/GameMain.h"
#include "shell/patches/HotfixConfig.h"
#include "shell/patches/PatchRuntime.h"

#include <chrono>

namespace game {

namespace {

constexpr const char* ConfigPath = "Config/HotfixConfig";
constexpr const char* InterpretedPatchPath = "Hotfix/HotFixBugFixerClient";
constexpr const char* InterpretedEntryClass = "HotFixBugFixer.Main";

/// From a downloaded bundle, or else from the package.
Ref<Asset> LoadQuietly(const std::string& path) {
    const Ref<_ResourceMgr> resources = _ResourceMgr::singleton();
    const Ref<BaseLoadInfo> entry = resources->ResourceLoad(path);
    if (!entry)
        return nullptr;
    const Ref<Asset> asset = entry->GetResObject();
    resources->UnLoadResource(entry);
    return asset;
}

/// The bytes of a code resource, if there are any and they carry the publisher's signature.
std::optional<Bytes> SignedCode(const Ref<Asset>& asset, const std::string& path) {
    const Ref<BytesAsset> code = As<BytesAsset>(asset);
    if (!code || code->bytes.empty())
        return std::nullopt;
    const Ref<BytesAsset> signature = As<BytesAsset>(LoadQuietly(path + Signature::Extension));
    if (signature && Signature::Verify(code->bytes, signature->bytes, GameConfig::Current().patchPublicKey))
        return code->bytes;
    MyLog::LogError("patch signature error! patch:" + LogQuote(path));
    return std::nullopt;
}

} // namespace

void HotfixMgr::LoadHotfix() {
    const Ref<BytesAsset> file = Assets::Get().Load<BytesAsset>(ConfigPath);
    if (!file)
        return MyLog::Log("hotfix asset Config/HotfixConfig is null");
    GameHotfixConfig config;
    config.InitJson(WithoutByteOrderMark(file->text()));
    LoadMethodPatches(config.Config());
}

void HotfixMgr::LoadMethodPatches(const Ref<HotfixConfig>& config) {
    for (const auto& [module, model] : config->dicHotfixAssemblys)
        if (model.HasHotflx(hotfixEnum::MethodPatch))
            LoadMethodPatch(model.hotfixLuaFile);
}

void HotfixMgr::LoadMethodPatch(const std::string& name) {
    using namespace std::chrono;
    const std::string path = "hotfix/" + name + ".patch";
    const std::optional<Bytes> patch = SignedCode(LoadQuietly(path), path);
    if (!patch)
        return;
    MyLog::Log("loading " + LogQuote(name) + ".patch ...");
    const auto start = steady_clock::now();
    PatchRuntime::Current().LoadMethodPatch(*patch);
    MyLog::Log("patch {0}, using {1} ms", LogQuote(name),
               duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void HotfixMgr::LoadInterpretedPatch() {
    const Ref<Asset> asset = LoadQuietly(InterpretedPatchPath);
    if (!asset)
        return console::Warning(Format("not find instance [{0}]", InterpretedPatchPath));
    if (const std::optional<Bytes> module = SignedCode(asset, InterpretedPatchPath)) {
        Invoke(GameMain::singleton()->hotfixDomainInitAction);
        PatchRuntime::Current().RunModule(*module, InterpretedEntryClass, "Start");
    }
}

std::optional<Bytes> HotfixMgr::GetLuaContent(const std::string& luapath) {
    return SignedCode(LoadQuietly(luapath), luapath);
}

} // namespace game
