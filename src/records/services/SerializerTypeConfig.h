#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"

namespace game {

/// A type's full name and numeric id.
class SerializerType : public Object {
public:
    static void Describe(Class<SerializerType>& c);

    NullableString typeName;
    int id = 0;
};

/// Types by their GUIDs.
class SerializerTypeSet : public Object {
public:
    static void Describe(Class<SerializerTypeSet>& c);

    Dict<Guid, Ref<SerializerType>> types;

    // Not on the wire.
    int cur_max_id = 0; // a new type takes the next id
    bool hasInit = false;
};

/// The derived classes of each base class, by the base's GUID.
class DeriveClass : public Object {
public:
    static void Describe(Class<DeriveClass>& c);

    Dict<Guid, Ref<SerializerTypeSet>> IncludeTypes;
};

/// The ids of all network types and of their derived classes.
class SerializerTypeConfig : public Object {
public:
    static void Describe(Class<SerializerTypeConfig>& c);

    Ref<SerializerTypeSet> AllNetTypes = New<SerializerTypeSet>();
    Ref<DeriveClass> deriveClass = New<DeriveClass>();
};

} // namespace game
