/*
 * Binds titles to columns in one pass and reads cells through that binding in the later ones.
 * Having no cells marks the first pass: NextColumn() then looks up each title and records a slot,
 * while on a row it takes the next slot and checks that the title matches. The FieldTitle
 * overloads and EnumTitle() all go through Read(), which differs only in the conversion it is
 * given.
 */
#include "tables/binding/Columns.h"

#include "base/Excerpt.h"
#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/binding/TableText.h"

namespace game {
namespace {

template <CellNumber T>
constexpr std::string_view TypeName() {
    // bool comes first because it is unsigned and one byte long, and would end up as "UInt64"
    // below. Floating types precede the signed test because they count as signed too.
    if (std::same_as<T, bool>)
        return "Boolean";
    if (std::is_floating_point_v<T>)
        return sizeof(T) == 4 ? "Single" : "Double";
    if (std::is_signed_v<T>)
        return sizeof(T) == 2 ? "Int16" : sizeof(T) == 4 ? "Int32" : "Int64";
    return sizeof(T) == 2 ? "UInt16" : sizeof(T) == 4 ? "UInt32" : "UInt64";
}

} // namespace

Title Title::With(int number) const {
    Title longer = *this;
    // at() throws when all three numbers are taken. {"NpcID{0}_{1}", 2} with 3 added becomes
    // "NpcID2_3".
    longer.numbers.at(longer.numberCount++) = number;
    return longer;
}

std::string Title::ToString() const {
    return numberCount == 0 ? std::string(text) : Format(text, numbers[0], numbers[1], numbers[2]);
}

// nextSlot starts at 0 and is never reset, so each row needs a new Columns. The text and the
// binding are held by reference and must outlive it.
Columns::Columns(const TableText& text, CustomClassInfo& binding, std::span<const std::string_view> cells)
    : text(text), binding(binding), cells(cells) {}

const List<std::string>& Columns::columeNames() const {
    return text.columeNames();
}

int Columns::CountColumns(std::string_view prefix, std::string_view suffix) const {
    int count = 0;
    for (const std::string& name : columeNames())
        count += name.starts_with(prefix) && name.ends_with(suffix);
    return count;
}

int Columns::NextColumn(const Title& title) {
    if (isResolving()) {
        const int column = text.GetColumIndex(title.ToString());
        if (column < 0)
            MyLog::LogError("{0}[{1}] not find colum:[{2}]", AssertContont::TableError, text.fileName, title);
        // A missing title gets a slot too, with -1; otherwise all later titles would be one slot
        // off. The text is copied because a Title only refers to it.
        binding.slots.Add({std::string(title.text), title.numbers, column});
        return column;
    }
    // A row class that strays from its first order would otherwise read the wrong cells without a word.
    const int index = nextSlot++;
    if (!binding.slots.HasIndex(index) || binding.slots[index].text != title.text ||
        binding.slots[index].numbers != title.numbers)
        Throw(ErrorKind::InvalidOperation, Format("the title {0} is not bound for every row", title));
    return binding.slots[index].column;
}

template <class Convert>
bool Columns::Read(const Title& title, std::string_view typeName, Convert convert) {
    const int column = NextColumn(title);
    // The first pass has no cell to convert and only reports whether the column exists.
    if (column < 0 || isResolving())
        return column >= 0;
    try {
        convert(cells[column]);
        return true;
    } catch (const Error& error) {
        // The error keeps its kind and gains the title, the cell and the wanted type.
        Throw(error.kind(), Format("{0} [{1}]convert to {2} error:{3}", title, Excerpt(cells[column]), typeName,
                                   Excerpt(error.what())));
    }
}

template <CellNumber T>
bool Columns::FieldTitle(T& field, const Title& title) {
    return Read(title, TypeName<T>(), [&](std::string_view cell) { field = ConvertTool<T>(cell); });
}

// The template's body is visible only in this file, so a number type without a line here fails to
// link.
template bool Columns::FieldTitle(bool&, const Title&);
template bool Columns::FieldTitle(int16_t&, const Title&);
template bool Columns::FieldTitle(uint16_t&, const Title&);
template bool Columns::FieldTitle(int32_t&, const Title&);
template bool Columns::FieldTitle(uint32_t&, const Title&);
template bool Columns::FieldTitle(int64_t&, const Title&);
template bool Columns::FieldTitle(uint64_t&, const Title&);
template bool Columns::FieldTitle(float&, const Title&);
template bool Columns::FieldTitle(double&, const Title&);

bool Columns::FieldTitle(std::string& field, const Title& title) {
    return Read(title, "String", [&](std::string_view cell) { field = ConvertString(cell, text.options); });
}

bool Columns::FieldTitle(NullableString& field, const Title& title) {
    return Read(title, "String", [&](std::string_view cell) { field = ConvertString(cell, text.options); });
}

// Works on int64_t so that one function serves every enum. When nothing is read, `value` keeps
// what the caller put in.
bool Columns::EnumTitle(int64_t& value, const EnumInfo& type, const Title& title) {
    return Read(title, type.name, [&](std::string_view cell) { value = ConvertEnum(type, cell); });
}

void Columns::RequireAll(bool complete) const {
    // The first pass lets the gap through so that the remaining titles are still looked up; each
    // row then fails.
    if (!complete && !isResolving())
        Throw(ErrorKind::NullReference, "a column of a list of numbers is missing");
}

} // namespace game
