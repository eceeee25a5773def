/*
 * Assigns lasting numbers to GUIDs: Load takes over the stored entries and finds the highest id,
 * AddType counts on from there, and AutoSave writes the map only if something was added.
 */
#include "net/registry/GuidTypeIDSerializer.h"

#include "base/Class.h"
#include "base/Format.h"
#include "base/Json.h"

namespace game {

void GuidTypeIDSerializer::TypeInfo::Describe(Class<TypeInfo>& c) {
    c.Field<&TypeInfo::id>();
    c.Field<&TypeInfo::typeName>();
}

void GuidTypeIDSerializer::Load(std::string_view json) {
    if (!json.empty())
        type_ids = FromJson<Dict<std::string, TypeInfo>>(json);
    // With a minimum of 100 and stored ids 105 and 120, the next new id is 121.
    for (const auto& [guid, entry] : type_ids)
        cur_max_id = std::max(cur_max_id, entry.id);
    needSave = false;
    hasStart = true;
}

GuidTypeIDSerializer::TypeInfo GuidTypeIDSerializer::AddType(const std::string& guid, std::string_view typeName) {
    if (!hasStart)
        Throw(ErrorKind::InvalidOperation,
              Format("reg net type {0} has too later,please call add type between Load and AotuSave", typeName));
    // A known GUID keeps its entry unchanged, even if the type name passed in differs.
    if (!type_ids.ContainsKey(guid)) {
        type_ids.Add(guid, {++cur_max_id, std::string(typeName)});
        needSave = true;
    }
    return type_ids[guid];
}

void GuidTypeIDSerializer::AutoSave(const SaveFile& save) {
    if (needSave && !save)
        Throw(ErrorKind::InvalidOperation, "reg net type error! please first run server or in editor");
    if (needSave)
        save(IndentJson(ToJson(type_ids)));
    // Closes the phase for adding: AddType throws until Load is called again.
    needSave = hasStart = false;
}

} // namespace game
