#pragma once

#include "base/Dict.h"
#include "base/List.h"

#include <optional>
#include <string>
#include <string_view>

namespace game::standin {

/// A table of the client's content as plain cells, so that the stand-in's answers agree with what the client shows.
///
/// What the client would refuse in its file is told with one line naming the table, and the rest read as follows: a
/// file without its two title lines is a table of no rows and no columns; a row whose id an earlier row has is left
/// out, the first kept, as the client keeps it; a row with fewer cells than the table has titles reads its missing
/// cells as empty, so that every road that reads them meets a blank cell, which it tells of as it tells of any. A row
/// with more cells than titles (a tab inside a cell) is one that no road reads: every cell after the tab stands under
/// the wrong title, and no cell tells which. The table has it, and every read of a cell of it throws, naming the table
/// and the row, so that a paid road fails before it takes anything and pays no shifted cell; a grant that reads it
/// through RewardAnswers pays nothing of it, with a line, and goes on. A title there twice, which the client reads
/// without a word, names its last column, as the client's lookup resolves it.
///
/// The titles are indexed once, when the table is read, so that a lookup costs the same for any column of any table,
/// and each row keeps its cells at their number.
class SampleTable {
public:
    /// Reads the table file at that path; `name` is the table's, for what is told of it.
    SampleTable(std::string name, const std::string& file);
    /// A table of that text, in the form of a table file.
    static SampleTable FromText(std::string name, const std::string& text);

    const std::string& name() const { return tableName; }
    /// In file order.
    List<int> ids() const { return rows.Keys(); }
    /// How many rows it has, without making the list of their ids.
    int Count() const { return rows.Count(); }
    /// Whether the id of a row, in file order, passes the test, without making the list of their ids.
    template <class Test>
    bool AnyRow(Test test) const {
        for (const auto& [id, cells] : rows)
            if (test(id))
                return true;
        return false;
    }
    bool HasRow(int id) const { return rows.ContainsKey(id); }
    /// Whether the table has the row that a road that is paid reads; where not, tells so with one line naming the table
    /// and the row, and the road refuses with the answer it gives for any refusal, before it takes anything: the row
    /// would give nothing for what was paid.
    bool HasPaidRow(int id) const;
    bool HasColumn(const std::string& column) const { return columnAt.ContainsKey(column); }
    /// The place of a column among the titles, the last where a title is there twice; -1 where there is none.
    int ColumnAt(const std::string& column) const { return columnAt.Get(column, -1); }
    /// The cells of a row, one for each title, in their order. Throws for a row that the table lacks or that no road
    /// reads, naming the table and the row.
    const List<std::string>& Cells(int id) const;
    /// The titles of the columns, in file order.
    const List<std::string>& columns() const { return titles; }

    // These throw for an unknown row or column, and for a row that no road reads, naming the table, the row and the
    // column.
    const std::string& Text(int id, const std::string& column) const;
    /// 0 for a cell that is no number: never for what a paid road reads, which reads through Number.
    int Int(int id, const std::string& column) const;
    /// The checked reading of a number cell, for what a paid road reads (a price, a currency, a count): the int, or
    /// none for a cell that is blank, no number ("abc", "1e3", "0x10", "12#", "\"12\"") or past an int, told with one
    /// line naming the table, the row, the column and what the cell holds. The road then refuses with the answer it
    /// gives for any refusal, before it takes anything:
    ///
    ///     const std::optional<int> price = goods.Number(id, "price");
    ///     if (!price)
    ///         return false;
    ///
    /// A road that goes on without what the cell gives names that in `consequence` instead.
    std::optional<int> Number(int id, const std::string& column,
                              std::string_view consequence = "what reads it is refused") const;

    /// What a cell holds, read as a whole number: digits, a sign before them at most, and spaces around.
    enum class NumberCell { Number, Blank, NoNumber, PastInt };
    /// Reads a cell as Number does, giving its int in `value` (0 unless it is one) and telling what it holds.
    static NumberCell ReadNumber(std::string_view cell, int& value);

private:
    explicit SampleTable(std::string name) : tableName(std::move(name)) {}
    void Read(const std::string& text);

    std::string tableName;
    List<std::string> titles;
    Dict<std::string, int> columnAt;
    Dict<int, List<std::string>> rows;
};

} // namespace game::standin
