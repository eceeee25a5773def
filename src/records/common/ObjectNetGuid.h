#pragma once

#include "base/Guid.h"
#include "base/Ref.h"

#include <string>

namespace game {

/// The identity of an object across server applications. Only the GUID takes part in comparisons.
struct ObjectNetGuid {
    static void Describe(Class<ObjectNetGuid>& c);

    int app_id = 0; // the server application that owns the object
    Guid guid;

    static ObjectNetGuid make(int app_id, Guid guid) { return {app_id, guid}; }
    static ObjectNetGuid empty() { return {-1, Guid()}; }

    bool operator==(const ObjectNetGuid& other) const { return guid == other.guid; }
    auto operator<=>(const ObjectNetGuid& other) const { return guid <=> other.guid; }
    operator Guid() const { return guid; }
    std::string ToString() const;
};

} // namespace game

template <>
struct std::hash<game::ObjectNetGuid> {
    size_t operator()(const game::ObjectNetGuid& value) const { return value.guid.Hash(); }
};
