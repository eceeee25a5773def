/*
 * Keeps the register of config tables and the queue for the next loading pass. Registering stores
 * a table under its short name and its loader under the table itself, so that the table can be
 * queued again later. Queueing also notes it for Check(), which works through its own list,
 * independent of the loading queue.
 */
#include "tables/BaseTableMgr.h"

#include "base/File.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"

namespace game {

BaseTableMgr::BaseTableMgr(Ref<AssertContont> context, TableInitType side)
    : SerType(side), assertContont(std::move(context)) {
    if (assertContont)
        assertContont->SetInitType(SerType);
}

void BaseTableMgr::WillLoad(const std::string& path, const Ref<TableBase>& table, bool needReplaceEnter,
                            bool replaceLanguage) {
    if (!table) {
        MyLog::LogError("WillLoad table==null,path={0}", path);
        return;
    }
    // Only the last part counts: "a/b/item" is registered as "item", and a table "c/item" would
    // take over that name.
    const std::string name = Path::FileName(path);
    if (const Ref<TableBase> registered = tables.Get(name)) {
        MyLog::LogWarning("{0} same table:[{1}],typeof:[{2}] and typeof:[{3}],", AssertContont::TableError, name,
                          table->typeName(), registered->typeName());
        if (registered == table)
            return;
    }
    const auto loader = std::make_shared<TableLoader>(path, table, needReplaceEnter, replaceLanguage);
    loaderConfigers.Set(table, loader);
    tables.Set(name, table);
    Queue(loader);
}

void BaseTableMgr::WillReLoad(const Ref<TableBase>& table) {
    if (const auto loader = loaderConfigers.Get(table))
        Queue(loader);
    else
        MyLog::LogError("not load {0} use {1} , first please use [{2}] to load ", table, "WillLoad", "WillLoad");
}

void BaseTableMgr::Queue(const std::shared_ptr<TableLoader>& loader) {
    // Twice in one pass, two threads would fill the table at once.
    if (!waitLoadTables.Contains(loader))
        waitLoadTables.Add(loader);
    willChackTables.Add(loader->mTable);
}

Ref<TableBase> BaseTableMgr::Item(const std::string& name) const {
    Ref<TableBase> table = tables.Get(name);
    if (!table)
        MyLog::LogError("{0} not find table {1} ", AssertContont::TableError, name);
    return table;
}

// An unknown table gives false, but is also logged as an error by Item().
bool BaseTableMgr::HasTableItem(const std::string& tableName, int id) const {
    const Ref<TableBase> table = Item(tableName);
    return table && table->hasItem(id);
}

void BaseTableMgr::Check() {
    // The list is taken out before the loop, so a table queued during a check waits for the next
    // call and cannot disturb the iteration. Without a context the list is emptied all the same.
    for (const Ref<TableBase>& table : std::exchange(willChackTables, {})) {
        // An exception ends the check of its own table only.
        try {
            if (assertContont)
                table->Check(*assertContont);
        } catch (const std::exception& error) {
            MyLog::LogError("{0} table {1} check error {2}", AssertContont::TableError, table->file_name(),
                            error.what());
        }
    }
    MyLog::Log("------------------------check end-------------------------------------------");
}

// Reaches the tables that hold a name now; one whose name was taken over by another is left out.
void BaseTableMgr::ProcessAllDatas() {
    for (const auto& [name, table] : tables)
        table->ProcessAllDatas();
}

} // namespace game
