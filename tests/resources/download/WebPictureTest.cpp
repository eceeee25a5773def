/*
 * Drives WebRequestResourceLoad against an in-process HTTP server and watches what ends up on one
 * shared image. Load appends to `results` from its two callbacks, so that string records which
 * calls came back and in what order. Finish runs the loader's Update before each frame until the
 * load's task completes. Restart swaps the loader while the data folder stays, so what a later
 * load shows without a request must have come from disk.
 */
#include "base/File.h"
#include "base/Format.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/device/Device.h"
#include "records/common/WebResource.h"
#include "resources/download/BundleFiles.h"
#include "resources/web/WebRequestResourceLoad.h"
#include "standin/http/HttpService.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {
namespace {

class WebPictures : public ResourceTest {
protected:
    WebPictures() {
        // The name "broken" gets a text that is no picture; other names get one 40 by 20 drawing.
        host.Serve("", [](const std::string& name) {
            return name == "broken" ? "no picture"
                                    : R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)";
        });
        // Wider but lower than the picture: the first test expects a sprite rect of 40 by 10, the
        // picture's width and the node's height.
        image->node()->SetSize({100, 10});
        Restart();
    }
    // The loader goes first, while the host and the engine still exist. The free space query is
    // static and may hold references to a finished test's locals, so it is reset too.
    ~WebPictures() override {
        WebRequestResourceLoad::singleton()->ClearSingleton();
        BundleFiles::SetFreeSpaceQuery({});
    }

    // The old singleton is cleared before a new one is made; the constructor's first call may find
    // none.
    void Restart() const {
        if (const auto old = WebRequestResourceLoad::singleton())
            old->ClearSingleton();
        New<WebRequestResourceLoad>()->WebDownloadRoot = host.url();
    }
    static Ref<WebResource> Picture(const char* url, const char* version) {
        const auto res = New<WebResource>();
        res->url = url;
        res->version = version;
        return res;
    }
    // All loads go to the same image. One that a later load overtakes completes without calling
    // either callback, so `results` can hold fewer marks than there were loads.
    Task<> Load(const Ref<WebResource>& res) {
        return WebRequestResourceLoad::singleton()->LoadWebImage(
            image, res, [this](auto, bool shown) { results += shown ? "+" : "-"; },
            [this](const std::string& name) { results += name; });
    }
    void Finish(const Task<>& load) {
        StepUntil([&] { return WebRequestResourceLoad::singleton()->Update(), load.IsCompleted(); });
    }

    standin::HttpService host;
    Ref<Image> image = Node::Create()->Add<Image>();
    std::string results;
};

TEST_F(WebPictures, AreFetchedOnceForEachVersion) {
    // The cut answer forces one retry, which both loads of the pair share.
    host.Inject("a", standin::HttpService::Fault::Cut);
    Finish(WhenAll({Load(Picture("news/a", "1")), Load(Picture("news/a", "1"))}));
    EXPECT_EQ(image->sprite()->rect.size(), Vector2(40, 10));
    Restart();
    Finish(Load(Picture("news/a", "1")));
    // One cut request and its retry; the load after the restart added none.
    EXPECT_EQ(host.Requests().Count(), 2);

    Finish(Load(Picture("news/a", "2")));
    Finish(Load(Picture("shipped", "")));
    Finish(Load(Picture("broken", "1")));
    EXPECT_EQ(host.Requests("news/a").Count(), 3);
    // The overlapping pair gives one "+", the restarted load and version 2 one more each. The
    // empty version reports its name through the second callback, and the broken picture gives
    // "-".
    EXPECT_EQ(results, "+++shipped-");
}

TEST_F(WebPictures, RetryingEndsWhenNobodyWaitsAnyMore) {
    // No attempt can succeed, so the load can end only through the unloading.
    host.Inject("a", standin::HttpService::Fault::Refuse, INT_MAX);
    const auto res = Picture("a", "1");
    const Task<> load = WhenAll({Load(res), Load(res)});
    // Two loads wait on this resource. Letting go of one must leave the retries running for the
    // other; letting go of the second ends them.
    WebRequestResourceLoad::singleton()->UnloadWebResourceRef(res);
    StepUntil([&] { return WebRequestResourceLoad::singleton()->Update(), host.Requests().Count() > 2; });
    WebRequestResourceLoad::singleton()->UnloadWebResourceRef(res);
    Finish(load);
    EXPECT_EQ(results, "-");
}

