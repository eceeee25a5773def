#pragma once

// The text of one table file, checked and indexed, but not yet cut into cells.
//
// The first line describes the columns to people, the second holds their titles, and every further line is a row with
// its id in the first cell. A tab ends a cell. CR or LF ends a line and swallows one LF after it, so LF LF is a single
// line end. NUL drops what came before it in its cell. There is no quoting, and there are no comments.

#include "base/Dict.h"
#include "base/List.h"
#include "tables/binding/ConvertTool.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TableText {
public:
    struct LineDataInfo {
        int id;
        std::string_view text; // without its line end
    };

    TableText(std::string fileName, std::shared_ptr<const std::string> content, TextOptions options);

    /// Logs what is wrong with the text. A line with a bad or repeated id is skipped; a bad header or a short line
    /// gives false, and a line with too many cells throws.
    bool ReadData();

    /// Each title once, in column order.
    const List<std::string>& columeNames() const { return names; }
    /// The last column with this title, or -1.
    int GetColumIndex(const std::string& name) const;

    const List<LineDataInfo>& allLineDatas() const { return lines; }
    /// The position of the line with this id, or -1.
    int FindLine(int id) const;
    /// One cell per column.
    std::vector<std::string_view> Cells(const LineDataInfo& line) const;

    const std::string fileName;
    const TextOptions options;

private:
    struct Line;

    Line NextLine();
    bool ReadType();
    void Store(std::string_view line);

    std::shared_ptr<const std::string> content;
    std::string_view unread;

    int column_count = 0;
    List<std::string> names;
    Dict<std::string, int> mNameToColume;
    List<LineDataInfo> lines;
    Dict<int, int> lineOfId;
};

} // namespace game
