// Every input goes to both readers: as a text table, and as a binary table file.

#include "base/Log.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "tables/binary/ProtoDataFile.h"
#include "tables/binary/TableProtoData.h"
#include "tables/rows/battle/Formations.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/rewards/reward_ITEM.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tables/rows/ui/SystemSwitch_TableItem.h"
#include "tables/rows/ui/TabListMenus.h"

using namespace game;

namespace {

// Makes new tables at each call, so rows read from one input or record do not carry over to the
// next.
List<Ref<TableBase>> MakeTables() {
    return {New<MonsterTable>(),           New<Table<stage_ITEM>>(),           New<Table<npcgroup_ITEM>>(),
            New<Table<reward_ITEM>>(),     New<Table<TabListMenuItem_ITEM>>(), New<Table<SystemSwitch_TableItem>>(),
            New<monster_formation_Table>()};
}

// Called only after a read that reported success; the rows are then checked, initialised and
// processed in that order.
void Use(TableBase& table) {
    table.CheckID(1);
    table.Init(TableInitType::Client);
    table.ProcessAllDatas();
}

// Refusal shows as a false result here. No Error is caught, so one thrown while reading or using a
// table ends the run.
void ReadAsText(ByteView input) {
    for (const Ref<TableBase>& table : MakeTables())
        if (table->ReadFromString("fuzz", std::string(AsText(input)), true))
            Use(*table);
}

// The handler belongs to the whole function, so an Error at one record also drops the records
// after it. A record may decode to null, which is skipped.
void ReadAsBinary(ByteView input) try {
    for (const ByteView record : ProtoDataFile::SplitRecords(input)) {
        const Ref<TableProtoInfoData> decoded = ProtoDataFile::DecodeRecord(record);
        for (const Ref<TableBase>& table : MakeTables())
            if (decoded && table->ReadFromProto("fuzz", decoded->list))
                Use(*table);
    }
} catch (const Error&) {
}

} // namespace

// Both registrations go into the one default serializer, before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterRecords(Serializer::Defualt());
    RegisterTableRecords(Serializer::Defualt());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const console::Listener silence([](Severity, std::string_view) {});
    ReadAsText({data, size});
    ReadAsBinary({data, size});
    return 0;
}
