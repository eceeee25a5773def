/*
 * Opens a bundle file together with the bundles it depends on, and closes it when its count runs
 * out. The blocking and the asynchronous way both end in LoadEnd, which stores the result, clears
 * the pending request and completes the task that others wait for. A blocking caller can overtake
 * an open in progress, and a bundle can be destroyed during one, so the coroutine checks after its
 * waits which of these has happened. Dependencies are held by one count each and released in
 * Destroy.
 */
#include "resources/loading/AssetBundleRes.h"

#include "engine/assets/Bundle.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "resources/_ResourceMgr.h"
#include "resources/loading/AssetBundleMgr.h"
#include "resources/loading/SpeedCheck.h"

namespace game {

namespace {

void LogDetail(std::string_view format, const auto&... args) {
    if (AssetBundleMgr::needLog())
        MyLog::Log(format, args...);
}

} // namespace

AssetBundleRes::AssetBundleRes(Ref<AssetBundleItem> item) : resItem(std::move(item)) {}

std::string AssetBundleRes::FilePath() const {
    return _ResourceMgr::singleton()->ProductBundlePathByAssetBundle(*resItem->data);
}

// The new object starts with a count of 0. The dependencies are opened before the file itself,
// each in turn opening its own.
Ref<AssetBundleRes> AssetBundleRes::Create(const Ref<AssetBundleItem>& item) {
    const auto made = New<AssetBundleRes>(item);
    made->LoadDepend();
    const SpeedCheck timing(Format("bundle load {0}", made));
    const Ref<Bundle> bundle = Bundle::Open(made->FilePath());
    LogDetail("bundle Create:{0},success:{1}", LogQuote(made->ToString()), !bundle.IsNull());
    made->LoadEnd("Load", bundle);
    if (!made->opened)
        MyLog::LogError("load bundle error!var:" + LogQuote(item->data->ver) + ",name:" + LogQuote(item->name()));
    return made;
}

Ref<AssetBundleRes> AssetBundleRes::CreateAsync(const Ref<AssetBundleItem>& item) {
    const auto made = New<AssetBundleRes>(item);
    made->_LoadFromFileAsync();
    return made;
}

Ref<AssetBundleRes> AssetBundleRes::CreateFromAttach(const Ref<AssetBundleItem>& item, const Ref<Bundle>& assetBundle) {
    const auto made = New<AssetBundleRes>(item);
    if (assetBundle.IsNull()) {
        MyLog::LogError("bundle is null,{0}", LogQuote(item->ToString()));
        return made;
    }
    made->LoadDepend();
    made->LoadEnd("Load", assetBundle);
    if (!made->opened)
        MyLog::LogError("bundle error!var:" + LogQuote(item->data->ver) + ",name:" + LogQuote(item->name()));
    return made;
}

void AssetBundleRes::SubRef() {
    // Release does the checking: going from 2 to 1 changes nothing, going from 1 to 0 closes a
    // registered bundle.
    --holders;
    if (const auto registry = AssetBundleMgr::singleton())
        registry->Release(this);
}

void AssetBundleRes::LoadDepend() {
    for (const Ref<AssetBundleItem>& item : resItem->depends) {
        const Ref<AssetBundleRes> depend = AssetBundleMgr::singleton()->Create(item);
        // A dependency listed twice is added and counted once, which matches the single SubRef
        // that Destroy gives it.
        if (depends.TryAdd(item->name(), depend))
            depend->AddRef();
    }
}

// This is no coroutine: all the opens have been started by the time it returns, and the result
// only waits for them. A dependency that fails to open still ends its task, so it does not block
// the rest.
Task<> AssetBundleRes::LoadDependAsync() {
    List<Task<>> opens;
    for (const Ref<AssetBundleItem>& item : resItem->depends) {
        const Ref<AssetBundleRes> depend = AssetBundleMgr::singleton()->CreateAsync(item);
        if (depends.TryAdd(item->name(), depend)) {
            depend->AddRef();
            opens.Add(depend->task());
        }
    }
    return WhenAll(std::move(opens));
}

Task<> AssetBundleRes::_LoadFromFileAsync() {
    const Task<> dependencies = LoadDependAsync();
    // The local reference is needed because LoadEnd clears the member when a blocking caller
    // overtakes this open.
    const Ref<BundleRequest> request = bundleCreateRequest = Bundle::OpenAsync(FilePath());
    // The open holds a count of its own, so that a holder who leaves early does not bring the
    // count to zero and close the bundle midway.
    AddRef();
    co_await request->Finished();

    // A cleared member means that LoadEnd has already run for this object. If the request produced
    // a second bundle besides the one in use, that one is closed here.
    if (!bundleCreateRequest) {
        if (request->bundle && request->bundle != opened)
            request->bundle->Close();
        SubRef();
        MyLog::LogError("bundle has loaded  ToComplate:" + LogQuote(name()) + " , bundleCreateRequest is null");
        co_return;
    }
    co_await dependencies;

    // The open's count lasts until the next frame, which leaves those who are resumed by LoadEnd
    // time to take their own.
    if (const auto time = TimeMgr::singleton())
        time->NextFrame([self = Ref(this)] { self->SubRef(); });
    LogDetail("bundle LoadFromFileAsync ToComplate:{0} , {1}", LogQuote(name()), !request->bundle.IsNull());
    if (hasDestoy) {
        HandOver(request->bundle);
        bundleCreateRequest = nullptr;
        co_return;
    }
    if (AssetBundleMgr::singleton()->Find(resItem) != this)
        MyLog::LogError("bundle LoadFromFileAsync error:" + LogQuote(name()) + " not in mgr");
    LoadEnd("LoadFromFileAsync", request->bundle);
}

/// The file was opened for a bundle that has been destroyed meanwhile; a successor may still want it.
void AssetBundleRes::HandOver(const Ref<Bundle>& orphan) const {
    if (!orphan)
        return;
    const Ref<AssetBundleMgr> registry = AssetBundleMgr::singleton();
    const Ref<AssetBundleRes> successor = registry ? registry->Find(resItem) : nullptr;
    // The successor is a newer object registered under the same name, which may still be waiting
    // for this very file.
    if (successor) {
        LogDetail("bundle LoadFromFileAsync ToComplate:" + LogQuote(name()) +
                  " , but hasDestoy ,will destroy but reuse");
        successor->LoadEnd("LoadFromFileAsync", orphan);
    } else {
        LogDetail("bundle LoadFromFileAsync ToComplate:" + LogQuote(name()) + " , but hasDestoy");
    }
    // LoadEnd ignores the orphan if the successor is already open, so the comparison tells whether
    // it was adopted. It is closed only if nobody took it.
    if (!successor || successor->opened != orphan)
        orphan->Close();
}

void AssetBundleRes::TryWaitAsync() {
    if (opened || !bundleCreateRequest)
        return;
    // Finishing the dependencies can resume the coroutine, whose LoadEnd clears the member, so the
    // request is kept here.
    const Ref<BundleRequest> request = bundleCreateRequest;
    for (const Ref<AssetBundleRes>& depend : depends.Values())
        depend->TryWaitAsync();
    if (opened) // it was waiting only for those
        return;

    const bool verbose = GameConfig::Current().isOutPutResourceLog;
    Ref<Bundle> bundle = request->bundle;
    if (verbose)
        MyLog::Log("bundle TryWaitAsync {0} {1}", LogQuote(name()), !bundle.IsNull());
    // The request has no bundle if it is still running or has failed. The file is then opened in a
    // blocking call, and the coroutine later disposes of a spare result.
    if (!bundle) {
        const SpeedCheck timing("bundle TryWaitAsync load " + name());
        bundle = Bundle::Open(FilePath());
        if (verbose)
            MyLog::Log("bundle TryWaitAsync load {0} {1}", LogQuote(name()), !bundle.IsNull());
    }
    LoadEnd("TryWaitAsync", bundle);
}

void AssetBundleRes::LoadEnd(std::string_view content, const Ref<Bundle>& bundle) {
    // The first bundle to arrive wins. After a failed attempt the field is still null, so a later
    // attempt can fill it.
    if (opened) {
        MyLog::LogWarning("bundle has complete {0}:{1}", content, LogQuote(ToString()));
        return;
    }
    if (bundle)
        LogDetail("bundle {0} ToComplate:{1},success", content, LogQuote(ToString()));
    else
        MyLog::Log("bundle {0} ToComplate:{1},faild", content, LogQuote(ToString()));
    // The result must be in place before the task completes, because those who wait for it read
    // bundle() as soon as they resume.
    opened = bundle;
    bundleCreateRequest = nullptr;
    taskCompletionSource.TrySetResult(true);
}

void AssetBundleRes::Destroy() {
    // A coroutine that is still waiting reads this flag and hands its bundle over instead of
    // storing it here.
    hasDestoy = true;
    // Once the resource manager has gone, everything is being torn down, and the dependencies are left as they are.
    if (_ResourceMgr::singleton())
        for (const auto& [dependName, depend] : std::exchange(depends, {}))
            depend->SubRef();
    const bool logged = AssetBundleMgr::singleton() && AssetBundleMgr::needLog();
    if (opened) {
        if (logged)
            MyLog::Log("bundle Destroy:{0}", *this);
        // The field is null before the file is closed, so a repeated Destroy does not close it
        // twice.
        std::exchange(opened, nullptr)->Close();
    } else if (logged) {
        MyLog::LogWarning("bundle Destroy:{0},bundle:null", *this);
    }
}

} // namespace game
