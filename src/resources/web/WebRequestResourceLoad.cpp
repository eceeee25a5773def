/*
 * Brings pictures named by the server onto graphics. A load counts its request, waits for any
 * running download of the same address, and then reads the file on disk if the record lists it
 * with the wanted version, or else downloads it. The transfer's callbacks write the file and queue
 * ProcDownloadTask for the main thread, which updates the record and releases those who wait. The
 * request counts are also read by the workers, so requestMutex guards them.
 */
#include "resources/web/WebRequestResourceLoad.h"

#include "base/File.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/device/Device.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Node.h"
#include "framework/log/LogQuote.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringExt.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/time/TimeMgr.h"
#include "resources/download/BundleFiles.h"
#include "resources/web/WebResourceConfig.h"

#include <atomic>
#include <filesystem>
#include <memory>

namespace game {

namespace {

constexpr const char* RecordFileName = "WebResource.json";

} // namespace

Ref<Texture> WebResourceInfo::GetResource() const {
    try {
        return TextureFromFile(resArray);
    } catch (const Error& error) {
        MyLog::LogWarning("web picture {0} error:{1}", LogQuote(path), LogQuote(error));
        return nullptr;
    }
}

// `confiPath` is built from `WebResourceRoot`, so that member has to stay declared before it.
WebRequestResourceLoad::WebRequestResourceLoad()
    : WebResourceRoot(Device::Current().dataFolder() + "/WebResource/"), confiPath(WebResourceRoot + RecordFileName),
      mainThread(MainThreadLogic::singleton()) {
    downloadMgr.SetLog("WebResourceDownload");
    InitConfig();
}

WebRequestResourceLoad::~WebRequestResourceLoad() = default;

void WebRequestResourceLoad::ClearSingleton() {
    // Holds the object until the end of the method, since the singleton's own reference may be the
    // last one and a member is still used after it is dropped.
    const Ref<WebRequestResourceLoad> self(this);
    downloadMgr.Stop();
    Singleton::ClearSingleton();
    dicDownloadTask.Clear();
}

void WebRequestResourceLoad::InitConfig() {
    // A missing, blank or unreadable record leaves `config` null and so ends as an empty one; the
    // pictures are then downloaded again.
    try {
        const std::string text = File::Exists(confiPath) ? File::ReadText(confiPath) : "";
        if (!IsBlank(text))
            config = FromJson<Ref<WebResourceConfig>>(text);
    } catch (const std::exception& error) {
        MyLog::LogError("config:error:{0}", error);
    }
    if (!config)
        config = New<WebResourceConfig>();
    config->resources.RemoveAll([](const Ref<WebResource>& entry) { return !entry; });
}

void WebRequestResourceLoad::SaveJson() const {
    // A failed write is only logged: the list in memory still holds for this run.
    try {
        File::WriteText(confiPath, ToJson(config));
    } catch (const Error& error) {
        MyLog::Log("save file error! path [{0}]:msg{1}", confiPath, error);
    }
}

bool WebRequestResourceLoad::IsSafePlace(const std::string& url) const {
    if (!Path::StaysInside(url))
        return false;
    // Also as a folder, which would keep the record file from ever being written.
    const std::filesystem::path place = std::filesystem::path(url).lexically_normal();
    // The name is tested first, so an empty path never reaches begin(). "notice/" is refused for
    // having no file name, "a/.." because it comes down to ".", and "./webresource.json" because
    // it names the record in another case. "notice/../a.png" passes as "a.png".
    return place.has_filename() && place != "." && !EqualsIgnoreCase(place.begin()->string(), RecordFileName);
}

Task<Ref<WebResourceInfo>> WebRequestResourceLoad::TryGetWebResource(Ref<WebResource> res, OnPackageLoad onPackageLoad,
                                                                     Action<> onError) {
    const std::string url = res->url;
    AddWebRequest(url); // also for one that only waits, since its release would otherwise take another's count
    // A loop, because another waiter may go first and start a new download of this address. The
    // table is searched afresh each time, as the entry behind `pending` is removed when its
    // download ends.
    while (const TaskSource<bool>* pending = dicDownloadTask.Find(url)) {
        co_await pending->task();
        co_await TimeMgr::singleton()->NextFrameAsync();
    }
    if (res->version.empty()) {
        Invoke(onPackageLoad, url);
        co_return nullptr;
    }
    // Has to come before `target` is used, since the code below removes and writes the file there.
    if (!IsSafePlace(url)) {
        Invoke(onError);
        co_return nullptr;
    }

    const std::string target = GetWebDownloadLocalPath(url);
    const Ref<WebResource> stored = config->GetWebResource(url);
    // If version "3" is wanted, a file recorded as "3" is read from disk. One recorded as "2", or
    // not recorded at all, is removed and downloaded again.
    if (!File::Exists(target) || !stored || stored->version != res->version) {
        if (File::Exists(target))
            File::Remove(target);
        if (!co_await StartDownLoad(res)) {
            Invoke(onError);
            co_return nullptr;
        }
    }
    co_return New<WebResourceInfo>(url, File::ReadBytes(target));
}

Task<bool> WebRequestResourceLoad::StartDownLoad(const Ref<WebResource>& res) {
    const std::string url = res->url;
    const std::string address = WebDownloadRoot + url;
    // Answers without making an entry in `dicDownloadTask`, so nobody is left waiting for a
    // download that never began.
    if (!StringExtern::isURL(address))
        return Task<bool>::FromResult(false);

    // A copy, since the list keeps it and later changes its version.
    const auto end = [this, res = New<WebResource>(*res)](bool stored) {
        // The outcome is only queued here; the record and the waiting tasks are dealt with on the
        // main thread.
        mainThread->AddRun(Bind(this, [=, this] { ProcDownloadTask(res, stored); }));
    };
    // A picture refused for want of room is fetched again only once it would fit.
    const auto refused = std::make_shared<std::atomic<int64_t>>(0);
    const std::string target = GetWebDownloadLocalPath(url);
    const auto store = [end, target, refused](ByteView body) {
        try {
            BundleFiles::WriteWithinDisk(target, body);
        } catch (const BundleFiles::NoRoom& refusal) {
            *refused = refusal.size;
            // Passed on so that end(true) is skipped and the transfer learns that the write
            // failed.
            throw;
        }
        end(true);
    };
    const auto holdBack = [refused, folder = Path::Folder(target)] {
        // Zero until a write has been refused, so the first attempt is not held back. After a
        // refusal the download waits while, say, 1000 bytes are short, and goes on at 0.
        const int64_t size = *refused;
        try {
            return size > 0 && BundleFiles::Shortfall(folder, size) > 0;
        } catch (const Error&) {
            return false; // the write will tell
        }
    };
    downloadMgr.DownloadToStream(
        address, store, [end] { end(false); }, [this, url](const auto&) { return CheanWebResoueceRef(url); }, holdBack);
    // While this entry exists, further requests for the address wait in TryGetWebResource.
    return dicDownloadTask.GetOrAdd(url).task();
}

void WebRequestResourceLoad::ProcDownloadTask(const Ref<WebResource>& res, bool stored) {
    // Recorded only once the file is in place. If the program ends in between, the versions do not
    // match and the picture is fetched again.
    if (stored && config->AddOrUpdateWebResource(res))
        SaveJson();
    const TaskSource<bool> signal = dicDownloadTask.Get(res->url);
    // Removed before the result is set, because a released waiter searches the table again and
    // must not find the finished download.
    dicDownloadTask.Remove(res->url);
    signal.SetResult(stored);
}

void WebRequestResourceLoad::AddWebRequest(const std::string& url) {
    const std::lock_guard lock(requestMutex);
    ++webRequestRef.GetOrAdd(url);
}

bool WebRequestResourceLoad::CheanWebResoueceRef(const std::string& url) {
    const std::lock_guard lock(requestMutex);
    // An entry exists only while its count is above zero, so the key alone gives the answer.
    return webRequestRef.ContainsKey(url);
}

void WebRequestResourceLoad::UnloadWebResourceRef(const Ref<WebResource>& res) {
    const std::lock_guard lock(requestMutex);
    int* count = res ? webRequestRef.Find(res->url) : nullptr;
    // With two requests the first release leaves 1 and the entry stays; the second reaches 0 and
    // removes it.
    if (count && --*count <= 0)
        webRequestRef.Remove(res->url);
}

Task<Ref<Texture>> WebRequestResourceLoad::LoadTexture(Ref<Graphic> graphic, Ref<WebResource> res, OnSuccess onSuccess,
                                                       OnPackageLoad onPackageLoad) {
    const int request = ++requestCount;
    latestRequest.Set(graphic, request);
    // If this request is number 7 and a later one for the same graphic sets 8, this one no longer
    // matches and stays silent.
    const auto isLatest = [=, this] { return latestRequest.Get(graphic) == request; };
    const OnPackageLoad showShipped = [=](const std::string& url) {
        if (isLatest())
            Invoke(onPackageLoad, url);
    };
    const Action<> onError = [=] {
        if (isLatest())
            Invoke(onSuccess, res, false);
    };

    const Ref<WebResourceInfo> picture = co_await TryGetWebResource(res, showShipped, onError);
    if (!isLatest())
        co_return nullptr;
    latestRequest.Remove(graphic);
    const Ref<Texture> texture = picture ? picture->GetResource() : nullptr;
    // Only a file that is no picture is reported here. When `picture` is null a callback has
    // already been made, and a second would be one too many.
    if (picture && !texture)
        Invoke(onSuccess, res, false);
    co_return texture;
}

Task<> WebRequestResourceLoad::LoadWebImage(Ref<Image> image, Ref<WebResource> res, OnSuccess onSuccess,
                                            OnPackageLoad onPackageLoad) {
    const Ref<Texture> texture = co_await LoadTexture(image, res, onSuccess, onPackageLoad);
    if (!texture || !image)
        co_return;
    // An image that already shows a sprite keeps to that sprite's preferred size; an empty one
    // goes by its node.
    const Vector2 wanted =
        image->sprite() ? Vector2{image->preferredWidth(), image->preferredHeight()} : image->node()->size();
    // Cut to the texture, beyond which a sprite cannot reach: 300 by 200 wanted from a 256 by 256
    // texture gives 256 by 200.
    const Rect shown{0, 0, std::min(wanted.x, texture->size().x), std::min(wanted.y, texture->size().y)};
    image->SetSprite(New<Sprite>(texture, shown));
    Invoke(onSuccess, res, true);
}

Task<> WebRequestResourceLoad::LoadWebRawImage(Ref<RawImage> image, Ref<WebResource> res, OnSuccess onSuccess,
                                               OnPackageLoad onPackageLoad) {
    const Ref<Texture> texture = co_await LoadTexture(image, res, onSuccess, onPackageLoad);
    if (!texture || !image)
        co_return;
    // Takes the whole texture, without the cut that LoadWebImage makes.
    image->SetTexture(texture);
    Invoke(onSuccess, res, true);
}

} // namespace game
