/*
 * Builds the engine and the resource layer over the sample content for a test, steps them frame by
 * frame and takes them down in order. Step is the one place where frames run; StepSeconds and
 * StepUntil go through it, so framework and engine stay in step.
 */
#include "tests/resources/support/ResourceTest.h"

#include "base/File.h"
#include "engine/Setup.h"
#include "engine/device/Device.h"
#include "engine/films/VideoDecoder.h"
#include "resources/FileSystemImp.h"
#include "resources/Resources.h"
#include "resources/_ResourceMgr.h"
#include "resources/sets/ResourceMgr.h"
#include "tables/TableMgrClient.h"
#include "tests/paths/Paths.h"

#include <zip.h>

namespace game {

ResourceTest::ResourceTest() {
    UseVideoDecoder();
    RegisterEngine();
    RegisterResources();
    Assets::Get().AddFolder(ContentDir());
    Device::Current().contentFolder = ContentDir();
    New<GameConfig>()->config.language = "en";
    New<FileSystemImp>();
    New<_ResourceMgr>();
    New<ResourceMgr>();
}

// The loop walks a copy of the roots, because destroying a node changes the engine's own list.
ResourceTest::~ResourceTest() {
    // As in the game, the nodes go first, then the framework, and the engine last.
    for (const Ref<Node>& root : List(engine.roots()))
        root->DestroyNow();
    framework.app->BlockingMainThreadWaitTask(framework.app->Exit(false));
    framework.app->BlockingMainThreadWaitTask(framework.app->Destroy());
    DestroyWaitingTasks();
}

void ResourceTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        framework.Frame(backend.frameSeconds);
        backend.WaitForNextFrame();
        engine.RunFrame();
    }
}

void ResourceTest::StepSeconds(double seconds) {
    // Rounded, so that a quotient of 59.999 still gives 60 frames.
    Step(static_cast<int>(std::lround(seconds / backend.frameSeconds)));
}

void ResourceTest::StepUntil(const std::function<bool()>& done) {
    // The condition is asked before each frame, so one that already holds costs no frame.
    framework.RunUntil([&] { return done() || (Step(), false); });
}

void ResourceTest::LoadTables() {
    const auto tables = New<TableMgrClient>();
    tables->SetLanguage(config().language);
    tables->CollectClientLoginTables();
    tables->CollectClientTables();
    EXPECT_TRUE(tables->LoadTables());
}

void WriteBundle(const std::string& file, const List<std::pair<std::string, std::string>>& assets) {
    Directory::Create(Path::Folder(file));
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_TRUE(archive);
    // libzip reads these buffers only in zip_close, so `assets` must stay alive and unchanged
    // until then.
    for (const auto& [path, content] : assets)
        zip_file_add(archive, path.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
}

} // namespace game
