/*
 * Fills a table from text or from decoded rows, and builds the rows of a text on demand. Reading a
 * text leaves its lines in pending; makeItem turns a line into a row and enters it in _item_dic.
 * RefreshSort moves the built rows to all_items, once a look-up has built the last line or an
 * enumeration has tried all that were left. Shared state changes under the one lock, and revision
 * rises with all_items so that typed copies notice.
 */
#include "tables/TableBase.h"

#include "base/Format.h"
#include "base/KeptBlocks.h"
#include "framework/files/FileSystem.h"
#include "framework/log/MyLog.h"
#include "framework/log/TestSpeed.h"
#include "tables/AssertContont.h"
#include "tables/BaseTableMgr.h"
#include "tables/binding/Columns.h"
#include "tables/binding/FieldPairTable.h"
#include "tables/binding/TableText.h"

#include <istream>
#include <iterator>
#include <optional>

namespace game {
namespace {

constexpr double SlowParseSeconds = 10;
/// Rows built at once from fewer lines than this take no slab of their own.
constexpr int FewestInArea = 512;

// Without a manager the tables initialise as for the client, so a table can be used on its own.
TableInitType SerType() {
    const Ref<BaseTableMgr> manager = BaseTableMgr::singleton();
    return manager ? manager->SerType : TableInitType::Client;
}

std::string Language() {
    const Ref<BaseTableMgr> manager = BaseTableMgr::singleton();
    return manager ? manager->Language() : std::string();
}

} // namespace

// The text and the rows built from it so far. Look-ups hold their own shared_ptr to it, because
// RefreshSort empties pending while they are still using the lines.
struct TableBase::PendingLines {
    TableText text;
    CustomClassInfo binding;
    List<Ref<TableItem>> rows; // one per line, null until built
    int builtCount = 0;
    List<int> building; // the lines whose Init is running
};

// Recursive, because the Init of a row may look up further rows while the look-up that builds it
// holds the lock.
std::unique_lock<std::recursive_mutex> TableBase::Lock() {
    static std::recursive_mutex mutex;
    return std::unique_lock(mutex);
}

std::string TableBase::typeName() const {
    return FullTypeName(typeid(*this));
}

Ref<TableItem> TableBase::GetBaseItem(int id) {
    Ref<TableItem> row = FindBaseItem(id);
    if (!row)
        MyLog::LogDebugError("{0} [{1}] table not find [{2}] item", AssertContont::TableError, fileName, id);
    return row;
}

Ref<TableItem> TableBase::FindBaseItem(int id) {
    const auto lock = Lock();
    if (Ref<TableItem> row = _item_dic.Get(id, nullptr)) {
        // Rows from ReadFromProto are entered without Init. A class that asks for it gets it here,
        // when the row is first looked up by id.
        if (!row->isInit && IsSupportProtoInit())
            InitBaseItem(*row, SerType());
        return row;
    }

    const std::shared_ptr<PendingLines> lines = pending;
    const int index = lines ? lines->text.FindLine(id) : -1;
    // A line that is already built but not entered under this id counts as not found, rather than
    // being built a second time.
    if (index < 0 || lines->rows[index])
        return nullptr;
    Ref<TableItem> row = makeItem(*lines, index);
    // Failed lines are not counted: with 100 lines and one bad, the count stops at 99 and the text
    // stays until an enumeration. A row still in its Init is not counted either, so a nested
    // look-up cannot end the pending state under it.
    if (lines->builtCount == lines->rows.Count())
        RefreshSort();
    return row;
}

const List<Ref<TableItem>>& TableBase::baseItems() {
    const auto lock = Lock();
    if (const std::shared_ptr<PendingLines> lines = pending) {
        // The lock is held, so a line in building belongs to this very thread: the call came from
        // that row's own construction, and the row could not be listed yet.
        if (!lines->building.IsEmpty())
            Throw(ErrorKind::InvalidOperation, "a row enumerates its own table");
        // The rows of a large table are made at once and go together: they are cut from an area, so that making them
        // costs little and dropping them gives their slabs back for the next, rather than to the system.
        std::optional<kept::Area> area;
        // Only the rows still to be made count: 600 lines with 100 built leave 500, which is below
        // 512, so no area is taken.
        if (lines->rows.Count() - lines->builtCount >= FewestInArea)
            area.emplace();
        for (int index = 0; index < lines->rows.Count(); ++index)
            if (!lines->rows[index])
                makeItem(*lines, index);
        area.reset();
        RefreshSort();
    }
    return all_items;
}

// Builds the row of one line, or logs the fault and gives null. The row is entered only after its
// Init, so no look-up returns a half-initialised one, and a failing Init leaves nothing behind.
Ref<TableItem> TableBase::makeItem(PendingLines& lines, int index) {
    // Stops circular look-ups. If the Init of row 1 looks up row 2, whose Init looks up row 1, the
    // throw here ends the build of row 2. Row 1 receives null for it and goes on; row 2 can still
    // be built by a later look-up.
    if (lines.building.Contains(index))
        Throw(ErrorKind::InvalidOperation, "a row looks itself up");

    const TableText::LineDataInfo& line = lines.text.allLineDatas()[index];
    lines.building.Add(index);
    try {
        const Ref<TableItem> row = GenerateItem();
        // The owner is set before the columns are bound and Init runs, so both can already reach
        // table().
        row->SetTable(this);
        const std::vector<std::string_view> cells = lines.text.Cells(line);
        Columns columns(lines.text, lines.binding, cells);
        row->CollectCustomFields(columns);
        InitBaseItem(*row, SerType());
        // Index asks for t_id(), which a row class usually answers from a bound field, so the
        // columns must have been read by now.
        Index(row);
        lines.rows[index] = row;
        ++lines.builtCount;
    } catch (const std::exception& error) {
        MyLog::LogError("{0} read table:[{1}] error:id:{2},{3}", AssertContont::TableError, fileName, line.id,
                        error.what());
    }
    // Nested builds have taken their own lines off by now, so the last one is ours. This stands
    // after the catch, since a failed line left in building would block every later try.
    lines.building.RemoveLast();
    return lines.rows[index];
}

// Ends the pending state. Rows are appended by line and not by time of building: look-ups in the
// order 3, 1, 2 still list 1, 2, 3. Rows added while lines were pending stay in front, and lines
// without a row are dropped.
void TableBase::RefreshSort() {
    const std::shared_ptr<PendingLines> lines = std::move(pending);
    if (!lines)
        return;
    all_items.Reserve(all_items.Count() + lines->builtCount);
    for (const Ref<TableItem>& row : lines->rows)
        if (row)
            all_items.Add(row);
    ++revision;
}

void TableBase::Index(const Ref<TableItem>& row) {
    if (!_item_dic.TryAdd(row->t_id(), row))
        MyLog::LogError("{0} [{1}] has same key:{2}", AssertContont::TableError, fileName, row->t_id());
}

void TableBase::AddBaseItem(const Ref<TableItem>& row) {
    const auto lock = Lock();
    Index(row);
    all_items.Add(row);
    ++revision;
}

void TableBase::Clear() {
    const auto lock = Lock();
    fileName.clear();
    pending = nullptr;
    _item_dic.Clear();
    all_items.Clear();
    old_v = false;
    // Raised, not reset to zero: Table compares it with the number of its last copy, and a reused
    // number would make stale rows look current.
    ++revision;
}

bool TableBase::ReadFromString(const std::string& filename, std::string fileContent, bool needReplaceEnter,
                               bool needReplaceLanguage) {
    return ReadFromString(filename, std::make_shared<const std::string>(std::move(fileContent)), needReplaceEnter,
                          needReplaceLanguage);
}

bool TableBase::ReadFromString(const std::string& filename, std::shared_ptr<const std::string> fileContent,
                               bool needReplaceEnter, bool needReplaceLanguage) {
    if (!fileContent || fileContent->empty()) {
        MyLog::LogError("{0} ReadFromString table[{1}] is empty!", AssertContont::TableError, filename);
        return false;
    }
    // The former rows go before the new text is parsed, so each failure from here on leaves the
    // table empty.
    Restart(filename);
    try {
        // The text is parsed outside the lock, so that tables are read side by side.
        const TextOptions options{needReplaceEnter, needReplaceLanguage, Language()};
        auto lines = std::make_shared<PendingLines>(TableText(filename, std::move(fileContent), options));
        const TestSpeed timer("read data " + filename, SlowParseSeconds);
        if (!lines->text.ReadData()) {
            MyLog::LogError("{0} table[{1}]load data error !", AssertContont::TableError, filename);
            return false;
        }
        FillData(std::move(lines));
        return true;
    } catch (const std::exception& error) {
        FailLoad(filename, error);
        return false;
    }
}

// Lets a throwaway row bind its columns without cells, which fills the binding that makeItem uses
// for each line. If no column was bound, the class uses the older binding and its rows are made at
// once.
void TableBase::FillData(std::shared_ptr<PendingLines> lines) {
    const Ref<TableItem> prototype = GenerateItem();
    prototype->SetTable(this);
    Columns columns(lines->text, lines->binding);
    prototype->CollectCustomFields(columns);
    if (lines->binding.slots.IsEmpty())
        return FillByFieldPairs(lines->text);

    // One empty place per line must exist before pending is set, since look-ups index rows and
    // compare builtCount with its size.
    lines->rows.Resize(lines->text.allLineDatas().Count());
    const auto lock = Lock();
    pending = std::move(lines);
}

void TableBase::FillByFieldPairs(const TableText& text) {
    MyLog::LogWarning("table[{0}] old function CollectFields please use function:CollectCustomFields", text.fileName);
    // Tells TableBase::Init that these rows, which are added here without Init, still need it.
    old_v = true;
    FieldPairTable fields(text);
    for (int index = 0; index < text.allLineDatas().Count(); ++index) {
        const Ref<TableItem> row = GenerateItem();
        row->SetTable(this);
        fields.Fill(*row, index);
        AddBaseItem(row);
    }
}

bool TableBase::ReadFromProto(const std::string& filename, const List<Ref<TableItem>>& rows) {
    Restart(filename);
    try {
        for (const Ref<TableItem>& row : rows) {
            // Table casts its rows to their class without a check, so a foreign row has to be
            // stopped here. The rows added before it are dropped by FailLoad.
            if (!IsOwnRowType(*row))
                Throw(ErrorKind::BadCast, "the row is of another class");
            row->SetTable(this);
            AddBaseItem(row);
        }
        return true;
    } catch (const std::exception& error) {
        FailLoad(filename, error);
        return false;
    }
}

bool TableBase::Read(const std::string& filename, bool needReplaceEnter) {
    try {
        return ReadFromString(filename, FileSystem::singleton()->LoadTxt(filename), needReplaceEnter);
    } catch (const std::exception& error) {
        MyLog::LogError("{0} read {1} error:{2}", AssertContont::TableError, filename, error);
        return false;
    }
}

bool TableBase::ReadStrem(std::istream& stream, const std::string& filename, bool needReplaceEnter) {
    return ReadFromString(filename, std::string(std::istreambuf_iterator(stream), {}), needReplaceEnter);
}

void TableBase::Restart(const std::string& filename) {
    const auto lock = Lock();
    std::string name = filename; // which may be our own
    Clear();
    fileName = std::move(name);
}

// Also drops the rows that were added before the fault. The table ends up empty but keeps its name
// for later messages.
void TableBase::FailLoad(const std::string& filename, const std::exception& error) {
    MyLog::LogError("{0} load [{1}] type:{2} ,error!{3}", AssertContont::TableError, filename, typeName(), error);
    Restart(filename);
}

// Text rows bound by column had their Init in makeItem, so only rows of the older binding get it
// here. They all have it before InitImp builds indexes from them.
void TableBase::Init(TableInitType initType) {
    if (old_v)
        for (const Ref<TableItem>& row : baseItems())
            InitBaseItem(*row, initType);
    InitImp(initType);
}

void TableBase::Check(AssertContont& check) {
    check.SetTable(fileName);
    for (const Ref<TableItem>& row : baseItems())
        row->Check(check);
    CheckImp(check);
}

void TableBase::CheckProbufData(const Ref<AssertContont>& check, const List<Ref<TableItem>>& rows) {
    // A row without a counterpart in this table is passed null, after GetBaseItem has logged the
    // missing id.
    for (const Ref<TableItem>& row : rows)
        row->CheckProbufData(check, GetBaseItem(row->t_id()));
}

} // namespace game
