#include "standin/server/SampleTable.h"

#include "base/Error.h"
#include "base/Excerpt.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"

#include <algorithm>

namespace game::standin {

constexpr int TitleLine = 1;

SampleTable::SampleTable(std::string name, const std::string& file) : tableName(std::move(name)) {
    Read(File::ReadText(file));
}

SampleTable SampleTable::FromText(std::string name, const std::string& text) {
    SampleTable table(std::move(name));
    table.Read(text);
    return table;
}

void SampleTable::Read(const std::string& text) {
    const List<std::string> lines = SplitLines(text);
    if (lines.Count() <= TitleLine) {
        console::Error(
            Format("table {0}: the file has no line of titles; it is read as a table of no rows", tableName));
        return;
    }
    titles = Split(lines[TitleLine], '\t');
    for (int i = TitleLine + 1; i < lines.Count(); ++i) {
        List<std::string> cells = Split(lines[i], '\t');
        int id = 0;
        if (!TryParseInt(cells.First(), id))
            continue;
        if (rows.ContainsKey(id)) {
            console::Error(Format("table {0}: row {1} is there twice; the first is kept", tableName, id));
            continue;
        }
        if (cells.Count() < titles.Count()) {
            console::Error(Format("table {0}: row {1} has {2} cells of {3}; the missing ones read as empty", tableName,
                                  id, cells.Count(), titles.Count()));
            while (cells.Count() < titles.Count())
                cells.Add(std::string());
        }
        rows.Add(id, std::move(cells));
    }
}

const std::string& SampleTable::Text(int id, const std::string& column) const {
    // A title there twice names its last column, as the client's lookup of a column by its name resolves it.
    int at = -1;
    for (int i = 0; i < titles.Count(); ++i)
        if (titles[i] == column)
            at = i;
    const List<std::string>* cells = rows.Find(id);
    if (at < 0 || !cells)
        throw Error(Format("table {0}, row {1}, column {2}: the table has no such {3}", tableName, id, column,
                           at < 0 ? "column" : "row"));
    return (*cells)[at];
}

int SampleTable::Int(int id, const std::string& column) const {
    return ParseIntOr(Text(id, column), 0);
}

std::optional<int> SampleTable::Number(int id, const std::string& column) const {
    const std::string& cell = Text(id, column);
    int value = 0;
    const NumberCell held = ReadNumber(cell, value);
    if (held == NumberCell::Number)
        return value;
    const std::string what =
        held == NumberCell::Blank
            ? "the cell is blank"
            : Format("{0} is {1}", Excerpt(cell, 40), held == NumberCell::PastInt ? "past an int" : "no number");
    console::Error(
        Format("table {0}, row {1}, column {2}: {3}; what reads it is refused", tableName, id, column, what));
    return std::nullopt;
}

SampleTable::NumberCell SampleTable::ReadNumber(std::string_view cell, int& value) {
    value = 0;
    const std::string_view trimmed = TrimView(cell);
    if (trimmed.empty())
        return NumberCell::Blank;
    if (TryParseInt(trimmed, value))
        return NumberCell::Number;
    const size_t sign = trimmed[0] == '-' || trimmed[0] == '+' ? 1 : 0;
    const bool digits = trimmed.size() > sign && std::all_of(trimmed.begin() + sign, trimmed.end(), IsDigit);
    return digits ? NumberCell::PastInt : NumberCell::NoNumber;
}

} // namespace game::standin
