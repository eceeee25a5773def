/*
 * Times a full download of a generated version from a local HTTP service, and apart from it the
 * unpacking of the same bundles. ServedVersion writes the version into a temporary folder, which
 * one benchmark serves over HTTP and the other reads directly. Both report unpacked bytes, so
 * their rates can be compared.
 */
#include "base/File.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "framework/DozivApp.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/config/PersonalFile.h"
#include "resources/download/DownloadMgr.h"
#include "resources/download/LZMA_Coder.h"
#include "standin/http/HttpService.h"
#include "tools/pack/Packer.h"

#include <benchmark/benchmark.h>

#include <random>
#include <thread>

namespace game {
namespace {

constexpr int BundleCount = 500;
constexpr size_t BundleSize = 200'000;
constexpr const char* Version = "1.0.0.1";

/// A version of 100 MB that packs to about half.
struct ServedVersion {
    ServedVersion() {
        std::mt19937 random(1);
        Bytes file(BundleSize);
        // Each byte carries four random bits out of eight, hence the packing to about half. The
        // fixed seed gives the same file in every run.
        for (uint8_t& byte : file)
            byte = random() % 16;
        AssetBundleData first;
        first.ver = Version;
        first.name = "0";
        first.extension = AssetBundleDatas::cBundleExtension;
        first.download = first.needCompress = true;
        tool::Deliver(first, file, folder);

        AssetBundleDatas index;
        index.curVersion = Version;
        // Only bundle 0 is packed; the others are copies of its record and its packed file under
        // their own names. Delivery therefore has to come first, and id 0 is skipped because it is
        // the source of the copies.
        for (int id = 0; id < BundleCount; ++id) {
            index.bundles.Add(New<AssetBundleData>(first))->name = std::to_string(id);
            if (id > 0)
                File::Copy(PathOf(0), PathOf(id));
        }
        tool::DeliverIndex(index, folder);
    }
    ~ServedVersion() { Directory::Remove(folder); }

    std::string PathOf(int id) const { return folder + "/" + Version + "/" + std::to_string(id) + ".zip"; }

    // Initialized before the constructor's body runs, which already writes into it.
    const std::string folder = Directory::CreateTemporary();
};

void Update(benchmark::State& state) {
    const ServedVersion served;
    standin::HttpService host;
    host.ServeFolder("alpha/Android/", served.folder);
    HeadlessBackend backend;
    Engine engine(backend);
    const auto app = New<DozivApp>();
    app->BlockingMainThreadWaitTask(app->Create());
    New<GameConfig>();
    const std::string bundleRoot = New<_ResourceMgr>()->bundleRootPath();
    New<PersonalFile>();
    uint64_t peak = 0;

    for (auto _ : state) {
        bool ended = false;
        const auto driver = Node::Create()->Add<Component>();
        const auto update = New<DownloadMgr>();
        update->OnEnd.Add(driver, [&] { ended = true; });
        // Bound before DownloadConfig is called, since the bundle routines need the version, index
        // and list that this event hands over.
        update->OnDownloadConfigEnd.Add(driver, [&](auto version, auto index, auto needed) {
            driver->StartRoutine(update->StartDownloadBundles(version, index, needed));
            driver->StartRoutine(update->WaitDownload(version, index, {}, {}));
        });
        update->DownloadConfig(host.url(), "alpha", Version);
        while (!ended) {
            // A frame's pause, which counts in the measured time, so the end is noticed up to
            // about 16 ms late.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            app->Update();
            update->Update();
            engine.RunFrame();
            // Sampled once a frame and kept across all iterations; a rise and fall within one
            // frame does not show.
            peak = std::max(peak, Device::UsedMemoryBytes());
        }
        state.PauseTiming();
        update->Stop();
        driver->node()->DestroyNow();
        // Without this the next iteration would start with the bundles of this one on disk.
        Directory::Remove(bundleRoot);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * BundleCount * BundleSize);
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    app->BlockingMainThreadWaitTask(app->Destroy());
}
BENCHMARK(Update)->Name("Download/Update")->UseRealTime()->Unit(benchmark::kMillisecond);

// Reads and unpacks the bundles one after another on this thread and drops the output, with no
// network, frames or writing of files.
void UnpackOnly(benchmark::State& state) {
    const ServedVersion served;
    LZMA_Coder coder;
    for (auto _ : state)
        for (int id = 0; id < BundleCount; ++id)
            coder.DecompressFileLZMA(File::ReadBytes(served.PathOf(id)), [](ByteView) {});
    state.SetBytesProcessed(state.iterations() * BundleCount * BundleSize);
}
BENCHMARK(UnpackOnly)->Name("Download/Update/Liblzma")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
