#pragma once

// Everything about a table that does not depend on its row class; features use Table<T>.
//
// A table is filled from a text file or from rows that were decoded from the binary table file. Reading a text builds
// no rows. A row is built by the first look-up of its id, all of them by the first enumeration, and the text is let go
// once no line is left. A fault in a file is logged, and costs the field, the row or the table that it is in.
//
// Look-ups are safe on any thread, so the main thread may use loaded tables while a worker initialises others. A table
// that is queued for loading is not to be used until the pass has ended.

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "tables/TableItem.h"

#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>

namespace game {

class TableText;

class TableBase : public Object {
public:
    /// The path it was read from, such as "Table/stage".
    const std::string& file_name() const { return fileName; }
    std::string typeName() const;

    // Both give null when there is no such row; only the first reports that, on the debug channel.
    Ref<TableItem> GetBaseItem(int id);
    Ref<TableItem> FindBaseItem(int id);
    bool hasItem(int id) { return static_cast<bool>(GetBaseItem(id)); }
    bool CheckID(int id) { return static_cast<bool>(FindBaseItem(id)); }

    /// In file order. Lines whose row cannot be built are reported once more and dropped.
    const List<Ref<TableItem>>& baseItems();
    int itemCount() { return baseItems().Count(); }
    void ProcessAllDatas() { baseItems(); }

    // These replace the content, and never throw. An empty text is refused, and leaves the table as it was; any other
    // failure leaves it empty. The text options are those of TextOptions.
    bool ReadFromString(const std::string& filename, std::string fileContent, bool needReplaceEnter = false,
                        bool needReplaceLanguage = false);
    bool ReadFromString(const std::string& filename, std::shared_ptr<const std::string> fileContent,
                        bool needReplaceEnter, bool needReplaceLanguage);
    bool ReadFromProto(const std::string& filename, const List<Ref<TableItem>>& rows);
    /// Through the FileSystem.
    bool Read(const std::string& filename, bool needReplaceEnter = false);
    bool ReadStrem(std::istream& stream, const std::string& filename, bool needReplaceEnter = false);

    /// Drops the rows. Indexes of a derived table stay.
    void Clear();

    /// Called once all tables of a pass have been read, in the order of registration, and maybe on a worker.
    void Init(TableInitType initType);
    /// Follows Init, before the pass ends. What the table has to tell the rest of the game belongs here.
    virtual void InitOnMainThread() {}

    void Check(AssertContont& check);
    void CheckProbufData(const Ref<AssertContont>& check, const List<Ref<TableItem>>& rows);

    /// Whether the binary table file can carry its rows, and whether those are initialised by their first look-up.
    virtual bool IsSupportProto() const = 0;
    virtual bool IsSupportProtoInit() const = 0;

protected:
    /// Builds a derived table's indexes.
    virtual void InitImp(TableInitType initType) {}
    /// Checks what concerns all rows together.
    virtual void CheckImp(AssertContont& check) {}

    virtual Ref<TableItem> GenerateItem() const = 0;
    virtual bool IsOwnRowType(const TableItem& row) const = 0;
    virtual void InitBaseItem(TableItem& row, TableInitType initType) = 0;

    void AddBaseItem(const Ref<TableItem>& row);

    /// One lock serves all tables: building a row may look up rows of other tables, in any order.
    static std::unique_lock<std::recursive_mutex> Lock();

    /// Changes whenever baseItems() does.
    int revision = 0;

private:
    struct PendingLines;

    void FillData(std::shared_ptr<PendingLines> lines);
    void FillByFieldPairs(const TableText& text);
    void Restart(const std::string& filename);
    void FailLoad(const std::string& filename, const std::exception& error);
    Ref<TableItem> makeItem(PendingLines& lines, int index);
    void Index(const Ref<TableItem>& row);
    void RefreshSort();

    std::string fileName;
    std::shared_ptr<PendingLines> pending; // null once no line is left to build
    Dict<int, Ref<TableItem>> _item_dic;
    List<Ref<TableItem>> all_items;
    bool old_v = false; // filled through the older binding, so the rows wait for Init
};

} // namespace game
