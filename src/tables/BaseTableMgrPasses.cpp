/*
 * Runs the queued tables through reading, parsing and initialising, either blocking or spread over
 * workers and frames. Both ways share LoadTableContonts for the files and ReadFromData for the
 * parsing, which picks binary rows or text for each table. Results are gathered in a Tally, so a
 * table that fails to parse lowers the result but does not stop the others. Initialising begins
 * only when all parsing has ended.
 */
#include "tables/BaseTableMgr.h"

#include "base/ThreadName.h"
#include "framework/files/FileSystem.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "framework/threads/TaskMgr.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeMgr.h"
#include "tables/AssertContont.h"
#include "tables/binary/TableProtoData.h"

#include <atomic>
#include <thread>

namespace game {
namespace {

constexpr double SlowStepSeconds = 0.05;
constexpr double SlowTableSeconds = 0.5;
constexpr double PollSeconds = 0.1;

// Where the phases of the asynchronous pass end on its progress bar.
constexpr float FilesRead = 0.2f;
constexpr float TablesParsed = 0.7f;

/// What the threads of one phase share.
struct Tally {
    std::atomic<int> finished = 0;
    std::atomic<bool> allSucceeded = true;

    // The failure is stored before the count goes up, so whoever sees the final count also sees
    // that failure.
    void Count(bool succeeded) {
        if (!succeeded)
            allSucceeded = false;
        ++finished;
    }
};

/// Runs one table's step, which fails if it throws.
template <class Step>
bool Attempt(const std::string& fileName, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        MyLog::LogError("BaseTableMgr name={0} ex={1}", fileName, error);
        return false;
    }
}

void Report(const BaseTableMgr::Progress& progress, float value) {
    // Calling an empty std::function would throw, and progress is optional.
    if (progress)
        progress(value);
}

/// Maps the 0 to 1 of a phase onto its part of the whole.
BaseTableMgr::Progress Share(BaseTableMgr::Progress whole, float from, float to) {
    // With the range 0.2 to 0.7, a phase that is half done reports 0.45.
    return [=](float value) { Report(whole, std::lerp(from, to, value)); };
}

} // namespace

bool BaseTableMgr::LoadTableContonts(bool isOnlyReadTxt, const Progress& progress) {
    const TestSpeed timer("load tables load files", SlowStepSeconds);
    Report(progress, 0);
    bool succeeded = true;
    int done = 0;
    for (const auto& loader : waitLoadTables) {
        // Marks the loader as it tests it. A table queued again is skipped here and keeps the text
        // it has.
        if (std::exchange(loader->hsaLoad, true))
            continue;
        try {
            // For a table held in a binary store the text stays null, and ReadFromData takes the
            // rows instead.
            if (isOnlyReadTxt || IsNeedReadText(loader->mFileName))
                loader->fileContont =
                    std::make_shared<std::string>(FileSystem::singleton()->LoadTxt(loader->mFileName));
        } catch (const std::exception& error) {
            MyLog::LogError("{0} load file :{1} error:{2}", AssertContont::TableError, loader->mFileName, error.what());
            succeeded = false;
            continue;
        }
        // Skipped and failed files are not counted: with 4 loaders of which one was read earlier,
        // the loop ends at 0.75, and the report after it closes the gap.
        Report(progress, static_cast<float>(++done) / waitLoadTables.Count());
    }
    Report(progress, 1);
    return succeeded;
}

Ref<TableProtoData> BaseTableMgr::StoreHolding(const std::string& name) const {
    // The common store is asked first, so it wins if both hold the name.
    for (const Ref<TableProtoData>& store : {protoData, zh_ch_protoData})
        if (store && store->HasData(name))
            return store;
    return nullptr;
}

// Called from several threads at once. It only reads the manager's members, so the stores must not
// be replaced while tables are being parsed.
bool BaseTableMgr::ReadFromData(const TableLoader& loader, bool isOnlyReadTxt) const {
    return Attempt(loader.mFileName, [&] {
        const Ref<TableProtoData> store = isOnlyReadTxt ? nullptr : StoreHolding(loader.mFileName);
        if (!store)
            return loader.mTable->ReadFromString(loader.mFileName, loader.fileContont, loader.mNeedReplaceEnter,
                                                 loader.mNeedReplaceLanguage);

        const List<Ref<TableItem>> rows = store->FindItemsByName(loader.mFileName);
        const bool succeeded = loader.mTable->ReadFromProto(loader.mFileName, rows);
        // The comparison does not influence the result of the read.
        if (originalTxtTableData)
            loader.mTable->CheckProbufData(assertContont, rows);
        return succeeded;
    });
}

bool BaseTableMgr::LoadTables(bool isOnlyReadTxt) {
    if (waitLoadTables.IsEmpty())
        return true;
    const TestSpeed timer("BaseTableMgr load tables", SlowStepSeconds);
    const bool filesRead = LoadTableContonts(isOnlyReadTxt);
    const bool tablesParsed = ReadInParallel(isOnlyReadTxt);
    // Runs even if files or tables failed. The queue is cleared only after it, since the loaders
    // are still used here.
    InitTables();
    waitLoadTables.Clear();
    return filesRead && tablesParsed;
}

