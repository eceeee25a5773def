#pragma once

// Loads the config tables. WillLoad queues a table under the path of its file; a pass then reads every queued file
// through the FileSystem, parses the tables side by side, and initialises them one after another in the order of
// registration. A table that the binary table file holds is filled from there, and its text is not read.
//
// A pass never stops at a bad table: its result only tells whether there was one. The manager belongs to the main
// thread, and keeps its tables. While a pass runs, start no other, and leave the queued tables alone.

#include "base/Dict.h"
#include "base/Task.h"
#include "framework/Singleton.h"
#include "tables/TableBase.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

class TableProtoData;
class TaskMgr;
struct TestTableProto;

class BaseTableMgr : public Singleton<BaseTableMgr> {
public:
    using Progress = std::function<void(float)>;

    static constexpr const char* PROTO_DATA_PATH = "Assets/Resources";

    /// Without a context, Check() checks nothing.
    explicit BaseTableMgr(Ref<AssertContont> context = nullptr, TableInitType side = TableInitType::Client);

    /// The folder of the localised tables, ending in "/"; here there is none.
    virtual std::string zh_ch_path() { return {}; }
    const std::string& Language() const { return language; }
    void SetLanguage(std::string lan) { language = std::move(lan); }

    /// `path` has no extension. Its last part names the table: a second table of that name is loaded too and takes
    /// the name, while the same table again is not. Both cause a warning. For the options see TextOptions.
    void WillLoad(const std::string& path, const Ref<TableBase>& table, bool needReplaceEnter = false,
                  bool replaceLanguage = false);
    /// Queues a table again, to be filled from the text that was read the first time.
    void WillReLoad(const Ref<TableBase>& table);

    /// The table of this name. Logs and gives null when there is none.
    Ref<TableBase> Item(const std::string& name) const;
    bool HasTableItem(const std::string& tableName, int id) const;

    /// The blocking pass. A failure in a table's Init reaches the caller, and leaves the queue as it was.
    bool LoadTables(bool isOnlyReadTxt = false);
    /// The pass on the workers, with progress from 0 to 1. A failure in a table's Init is logged and gives false.
    Task<bool> LoadTableAsync(bool isOnlyReadTxt, Ref<TaskMgr> taskMgr, Progress progress = {});
    /// The first step of both passes.
    bool LoadTableContonts(bool isOnlyReadTxt, const Progress& progress = {});
    /// While the pass on the workers runs, from its first step until it has ended or its waits were dropped: its
    /// tables, and so the rows that the others were built to read with them, may be filled on a worker just then.
    bool IsLoading() const { return passesRunning > 0; }

    /// Checks the tables that were registered since the last call.
    void Check();
    /// Builds every row of every table.
    void ProcessAllDatas();

    virtual void OutPutMemory(std::string_view context, bool foceOutPut) {}

    /// Replaces the stored rows by those of the two binary table files; one that is missing or broken leaves its
    /// tables to their texts. Given a comparison store, it sends that through the binary form instead, and later passes
    /// compare the rows.
    Task<> LoadProtoData(Ref<TaskMgr> taskMgr, Ref<TestTableProto> testTableProto = nullptr);
    /// The rows of all loaded tables that the binary form can carry.
    Ref<TestTableProto> TestProto();
    /// Writes those rows into the two files under `root`. False when one that has rows could not be written whole.
    bool ConvertTable(const std::string& root = PROTO_DATA_PATH);

    const TableInitType SerType;
    Ref<AssertContont> assertContont;

    // The rows of the binary table files of the common folder and of the language folder, or null.
    Ref<TableProtoData> protoData;
    Ref<TableProtoData> zh_ch_protoData;

private:
    struct TableLoader {
        std::string mFileName;
        Ref<TableBase> mTable;
        bool mNeedReplaceEnter = false;
        bool mNeedReplaceLanguage = false;
        std::shared_ptr<const std::string> fileContont;
        bool hsaLoad = false;
    };
    using Loaders = List<std::shared_ptr<TableLoader>>;

    void Queue(const std::shared_ptr<TableLoader>& loader);
    Ref<TableProtoData> StoreHolding(const std::string& name) const;
    bool IsNeedReadText(const std::string& name) const { return !StoreHolding(name); }
    bool ReadFromData(const TableLoader& loader, bool isOnlyReadTxt) const;
    bool ReadInParallel(bool isOnlyReadTxt) const;
    Task<bool> ReadOnWorkers(Loaders loaders, bool isOnlyReadTxt, Ref<TaskMgr> taskMgr, Progress progress);
    Task<bool> InitOnWorker(Loaders loaders, Ref<TaskMgr> taskMgr);
    void InitTables();

    std::string language;
    int passesRunning = 0;
    Loaders waitLoadTables;
    List<Ref<TableBase>> willChackTables;
    Dict<std::string, Ref<TableBase>> tables;
    Dict<Ref<TableBase>, std::shared_ptr<TableLoader>> loaderConfigers;
    Ref<TestTableProto> originalTxtTableData;
};

} // namespace game
