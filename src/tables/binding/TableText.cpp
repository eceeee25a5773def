/*
 * Splits the content of a table file into lines and indexes them by id. ReadData first has
 * ReadType take the two header lines, then pulls the rest through NextLine, checks each cell count
 * and hands good lines to Store. Lines and cells are views into the shared content, so they stay
 * valid only while that string lives. Cells does the cutting later, on request.
 */
#include "tables/binding/TableText.h"

#include "base/Excerpt.h"
#include "base/Format.h"
#include "base/Text.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"

namespace game {
namespace {

std::string_view AfterLast(std::string_view text, char mark) {
    return text.substr(text.rfind(mark) + 1); // Not found wraps round to 0.
}

std::string_view CellText(std::string_view cell) {
    return AfterLast(cell, '\0');
}

} // namespace

struct TableText::Line {
    std::string_view text;
    int cellCount;
    bool hasEnd;
};

// The view is taken from the member because the parameter has been moved from by then. This needs
// content to be declared before unread, as members are initialised in declaration order.
TableText::TableText(std::string fileName, std::shared_ptr<const std::string> content, TextOptions options)
    : fileName(std::move(fileName)), options(std::move(options)), content(std::move(content)), unread(*this->content) {}

// Takes one line off the front of unread. The cell count is the number of tabs plus one, so an
// empty line counts as one cell.
TableText::Line TableText::NextLine() {
    const char* const text = unread.data();
    const size_t size = unread.size();
    size_t end = 0;
    int tabs = 0;
    for (; end < size && text[end] != '\n' && text[end] != '\r'; ++end)
        tabs += text[end] == '\t';

    const bool hasEnd = end < size;
    // The terminator is removed only if there was one; at the end of the text there is nothing
    // more to skip.
    unread.remove_prefix(end + hasEnd);
    if (unread.starts_with('\n'))
        unread.remove_prefix(1);
    return {{text, end}, tabs + 1, hasEnd};
}

bool TableText::ReadType() {
    const Line descriptions = NextLine();
    const Line titles = NextLine();
    if (!titles.hasEnd || titles.cellCount != descriptions.cellCount)
        return false;

    // Cells reads only the text, so the id of 0 has no effect here.
    for (const std::string_view title : Cells({0, titles.text})) {
        std::string name(title);
        // Repeated titles still take up a column. With id, a, a the names are id and a,
        // column_count is 3, and a maps to column 2.
        if (!mNameToColume.ContainsKey(name))
            names.Add(name);
        mNameToColume.Set(name, column_count++);
    }
    return true;
}

bool TableText::ReadData() {
    if (!ReadType()) {
        MyLog::LogError("{0} [{1}] ReadType error!", AssertContont::TableError, fileName);
        return false;
    }
    while (!unread.empty()) {
        const Line line = NextLine();
        // The last cell of an unterminated line has not ended. With 3 columns, 3 tabs make 4
        // cells: that throws if the line has an end, but only 3 cells count if it has none, and
        // the line is left to the warning below.
        const int endedCells = line.cellCount - !line.hasEnd;
        if (endedCells > column_count)
            Throw(ErrorKind::Index, Format("a line has {0} cells for {1} columns", line.cellCount, column_count));

        if (!line.hasEnd) {
            if (!IsBlank(line.text))
                MyLog::LogWarning("{0} table[{1}] last line has no line end and is not read", AssertContont::TableError,
                                  fileName);
        } else if (line.cellCount != column_count) {
            // Only lines with too few cells get here, since longer ones have thrown above. The
            // rows stored before this one stay in lines.
            MyLog::LogError(
                "{0}table[{1}]load id data colume error !data column:{2} , title colume{3},lase element:{4}",
                AssertContont::TableError, fileName, line.cellCount, column_count,
                Excerpt(CellText(AfterLast(line.text, '\t'))));
            return false;
        } else {
            Store(line.text);
        }
    }
    return true;
}

void TableText::Store(std::string_view line) {
    // Only the id is converted while reading; the other cells stay text until a row is built.
    const std::string_view idCell = CellText(line.substr(0, line.find('\t')));
    int id = 0;
    try {
        id = ConvertTool<int>(idCell);
    } catch (const Error& error) {
        // The index counts the lines stored so far, so skipped lines make it smaller than the
        // position in the file.
        MyLog::LogError("{0} table[{1}]load error:index[{2}]colume[{3}],value:{4}error msg:{5}",
                        AssertContont::TableError, fileName, lines.Count(), names.First(), Excerpt(idCell),
                        Excerpt(error.what()));
        return;
    }
    // The position is taken before the line is added, so that it equals the line's index in lines.
    // A repeated id changes neither container, which keeps them in step.
    if (lineOfId.TryAdd(id, lines.Count()))
        lines.Add({id, line});
    else
        MyLog::LogError("{0}  table[{1}]load id:{2} error !{3}", AssertContont::TableError, fileName, id,
                        "an earlier line has the same id");
}

int TableText::GetColumIndex(const std::string& name) const {
    return mNameToColume.Get(name, -1);
}

int TableText::FindLine(int id) const {
    return lineOfId.Get(id, -1);
}

std::vector<std::string_view> TableText::Cells(const LineDataInfo& line) const {
    std::vector<std::string_view> cells;
    cells.reserve(column_count);
    const char* start = line.text.data();
    const char* const end = start + line.text.size();
    // A tab closes a cell, while a NUL only moves its start forward: the cell x NUL y gives y. The
    // last cell has no tab and is added after the loop. The result has one cell per tab plus one,
    // the same count that NextLine made, so a stored line gives exactly column_count cells.
    for (const char* at = start; at != end; ++at) {
        if (*at == '\t')
            cells.emplace_back(start, at);
        if (*at == '\t' || *at == '\0')
            start = at + 1;
    }
    cells.emplace_back(start, end);
    return cells;
}

} // namespace game
