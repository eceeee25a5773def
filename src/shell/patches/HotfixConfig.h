#pragma once

#include "base/Dict.h"
#include "base/Ref.h"

#include <string>

namespace game {

/// The bits of `hotfixFlag`.
enum class hotfixEnum { None = 0, ScriptPatch = 2, MethodPatch = 4 };

/// The patch of one module.
struct HotfixModel {
    static void Describe(Class<HotfixModel>& c);

    bool HasHotflx(int flag) const { return (hotfixFlag & flag) != 0; }
    bool HasHotflx(hotfixEnum flag) const { return HasHotflx(static_cast<int>(flag)); }

    std::string hotfixAssembly; // the module
    std::string hotfixLuaFile;  // the patch's name, of whichever kind
    int hotfixFlag = 0;
};

struct HotfixConfig : Object {
    static void Describe(Class<HotfixConfig>& c);

    /// A module that is listed already keeps its place.
    void AddHotfix(const std::string& dllname, const std::string& luapath, int hotfixFlag);

    /// By module, in the order in which the patches are applied.
    Dict<std::string, HotfixModel> dicHotfixAssemblys;
};

/// The configuration as a file.
class GameHotfixConfig {
public:
    /// Null until a JSON object has been read.
    const Ref<HotfixConfig>& Config() const { return mConfig; }
    /// Throws for a text that is no JSON, or an object that does not fit.
    void InitJson(std::string_view str);
    void SaveJson(const std::string& path) const;

private:
    Ref<HotfixConfig> mConfig;
};

} // namespace game
