#pragma once

#include "base/Format.h"
#include "base/Text.h"
#include "framework/DozivApp.h"
#include "framework/files/FileSystem.h"
#include "framework/threads/TaskMgr.h"
#include "tables/Table.h"
#include "tables/TableMgrClient.h"
#include "tables/binding/Columns.h"
#include "tests/support/Expect.h"
#include "tests/tables/TrustingChecks.h"

namespace game {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A table file from lines whose cells are separated by commas; the first line holds the titles.
std::string TableFile(const List<std::string>& lines);

/// A sample table with one row added: a copy of its first, with the given cells changed.
std::string SampleWith(const std::string& path, const Dict<std::string, std::string>& cells);

template <class Rows>
List<int> IdsOf(const Rows& rows) {
    List<int> ids;
    for (const auto& row : rows)
        ids.Add(row->t_id());
    return ids;
}

/// The sample content, with some files added or replaced.
struct TestFiles : FileSystem {
    Bytes LoadBytes(const std::string& fileName) override;

    Dict<std::string, std::string> replaced;
    List<std::string> requests;
};

/// A running framework with a table manager. An unexpected error line or a leaked object fails the test.
class TableTest : public testing::Test {
protected:
    TableTest();
    ~TableTest() override;

    /// Runs frames until the task has ended.
    template <class T>
    T Await(const Task<T>& task) {
        while (!task.IsCompleted())
            RunFrame();
        return task.Result();
    }
    void RunFrame();

    /// The client's three passes.
    bool LoadClientTables();

    template <class T>
    Ref<T> Read(const List<std::string>& lines) {
        const Ref<T> table = New<T>();
        EXPECT_TRUE(table->ReadFromString("Table/test", TableFile(lines)));
        table->Init(TableInitType::Client);
        table->InitOnMainThread();
        return table;
    }

    LogWatch log;
    LeakCheck leaks;
    Ref<DozivApp> app = New<DozivApp>();
    Ref<TaskMgr> workers = New<TaskMgr>(2, 2);
    Ref<TestFiles> files = New<TestFiles>();
    Ref<TableMgrClient> tables = New<TableMgrClient>(New<TrustingChecks>());
};

} // namespace game
