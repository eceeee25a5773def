/*
 * Finds the index entry of a scene, opens its bundle if there is a downloaded one, lets the engine
 * load the scene by name and closes the bundle again. OnProLoad and OnLoadEnd frame the engine's
 * part.
 */
#include "ui/scenes/AsyncLoadSceneHelper.h"

#include "base/File.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "resources/loading/AssetBundleRes.h"

namespace game {

namespace {

/// By its whole path, or else by its name in "Scenes", where the content keeps it and a packed version lists it.
Ref<ResourceItem> FindScene(const std::string& scenePath) {
    const Ref<_ResourceMgr> resources = _ResourceMgr::singleton();
    const Ref<ResourceItem> item = resources->FindResourceItem(scenePath);
    // For a path such as a/b/City the second lookup asks for Scenes/City, and its result is
    // returned whether or not it is downloaded.
    return item->isDonwload() ? item : resources->FindResourceItem("Scenes/" + Path::FileName(scenePath));
}

} // namespace

Routine AsyncLoadSceneHelper::LoadAsync() {
    const Ref<ResourceItem> item = FindScene(scenePath);
    const std::string sceneName = Path::Stem(item->assetFullName);
    if (item->isDonwload()) {
        MyLog::Log("bundle AsyncLoadScene-Load:LoadAsync " + item->assetName);
        const Ref<BundleRequest> request =
            Bundle::OpenAsync(_ResourceMgr::singleton()->ProductBundlePathByAssetBundle(*item->bundle->data));
        co_await request;
        MyLog::Log("www path assetBundle end");
        mAssessBundles.Add(AssetBundleRes::CreateFromAttach(item->bundle, request->bundle));
    }

    OnProLoad.Raise();
    MyLog::Log("load scene " + sceneName);
    MyLog::Log("AsyncLoadScene-Load:LoadScene Start " + sceneName);
    // Stored in the field before it is awaited, so that asyncOperation() can report progress while
    // the engine works.
    operation = Engine::Current().LoadScene(sceneName);
    co_await operation;
    MyLog::Log("AsyncLoadScene-Load:LoadScene End " + sceneName);

    MyLog::Log("AsyncLoadScene-Load:LoadScene Release Start " + sceneName);
    // Has to wait until the scene is loaded, as the engine may read it from the open bundle.
    Release();
    OnLoadEnd.Raise();
    MyLog::Log("AsyncLoadScene-Load:LoadScene Release End " + sceneName);
}

void AsyncLoadSceneHelper::Release() {
    // The list is emptied first, so a second Release finds nothing to destroy.
    for (const Ref<AssetBundleRes>& bundle : std::exchange(mAssessBundles, {}))
        bundle->Destroy();
}

} // namespace game
