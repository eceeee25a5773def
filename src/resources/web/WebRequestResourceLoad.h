#pragma once

// Pictures that the server names, such as those of notices. One without a version is shipped with the client. Any other
// is downloaded once for each version, kept in the web-resource folder and remembered in "WebResource.json".

#include "base/Dict.h"
#include "base/Task.h"
#include "framework/Singleton.h"
#include "resources/download/DownloadTransfer.h"

#include <mutex>

namespace game {

class Graphic;
class Image;
class RawImage;
class Texture;
class ThreadLogic;
class WebResource;
class WebResourceConfig;

class WebResourceInfo final : public Object {
public:
    WebResourceInfo(std::string path, Bytes resArray) : path(std::move(path)), resArray(std::move(resArray)) {}

    /// A new texture of the picture's own size. Logs and gives null for a file that is no picture.
    Ref<Texture> GetResource() const;

    const std::string path;
    const Bytes resArray;
};

class WebRequestResourceLoad final : public Singleton<WebRequestResourceLoad> {
public:
    using OnSuccess = Action<const Ref<WebResource>&, bool>;
    /// Shows the shipped picture of that name.
    using OnPackageLoad = Action<const std::string&>;

    WebRequestResourceLoad();
    ~WebRequestResourceLoad() override;
    void ClearSingleton() override;
    void Update() { downloadMgr.Update(); }

    /// `onSuccess` is not called for a shipped picture, nor when the graphic is gone before the picture has come.
    /// Of several requests for one graphic the latest wins: an earlier one neither shows anything nor calls back.
    Task<> LoadWebImage(Ref<Image> image, Ref<WebResource> res, OnSuccess onSuccess, OnPackageLoad onPackageLoad);
    Task<> LoadWebRawImage(Ref<RawImage> image, Ref<WebResource> res, OnSuccess onSuccess, OnPackageLoad onPackageLoad);
    /// Null after either callback. Counts one request, which the caller gives back with UnloadWebResourceRef.
    Task<Ref<WebResourceInfo>> TryGetWebResource(Ref<WebResource> res, OnPackageLoad onPackageLoad, Action<> onError);
    /// The requester has lost interest. A download is retried only while somebody still has some.
    void UnloadWebResourceRef(const Ref<WebResource>& res);

    std::string GetWebDownloadLocalPath(const std::string& resRelativePath) const {
        return WebResourceRoot + resRelativePath;
    }

    /// The address of the web-resource server, from the version service or a later push.
    std::string WebDownloadRoot;

private:
    void InitConfig();
    void SaveJson() const;
    bool IsSafePlace(const std::string& url) const;
    /// Null when there is nothing to put on the graphic.
    Task<Ref<Texture>> LoadTexture(Ref<Graphic> graphic, Ref<WebResource> res, OnSuccess onSuccess,
                                   OnPackageLoad onPackageLoad);
    /// Ends with whether the file is there.
    Task<bool> StartDownLoad(const Ref<WebResource>& res);
    void ProcDownloadTask(const Ref<WebResource>& res, bool stored);
    void AddWebRequest(const std::string& url);
    bool CheanWebResoueceRef(const std::string& url);

    const std::string WebResourceRoot;
    const std::string confiPath;
    const Ref<ThreadLogic> mainThread;
    Ref<WebResourceConfig> config;
    Dict<std::string, TaskSource<bool>> dicDownloadTask;
    Dict<Weak<Graphic>, int> latestRequest; // of each graphic that is waiting for a picture
    int requestCount = 0;

    std::mutex requestMutex; // the workers ask whether to go on
    Dict<std::string, int> webRequestRef;

    DownloadTransfer downloadMgr; // last: its workers use the members above
};

} // namespace game
