/*
 * Fills the fields of window data from text and finds them by member id or tab, using the list a
 * data class supplies in `CollectMembers`. It also lists the described fields for logging.
 */
#include "ui/windows/WindowData.h"

#include "base/Parse.h"
#include "framework/log/MyLog.h"
#include "tables/binding/ConvertTool.h"
#include "tables/rows/ui/SystemSwitch_TableItem.h"

namespace game {

namespace {

void WriteInRange(const TypeInfo& type, void* field, int64_t number) {
    // Writes first and compares afterwards: a `uint8_t` field given 300 would hold 44, which
    // differs, so this throws with the field already changed.
    type.WriteInteger(field, number);
    if (type.ReadInteger(field) != number)
        Throw(ErrorKind::Overflow, type.name());
}

} // namespace

void WindowData::Describe(Class<WindowData>& c) {
    c.Field<&WindowData::tabId>();
}

// Built anew on each call. The entries point into this object and must not be used after it is
// gone.
List<WindowMember> WindowData::Members() {
    WindowMembers members;
    CollectMembers(members);
    return std::move(members.all);
}

// Negative ids and ids without a member are skipped. A value that does not convert throws, and the
// values before it stay written.
void WindowData::ParseSwitchData(const List<SystemSwitchParam>& params) {
    for (const SystemSwitchParam& param : params)
        if (param.paramMemberId >= 0)
            if (const auto member = GetMemeber(param.paramMemberId))
                SetField(*member, param.paramValue);
}

std::optional<WindowMember> WindowData::GetMemeber(int memberId) {
    for (const WindowMember& member : Members())
        if (member.MemberId == memberId)
            return member;
    return std::nullopt;
}

// The first match wins. If member 1 stands for tab 0 and member 2 for none, tab 0 gives 1, tab 5
// gives `NoMember`, and no tab gives 1.
int WindowData::GetTabMemeberId(std::optional<int> tab) {
    for (const WindowMember& member : Members())
        if (member.tabId && (!tab || member.tabId == tab))
            return member.MemberId;
    return NoMember;
}

void WindowData::SetField(const WindowMember& member, const std::string& text) {
    const TypeInfo& type = *member.type;
    if (type.kind == TypeKind::String)
        *static_cast<std::string*>(member.field) = text;
    else if (type.kind == TypeKind::Float)
        *static_cast<float*>(member.field) = ParseFloat(text);
    else if (type.kind == TypeKind::Double)
        *static_cast<double*>(member.field) = ParseDouble(text);
    else if (type.kind == TypeKind::Bool)
        *static_cast<bool*>(member.field) = ParseInt(text) != 0;
    else if (type.kind == TypeKind::UInt64)
        *static_cast<uint64_t*>(member.field) = ParseULong(text);
    else if (type.enumInfo)
        type.WriteInteger(member.field, ConvertEnum(type.enumInfo(), text));
    else if (type.IsInteger())
        WriteInRange(type, member.field, ParseLong(text));
    else
        MyLog::LogError("{0}:SetField member {1} is a {2}, which no text converts to", *this, member.MemberId,
                        type.name());
}

List<std::pair<std::string, Value>> WindowData::fields() const {
    List<std::pair<std::string, Value>> found;
    // Goes from the class's own table up through its bases; a class without a table of its own
    // starts at that of `WindowData`.
    for (const ClassInfo* table = GetClass() ? GetClass() : &ClassOf<WindowData>(); table; table = table->base)
        for (const FieldInfo& field : table->fields)
            found.Add({field.name, field.Get(*this)});
    return found;
}

std::string WindowData::ToString() const {
    std::string text = FullTypeName(typeid(*this)) + ":";
    for (const auto& [name, value] : fields())
        text += Format("{0}:{1},", name, value);
    return text;
}

} // namespace game
