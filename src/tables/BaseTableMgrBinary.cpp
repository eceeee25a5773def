/*
 * Moves table rows between memory and the binary table files. Loading splits a file into records,
 * decodes them on workers and gathers them into a store, which the loading passes then consult by
 * table name. Writing goes the other way: TestProto sorts the rows into a common and a localised
 * store, and each is serialised into its own file. LoadProtoData must finish before a pass starts,
 * or that pass finds no binary rows.
 */
#include "tables/BaseTableMgr.h"

#include "base/File.h"
#include "base/Log.h"
#include "base/Text.h"
#include "framework/files/FileSystem.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "framework/threads/TaskMgr.h"
#include "framework/time/TimeMgr.h"
#include "tables/binary/ProtoDataFile.h"
#include "tables/binary/TableProtoData.h"

#include <atomic>

namespace game {
namespace {

constexpr double SlowStepSeconds = 0.05;
constexpr double PollSeconds = 0.1;

constexpr const char* CommonFolder = "Table";

/// Decodes each record on a worker. A record that fails is reported, and costs only its own table.
Task<Ref<TableProtoData>> DecodeOnWorkers(Bytes buffer, Ref<TaskMgr> taskMgr) {
    // Shared by the tasks and the waiting coroutine. The records are views into buffer, so the job
    // has to live until the last task is done, even if the coroutine is dropped before that.
    struct Job {
        Bytes buffer;
        List<Ref<TableProtoInfoData>> decoded;
        std::atomic<int> running = 0;
    };
    const auto job = std::make_shared<Job>(std::move(buffer));
    const List<ByteView> records = ProtoDataFile::SplitRecords(job->buffer);
    // No records gives null instead of an empty store; the users of the stores test for null.
    if (records.IsEmpty())
        co_return nullptr;

    // Sized before the first task starts: each worker writes only its own element, and the list
    // never grows under them.
    job->decoded.Resize(records.Count());
    // Set to the full count up front. Counting up per task would let a quick first task reach 0
    // while others were still to be added.
    job->running = records.Count();
    for (int i = 0; i < records.Count(); ++i) {
        taskMgr->AddTask([job, i, record = records[i]](IWorker&) {
            // The guard keeps an exception from skipping the decrement below, without which the
            // wait would never end.
            RunGuarded("BaseTableMgr LoadProtoData", [&] { job->decoded[i] = ProtoDataFile::DecodeRecord(record); });
            --job->running;
        });
    }
    const auto isDone = [job] { return job->running == 0; };
    co_await TimeMgr::singleton()->ConditionAsync(isDone, 0, PollSeconds);

    const auto store = New<TableProtoData>();
    // Records that could not be decoded are still null here and are passed over.
    for (const auto& table : job->decoded)
        if (table)
            store->AddItems(table->name, std::move(table->list));
    co_return store;
}

Task<Ref<TableProtoData>> LoadProtoDataByFile(std::string filePath, Ref<TaskMgr> taskMgr) {
    try {
        Bytes buffer;
        {
            // The inner block ends this timer before decoding starts, so the two steps are timed
            // apart.
            const TestSpeed timer("LoadProtoDataByFile LoadBytes filePath=" + filePath + " ", SlowStepSeconds);
            buffer = FileSystem::singleton()->LoadBytes(filePath);
        }
        const TestSpeed timer("LoadProtoDataByFile LoadProtoData filePath=" + filePath + " ", SlowStepSeconds);
        co_return co_await DecodeOnWorkers(std::move(buffer), taskMgr);
    } catch (const std::exception& error) {
        MyLog::LogError("BaseTableMgr LoadProtoData e={0}", error);
        co_return nullptr;
    }
}

Bytes Encode(const TableProtoData& store) {
    return ProtoDataFile::CombineArr(ProtoDataFile::SerializeData(store));
}

bool WriteFileByte(const TableProtoData& store, const std::string& filePath) {
    try {
        const List<Bytes> records = ProtoDataFile::SerializeData(store);
        const Bytes file = ProtoDataFile::CombineArr(records);
        if (file.empty()) {
            MyLog::LogWarning("TableLoader ConvertTable allByteArr==null,path={0}", filePath);
            // Nothing to write is a success only when the store had no tables to begin with.
            return store.allData.IsEmpty();
        }
        File::WriteBytes(filePath, file);
        MyLog::Log("ConvertTable 转换path={0}完成,buff.Length={1}", filePath, file.size());
        // A table that yields no record makes the counts differ: 5 tables with 4 records give
        // false, although the file has been written.
        return records.Count() == store.allData.Count();
    } catch (const std::exception& error) {
        MyLog::LogError("ConvertTable 转换失败path={0}，e={1}", filePath, error);
        return false;
    }
}

std::string CountText(const Ref<TableProtoData>& store) {
    return store ? std::to_string(store->allData.Count()) : "null";
}

} // namespace

Task<> BaseTableMgr::LoadProtoData(Ref<TaskMgr> taskMgr, Ref<TestTableProto> testTableProto) {
    if (testTableProto) {
        // Keeping the comparison store is what makes ReadFromData call CheckProbufData in later
        // passes.
        originalTxtTableData = testTableProto;
        protoData = co_await DecodeOnWorkers(Encode(*testTableProto->protoData), taskMgr);
        zh_ch_protoData = co_await DecodeOnWorkers(Encode(*testTableProto->zhchProtoData), taskMgr);
    } else {
        protoData = co_await LoadProtoDataByFile(Path::Combine(CommonFolder, ProtoDataFile::Name), taskMgr);
        // Plain joining is enough, as the folder ends in "/"; without a language folder this is
        // just the file name.
        zh_ch_protoData = co_await LoadProtoDataByFile(zh_ch_path() + ProtoDataFile::Name, taskMgr);
    }
    MyLog::Log("LoadProtoData protoData.count={0}", CountText(protoData));
    MyLog::Log("LoadProtoData zh_ch_protoData.count={0}", CountText(zh_ch_protoData));
}

Ref<TestTableProto> BaseTableMgr::TestProto() {
    const auto stores = New<TestTableProto>();
    const std::string languageFolder = zh_ch_path();
    for (const auto& [name, table] : tables) {
        if (!table->IsSupportProto() || IsBlank(table->file_name()))
            continue;
        // The test for an empty folder is needed because every name starts with an empty string,
        // which would make all tables localised.
        const bool isLocalised = !languageFolder.empty() && table->file_name().starts_with(languageFolder);
        (isLocalised ? stores->zhchProtoData : stores->protoData)->AddItems(table->file_name(), table->baseItems());
    }
    return stores;
}

bool BaseTableMgr::ConvertTable(const std::string& root) {
    const Ref<TestTableProto> stores = TestProto();
    const auto pathIn = [&](std::string_view folder) {
        return Path::Combine(Path::Combine(root, folder), ProtoDataFile::Name);
    };
    // Both files are attempted before the results are combined, so a failure of the first does not
    // keep the second from being written.
    const bool commonWritten = WriteFileByte(*stores->protoData, pathIn(CommonFolder));
    const bool localisedWritten = WriteFileByte(*stores->zhchProtoData, pathIn(zh_ch_path()));
    MyLog::Log("ConvertTable protoData count={0}", CountText(stores->protoData));
    MyLog::Log("ConvertTable zh_ch_protoData count={0}", CountText(stores->zhchProtoData));
    return commonWritten && localisedWritten;
}

} // namespace game
