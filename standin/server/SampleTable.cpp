/*
 * Turns the tab-separated text of a table into lists of cells keyed by row id. Both ways of
 * building a table end in Read, which fills the titles, the column index and the rows; the other
 * members only look things up. Read leaves each row with either one cell per title or no cells at
 * all, and Text and Cells rely on that. Int and Number go through Text, so they throw alike for an
 * unknown row or column and differ only over a cell that holds no number.
 */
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

namespace {

/// The cells of a line, the list no longer than their number.
List<std::string> CellsOfLine(std::string_view line) {
    List<std::string> cells;
    cells.Reserve(static_cast<int>(std::count(line.begin(), line.end(), '\t')) + 1);
    // Leaves only through the return below, after adding the last cell, so even an empty line
    // gives one cell: "a\t\tb" gives "a", "" and "b". Read's call of First() and its use of an
    // empty list as a mark both depend on this.
    for (size_t start = 0;;) {
        const size_t end = line.find('\t', start);
        cells.Add(std::string(line.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            return cells;
        start = end + 1;
    }
}

} // namespace

void SampleTable::Read(const std::string& text) {
    const List<std::string> lines = SplitLines(text);
    if (lines.Count() <= TitleLine) {
        console::Error(
            Format("table {0}: the file has no line of titles; it is read as a table of no rows", tableName));
        return;
    }
    titles = CellsOfLine(lines[TitleLine]);
    columnAt.Reserve(titles.Count());
    // A title there twice names its last column, as the client's lookup of a column by its name resolves it.
    for (int i = 0; i < titles.Count(); ++i)
        columnAt.Set(titles[i], i);
    for (int i = TitleLine + 1; i < lines.Count(); ++i) {
        List<std::string> cells = CellsOfLine(lines[i]);
        int id = 0;
        // A line whose first cell is no int is passed over without a message.
        if (!TryParseInt(cells.First(), id))
            continue;
        // Checked before the cells are counted, so an id first met on a line with too many cells
        // keeps its empty entry, and a sound line with that id further down is dropped.
        if (rows.ContainsKey(id)) {
            console::Error(Format("table {0}: row {1} is there twice; the first is kept", tableName, id));
            continue;
        }
        if (cells.Count() > titles.Count()) {
            console::Error(Format("table {0}: row {1} has {2} cells of {3}, a tab inside a cell shifting the cells "
                                  "after it; none of its cells is read",
                                  tableName, id, cells.Count(), titles.Count()));
            rows.Add(id, {}); // of no cells, which no row read has
            continue;
        }
        if (cells.Count() < titles.Count()) {
            console::Error(Format("table {0}: row {1} has {2} cells of {3}; the missing ones read as empty", tableName,
                                  id, cells.Count(), titles.Count()));
            // With 5 titles, a row of 3 cells gains two empty ones, so that an index from columnAt
            // fits every row that has cells.
            List<std::string> whole;
            whole.Reserve(titles.Count());
            for (std::string& cell : cells)
                whole.Add(std::move(cell));
            while (whole.Count() < titles.Count())
                whole.Add(std::string());
            cells = std::move(whole);
        }
        rows.Add(id, std::move(cells));
    }
}

bool SampleTable::HasPaidRow(int id) const {
    // Also true for a row stored without cells; for that one the refusal comes as a throw from the
    // first read of a cell.
    if (HasRow(id))
        return true;
    console::Error(Format("table {0}, row {1}: the table has no such row; what reads it is refused", tableName, id));
    return false;
}

const List<std::string>& SampleTable::Cells(int id) const {
    const List<std::string>* cells = rows.Find(id);
    if (!cells)
        throw Error(Format("table {0}, row {1}: the table has no such row", tableName, id));
    if (cells->IsEmpty())
        throw Error(
            Format("table {0}, row {1}: the row has more cells than titles; none of its cells is read", tableName, id));
    return *cells;
}

const std::string& SampleTable::Text(int id, const std::string& column) const {
    // The column is looked up first, so where both column and row are unknown the message names
    // the column as missing.
    const int* at = columnAt.Find(column);
    if (!at)
        throw Error(Format("table {0}, row {1}, column {2}: the table has no such column", tableName, id, column));
    const List<std::string>* cells = rows.Find(id);
    if (!cells || cells->IsEmpty())
        throw Error(Format("table {0}, row {1}, column {2}: {3}", tableName, id, column,
                           cells ? "the row has more cells than titles; none of its cells is read"
                                 : "the table has no such row"));
    return (*cells)[*at];
}

int SampleTable::Int(int id, const std::string& column) const {
    // The 0 stands in for the cell's content only; an unknown row or column still throws from
    // Text.
    return ParseIntOr(Text(id, column), 0);
}

std::optional<int> SampleTable::Number(int id, const std::string& column, std::string_view consequence) const {
    const std::string& cell = Text(id, column);
    int value = 0;
    const NumberCell held = ReadNumber(cell, value);
    if (held == NumberCell::Number)
        return value;
    const std::string what =
        held == NumberCell::Blank
            ? "the cell is blank"
            : Format("{0} is {1}", Excerpt(cell, 40), held == NumberCell::PastInt ? "past an int" : "no number");
    console::Error(Format("table {0}, row {1}, column {2}: {3}; {4}", tableName, id, column, what, consequence));
    return std::nullopt;
}

SampleTable::NumberCell SampleTable::ReadNumber(std::string_view cell, int& value) {
    value = 0;
    const std::string_view trimmed = TrimView(cell);
    if (trimmed.empty())
        return NumberCell::Blank;
    if (TryParseInt(trimmed, value))
        return NumberCell::Number;
    // Reached only when the parse has failed, so digits alone mean a number too large:
    // "99999999999" is PastInt, while "12#" and a lone "-" are NoNumber.
    const size_t sign = trimmed[0] == '-' || trimmed[0] == '+' ? 1 : 0;
    const bool digits = trimmed.size() > sign && std::all_of(trimmed.begin() + sign, trimmed.end(), IsDigit);
    return digits ? NumberCell::PastInt : NumberCell::NoNumber;
}

} // namespace game::standin
