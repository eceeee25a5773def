#include "tests/tables/TableTest.h"

#include "base/File.h"
#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "tables/binary/TableProtoData.h"
#include "tests/paths/Paths.h"

#include <thread>

namespace game {

std::string TableFile(const List<std::string>& lines) {
    return Replace(lines.First() + "\n" + Join("\n", lines) + "\n", ",", "\t");
}

std::string SampleWith(const std::string& path, const Dict<std::string, std::string>& cells) {
    const std::string text = FileSystem::singleton()->LoadTxt(path);
    const List<std::string> lines = SplitLines(text);
    List<std::string> row = Split(lines[2], '\t');
    for (const auto& [title, value] : cells)
        row[Split(lines[1], '\t').IndexOf(title)] = value;
    return text + Join("\t", row) + "\n";
}

Bytes TestFiles::LoadBytes(const std::string& fileName) {
    requests.Add(fileName);
    if (replaced.ContainsKey(fileName))
        return ToBytes(replaced[fileName]);
    if (fileName.ends_with("unreadable"))
        Throw(ErrorKind::Io, "no access");
    const std::string path = Path::Combine(ContentDir(), fileName + ".txt");
    return File::Exists(path) ? File::ReadBytes(path) : Bytes();
}

TableTest::TableTest() {
    RegisterRecords(Serializer::Defualt());
    RegisterTableRecords(Serializer::Defualt());
    Await(app->Create());
    workers->Start();
    tables->SetLanguage("en");
}

TableTest::~TableTest() {
    workers->Stop(true);
    Await(app->Destroy());
    tables = nullptr;
    files = nullptr;
    workers = nullptr;
    app = nullptr;
    EXPECT_EQ(leaks.Report(), "");
}

void TableTest::RunFrame() {
    app->Update(0.1);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

bool TableTest::LoadClientTables() {
    tables->CollectZoneTable();
    bool loaded = tables->LoadTables();
    tables->CollectClientLoginTables();
    loaded &= tables->LoadTables();
    tables->CollectClientTables();
    return Await(tables->LoadTableAsync(false, workers)) && loaded;
}

} // namespace game
