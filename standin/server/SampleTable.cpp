#include "standin/server/SampleTable.h"

#include "base/File.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace game::standin {

constexpr int TitleLine = 1;

SampleTable::SampleTable(const std::string& file) {
    Read(File::ReadText(file));
}

SampleTable SampleTable::FromText(const std::string& text) {
    SampleTable table;
    table.Read(text);
    return table;
}

void SampleTable::Read(const std::string& text) {
    const List<std::string> lines = SplitLines(text);
    titles = Split(lines[TitleLine], '\t');
    for (int i = TitleLine + 1; i < lines.Count(); ++i) {
        const List<std::string> cells = Split(lines[i], '\t');
        if (int id = 0; TryParseInt(cells.First(), id))
            rows.Set(id, cells);
    }
}

int SampleTable::Int(int id, const std::string& column) const {
    return ParseIntOr(Text(id, column), 0);
}

} // namespace game::standin
