#include "shell/main/MapLoader.h"

#include "base/File.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/device/Device.h"
#include "engine/templates/Template.h"
#include "framework/log/MyLog.h"
#include "shell/main/GameLog.h"

namespace game {

namespace {

constexpr const char* BuiltInMap = "Map/Map1";

} // namespace

void MapLoader::Describe(Class<MapLoader>& c) {
    c.Base<Component>();
    c.Method<&MapLoader::LoadResource>();
    c.Method<&MapLoader::LoadBundle>();
    c.Method<&MapLoader::DestroyMap>();
}

void MapLoader::OnStart() {
    GameLog::Get().InitLog();
}

void MapLoader::LoadResource() {
    Show(Assets::Get().Load<Template>(BuiltInMap), BuiltInMap);
}

void MapLoader::LoadBundle(const std::string& fileName) {
    const Ref<Bundle> bundle = Bundle::Open(Path::Combine(Device::Current().shippedFolder(), fileName));
    if (!bundle)
        return;
    MyLog::Log(fileName);
    if (const List<std::string> files = bundle->Files(); files.IsEmpty())
        MyLog::Log("asset no content");
    else
        Show(bundle->Load<Template>(Path::FileName(files.First())), files.First());
    bundle->Close();
}

void MapLoader::Show(const Ref<Template>& map, const std::string& name) {
    if (map)
        obj = map->Instantiate();
    else
        MyLog::LogError("there is no map {0}", name);
}

void MapLoader::DestroyMap() {
    if (obj)
        obj->Destroy();
}

} // namespace game