TEST_F(WebPictures, AreStoredOnlyWhereTheyFitTheFreeSpaceLessTheReserve) {
    LoadTables();
    TableMgr::singleton()->values->downloadRetryPause = 20;
    // Must stay equal to the text that the constructor serves, since the sizes below are counted
    // from it.
    const std::string picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)";
    // One byte less than the reserve and the picture need together.
    std::atomic<int64_t> free = BundleFiles::DiskReserve + std::ssize(picture) - 1;
    std::atomic<int> asked = 0;
    BundleFiles::SetFreeSpaceQuery([&](const std::string&) { return ++asked, free.load(); });
    // Built before `free` is raised, so that it carries the number the refused attempts saw,
    // reserve included.
    const std::string refusal =
        Format("the file needs {0} bytes on disk and {1} are free", picture.size(), free.load());
    const auto res = Picture("news/a", "1");
    const Task<> refused = Load(res);
    // Once refused, the room is looked at before each attempt, and nothing is fetched while the picture would not fit;
    // nor once nobody wants it any more.
    StepUntil([&] { return WebRequestResourceLoad::singleton()->Update(), asked >= 5; });
    EXPECT_EQ(host.Requests().Count(), 1);
    EXPECT_FALSE(File::Exists(WebRequestResourceLoad::singleton()->GetWebDownloadLocalPath("news/a")));
    WebRequestResourceLoad::singleton()->UnloadWebResourceRef(res);
    Finish(refused);
    EXPECT_EQ(host.Requests().Count(), 1);

    // Now the space equals reserve plus picture exactly, which is enough.
    ++free;
    Finish(Load(res));
    EXPECT_EQ(results, "-+");
    EXPECT_EQ(host.Requests().Count(), 2);
    log.ExpectError(refusal);
}

TEST_F(WebPictures, AnEarlierDownloadNeverReplacesANewerPicture) {
    Finish(Load(Picture("stored", "1")));
    // Three loads begin on the image and are then overtaken by a stored picture, which needs no
    // fetch.
    const Task<> slow = WhenAll({Load(Picture("slow", "1")), Load(Picture("slow", "")), Load(Picture("broken", "1"))});
    Finish(Load(Picture("stored", "1")));
    const Ref<Sprite> shown = image->sprite();
    // Had the earlier loads ended by now, the check after them would prove nothing.
    EXPECT_FALSE(slow.IsCompleted());
    Finish(slow);
    EXPECT_EQ(image->sprite(), shown);
    // The two marks are those of the stored picture; even the broken one adds no "-".
    EXPECT_EQ(results, "++");
}

// A record of the pictures kept that cannot be read is as none: every picture is fetched again.
TEST_F(WebPictures, AnUnreadableRecordKeepsNoPicture) {
    Finish(Load(Picture("news/a", "1")));
    File::WriteText(Device::Current().dataFolder() + "/WebResource/WebResource.json", "{\"resources\": [");
    // A new loader has to read the record anew.
    Restart();
    log.ExpectError("config:error:");
    Finish(Load(Picture("news/a", "1")));
    EXPECT_EQ(host.Requests("news/a").Count(), 2);
    EXPECT_EQ(results, "++");
}

TEST_F(WebPictures, HostileAddressesTouchNothing) {
    const std::string data = Device::Current().dataFolder();
    File::WriteText(data + "/victim", "mine");
    File::WriteText(data + "/WebResource/WebResource.json", "{}");
    // Taken from the WebResource folder, these lead to the file beside it, by parent steps, a
    // backslash or a full path, to the record itself, or to the folder.
    for (const std::string& url : {std::string("../victim"), std::string("a/../../victim"), std::string("..\\victim"),
                                   data + "/victim", std::string("x/../WebResource.json"), std::string(".")})
        Finish(Load(Picture(url.c_str(), "1")));
    EXPECT_EQ(results, "------");
    EXPECT_THAT(host.Requests(), testing::ElementsAre());
    EXPECT_THAT(Directory::FilesRecursive(data), testing::IsSupersetOf({"WebResource/WebResource.json", "victim"}));
}

} // namespace
} // namespace game
