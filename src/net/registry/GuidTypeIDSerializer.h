#pragma once

#include "base/Callback.h"
#include "base/Dict.h"

namespace game {

/// Stores the new text of a file that had to be extended. Empty where the file is read-only, as in a built client.
using SaveFile = Action<const std::string&>;

/// Keeps the net type id file, which client and servers share: a JSON object from the upper-case GUID of each remote
/// interface to its type id. Ids are only ever added. Call Load, AddType and AutoSave in that order.
class GuidTypeIDSerializer {
public:
    struct TypeInfo {
        static void Describe(Class<TypeInfo>& c);

        int id = 0;
        std::string typeName;
    };

    /// New ids lie above `minSerializerID`.
    explicit GuidTypeIDSerializer(int minSerializerID) : cur_max_id(minSerializerID) {}

    /// The empty text is the empty map.
    void Load(std::string_view json);
    /// The entry of a GUID, made with the next id if it is new.
    TypeInfo AddType(const std::string& guid, std::string_view typeName);
    /// Throws when there are new entries and no way to save them.
    void AutoSave(const SaveFile& save);

private:
    Dict<std::string, TypeInfo> type_ids;
    int cur_max_id;
    bool needSave = false;
    bool hasStart = false;
};

} // namespace game
