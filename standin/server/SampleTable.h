#pragma once

#include "base/Dict.h"
#include "base/List.h"

#include <string>

namespace game::standin {

/// A table of the client's content as plain cells, so that the stand-in's answers agree with what the client shows.
class SampleTable {
public:
    /// Reads the table file at that path.
    explicit SampleTable(const std::string& file);
    /// A table of that text, in the form of a table file.
    static SampleTable FromText(const std::string& text);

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
    bool HasColumn(const std::string& column) const { return titles.Contains(column); }
    /// The titles of the columns, in file order.
    const List<std::string>& columns() const { return titles; }

    // Both throw for an unknown row or column.
    const std::string& Text(int id, const std::string& column) const { return rows[id][titles.IndexOf(column)]; }
    /// 0 for a cell that is no number.
    int Int(int id, const std::string& column) const;

private:
    SampleTable() = default;
    void Read(const std::string& text);

    List<std::string> titles;
    Dict<int, List<std::string>> rows;
};

} // namespace game::standin
