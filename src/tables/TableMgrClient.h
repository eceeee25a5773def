#pragma once

#include "tables/TableMgr.h"

namespace game {

struct Msgbox_TableItem;
struct SystemSwitch_TableItem;

/// The manager that the client makes. Its start-up sets the language, and then loads the three lists in turn.
class TableMgrClient : public TableMgr {
public:
    explicit TableMgrClient(Ref<AssertContont> context = nullptr, TableInitType side = TableInitType::Client);

    static Ref<TableMgrClient> singleton() { return As<TableMgrClient>(BaseTableMgr::singleton()); }

    /// "Table/zh_ch/" until there is a language, and then that language's folder for good.
    std::string zh_ch_path() override;

    /// What choosing the server zone needs.
    void CollectZoneTable() { CollectPlatformTable(); }
    /// What the login screens need.
    void CollectClientLoginTables();
    /// The rest. Four tables are in the last list too, which costs a warning each.
    void CollectClientTables();
    void CollectEditorTables();

    /// Logs the memory in use, if the heap has grown by more than 1 MiB since the last call.
    void OutPutMemory(std::string_view context, bool foceOutPut) override;

    /// The size of the process in bytes, for that report.
    std::function<uint64_t()> GetMemorySize;

    Ref<Table<Msgbox_TableItem>> _Msgbox;
    Ref<Table<SystemSwitch_TableItem>> _SystemSwitch;

private:
    double last_mem = 0;
    std::string _language;
};

} // namespace game
