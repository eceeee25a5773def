#include "shell/patches/HotfixConfig.h"

#include "base/File.h"
#include "base/Json.h"

namespace game {

void HotfixModel::Describe(Class<HotfixModel>& c) {
    c.Field<&HotfixModel::hotfixAssembly>();
    c.Field<&HotfixModel::hotfixLuaFile>();
    c.Field<&HotfixModel::hotfixFlag>();
}

void HotfixConfig::Describe(Class<HotfixConfig>& c) {
    c.Field<&HotfixConfig::dicHotfixAssemblys>();
}

void HotfixConfig::AddHotfix(const std::string& dllname, const std::string& luapath, int hotfixFlag) {
    dicHotfixAssemblys.Set(dllname, {dllname, luapath, hotfixFlag});
}

void GameHotfixConfig::InitJson(std::string_view str) {
    mConfig = nullptr;
    if (FromJson<Value>(str).Is<JsonObject>())
        mConfig = FromJson<Ref<HotfixConfig>>(str);
}

void GameHotfixConfig::SaveJson(const std::string& path) const {
    File::WriteText(path, ToJson(mConfig));
}

} // namespace game