// The calling thread parses as well, so one helper fewer is started: 8 processors and 3 tables
// make 2 helpers. With a single table no thread is started at all.
bool BaseTableMgr::ReadInParallel(bool isOnlyReadTxt) const {
    Tally tally;
    std::atomic<int> next = 0;
    const auto work = [&] {
        // The atomic increment gives out each index once, so no two threads fill the same table.
        for (int index = next++; index < waitLoadTables.Count(); index = next++)
            tally.Count(ReadFromData(*waitLoadTables[index], isOnlyReadTxt));
    };
    // Declared after the counters and the lambda that the threads refer to, so that the threads
    // are joined before those are destroyed.
    std::vector<std::jthread> helpers;
    for (int i = 1; i < std::min(Clock::Current().processorCount(), waitLoadTables.Count()); ++i)
        helpers.emplace_back([&] {
            NameThisThread("tables");
            work();
        });
    work();
    // Destroying the jthreads joins them; the result is complete only after this.
    helpers.clear();
    return tally.allSucceeded;
}

void BaseTableMgr::InitTables() {
    const TestSpeed timer("load tables init", SlowStepSeconds);
    // Each table finishes both steps before the next begins. The asynchronous pass differs: there
    // every Init has run before the first InitOnMainThread.
    for (const auto& loader : waitLoadTables) {
        loader->mTable->Init(SerType);
        loader->mTable->InitOnMainThread();
    }
}

Task<bool> BaseTableMgr::LoadTableAsync(bool isOnlyReadTxt, Ref<TaskMgr> taskMgr, Progress progress) {
    if (waitLoadTables.IsEmpty())
        co_return true;
    // Held in the frame, so that a pass whose waits are dropped (a relogin) ends too.
    struct Running {
        explicit Running(int& passes) : passes(passes) { ++passes; }
        ~Running() { --passes; }
        int& passes;
    } const running(passesRunning);
    Report(progress, 0);
    const TestSpeed timer("BaseTableMgr load tables LoadTableAsync", SlowStepSeconds);

    bool succeeded = LoadTableContonts(isOnlyReadTxt, Share(progress, 0, FilesRead));
    // The queue is taken over before the first wait, and the steps below work on this list alone.
    const Loaders loaders = std::exchange(waitLoadTables, {});
    MyLog::Log("LoadTableAsync 11");

    // A failure is only remembered; the tables are still initialised.
    if (!co_await ReadOnWorkers(loaders, isOnlyReadTxt, taskMgr, Share(progress, FilesRead, TablesParsed)))
        succeeded = false;
    Report(progress, TablesParsed);
    MyLog::Log("LoadTableAsync 2 , task_count = {0}", taskMgr->waitTaskCount());

    if (!co_await InitOnWorker(loaders, taskMgr))
        succeeded = false;
    Report(progress, 1);
    MyLog::Log("LoadTableAsync 3 , task_count = {0}", taskMgr->waitTaskCount());
    co_return succeeded;
}

Task<bool> BaseTableMgr::ReadOnWorkers(Loaders loaders, bool isOnlyReadTxt, Ref<TaskMgr> taskMgr, Progress progress) {
    const auto tally = std::make_shared<Tally>();
    for (const auto& loader : loaders) {
        // The task holds its own references to manager, loader and tally, so it can finish even
        // when the waiting coroutine has been dropped.
        taskMgr->AddTask([self = Ref(this), loader, isOnlyReadTxt, tally](IWorker&) {
            const TestSpeed timer(loader->mFileName, SlowTableSeconds);
            tally->Count(self->ReadFromData(*loader, isOnlyReadTxt));
        });
    }
    // Looks once per frame. The list is not empty here, since LoadTableAsync returns early without
    // tables, so the division is valid.
    while (tally->finished < loaders.Count()) {
        co_await TimeMgr::singleton()->NextFrameAsync();
        progress(static_cast<float>(tally->finished) / loaders.Count());
    }
    co_return tally->allSucceeded.load();
}

Task<bool> BaseTableMgr::InitOnWorker(Loaders loaders, Ref<TaskMgr> taskMgr) {
    const auto tally = std::make_shared<Tally>();
    // One task for all tables, because Init must go through them in order and not side by side.
    taskMgr->AddTask([side = SerType, loaders, tally](IWorker&) {
        const TestSpeed timer("load tables init", SlowStepSeconds);
        // Counted after a failure too; otherwise the wait below would never reach the full count.
        for (const auto& loader : loaders)
            tally->Count(Attempt(loader->mFileName, [&] { return loader->mTable->Init(side), true; }));
    });
    const auto initEnd = [tally, count = loaders.Count()] { return tally->finished == count; };
    co_await TimeMgr::singleton()->ConditionAsync(initEnd, 0, PollSeconds);

    bool succeeded = tally->allSucceeded;
    // The non-short-circuit &= makes sure that every table gets its main-thread step, even after
    // an earlier one failed.
    for (const auto& loader : loaders)
        succeeded &= Attempt(loader->mFileName, [&] { return loader->mTable->InitOnMainThread(), true; });
    co_return succeeded;
}

} // namespace game
