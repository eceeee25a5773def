#include "base/File.h"
#include "base/Log.h"
#include "framework/files/FolderFileSystem.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "tables/TableMgrClient.h"
#include "tables/binary/TableProtoData.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/rewards/droptemple_ITEM.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tables/rows/texts/TalkMessages.h"
#include "tools/Command.h"

#include <cstdio>

namespace game::tool {
namespace {

/// Queues those tables of the folder that the binary form can carry.
void CollectTables(TableMgr& tables, const std::string& content) {
    const auto collect = [&](const std::string& path, const Ref<TableBase>& table) {
        if (File::Exists(Path::Combine(content, path + ".txt")))
            tables.WillLoad(path, table);
    };
    const std::string common = tables.publicTablePath();
    const std::string localised = tables.public_zh_ch_path();

    collect(common + "stage", New<Table<stage_ITEM>>());
    collect(common + "npcgroup", New<Table<npcgroup_ITEM>>());
    collect(common + "monster", New<Table<monster_ITEM>>());
    collect(common + "droptemple", New<Table<droptemple_ITEM>>());
    collect(common + "talkMsg", New<Table<talkMsg_ITEM>>());
    collect(localised + "blank_str", New<Table<StringSimple_TableItem>>());
    collect(localised + "chatshield", New<Table<StringSimple_TableItem>>());
    collect(localised + "talkMsg_s", New<Table<talkMsg_s_ITEM>>());
}

int ConvertTables(const std::string& content, const std::string& output, const std::string& language) {
    bool hasErrors = false;
    const console::Listener listener([&](Severity severity, std::string_view text) {
        hasErrors |= severity == Severity::Error;
        std::fprintf(severity == Severity::Info ? stdout : stderr, "%.*s\n", static_cast<int>(text.size()),
                     text.data());
    });
    RegisterRecords(Serializer::Defualt());
    RegisterTableRecords(Serializer::Defualt());
    const auto files = New<FolderFileSystem>(content);
    const auto tables = New<TableMgrClient>();
    tables->SetLanguage(language);

    CollectTables(*tables, content);
    tables->LoadTables(true);
    tables->ProcessAllDatas();
    if (tables->TestProto()->protoData->allData.IsEmpty())
        throw Error("no tables in " + content);

    // A row that failed would be missing from the file, and no client would ever report it.
    return !hasErrors && tables->ConvertTable(output) ? 0 : 1;
}

} // namespace

void DefineTablesCommand(Command& command) {
    command.Name("tables", "Write the binary table files from the text tables");
    auto& content = command.Argument("content", "The folder that holds Table/");
    auto& output = command.Option("--out", "The folder to write Table/ into", BaseTableMgr::PROTO_DATA_PATH);
    auto& language = command.Option("--language", "The language folder", "en");
    command.Run([&] { return ConvertTables(content, output, language); });
}

} // namespace game::tool
