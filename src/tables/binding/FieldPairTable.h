#pragma once

// The older binding, which new row classes should not use. It differs from Columns in three ways: all rows are built
// while the file is read, a cell that does not convert is reported and gives zero, and the elements of a list must
// exist already.

#include "base/Dict.h"
#include "base/List.h"
#include "tables/binding/ConvertTool.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class TableItem;
class TableText;

class FieldPairTable {
public:
    using Field = std::variant<bool*, int32_t*, uint32_t*, int64_t*, uint64_t*, float*, double*, std::string*>;

    explicit FieldPairTable(const TableText& text) : text(text) {}

    /// Fills `row` from the line at this position, through its CollectFields.
    void Fill(TableItem& row, int line);

    template <class T>
    void addField(T& field, const std::string& name) {
        SetValue(&field, name);
    }

    /// Element i comes from title i.
    template <class T>
    void addArrayFileds(List<T>& list, std::initializer_list<std::string> names) {
        int index = 0;
        for (const std::string& name : names) {
            if (list.HasIndex(index))
                SetValue(&list[index], name);
            else
                ReportShortList(name);
            ++index;
        }
    }

private:
    int getCatchColume(const std::string& name);
    void SetValue(Field field, const std::string& name);
    void ReportShortList(const std::string& name);

    const TableText& text;
    Dict<std::string, int> mCatchColumes;
    std::vector<std::string_view> cells;
    int id = 0;
};

} // namespace game
