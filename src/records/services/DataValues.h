#pragma once

#include "base/Dict.h"
#include "base/NullableString.h"
#include "base/Ref.h"

#include <cstdint>
#include <functional>

namespace game {

/// The mark of a change of synchronised data. It carries nothing.
class ChangeDataBase : public Object {
public:
    static void Describe(Class<ChangeDataBase>& c);
};

/// A value that the server and the client keep in step.
class DataValueBase : public Object {
public:
    static void Describe(Class<DataValueBase>& c);
};

/// A synchronised flag.
class DataValueBool : public DataValueBase {
public:
    static void Describe(Class<DataValueBool>& c);

    bool _v = false;
};

/// A synchronised fraction, held and sent as a 32-bit integer.
class DataValueFloat : public DataValueBase {
public:
    static void Describe(Class<DataValueFloat>& c);

    int _v = 0;

    bool Equals(const DataValueFloat& other) const { return _v == other._v; }
    size_t Hash() const { return std::hash<int>()(_v); }
};

/// A synchronised signed 32-bit number.
class DataValueInt : public DataValueBase {
public:
    static void Describe(Class<DataValueInt>& c);

    int _v = 0;

    bool Equals(const DataValueInt& other) const { return _v == other._v; }
    size_t Hash() const { return std::hash<int>()(_v); }
};

/// A synchronised signed 64-bit number.
class DataValueInt64 : public DataValueBase {
public:
    static void Describe(Class<DataValueInt64>& c);

    int64_t _v = 0;

    bool Equals(const DataValueInt64& other) const { return _v == other._v; }
    size_t Hash() const { return std::hash<int64_t>()(_v); }
};

/// A synchronised text.
class DataValueString : public DataValueBase {
public:
    static void Describe(Class<DataValueString>& c);

    NullableString _v;

    bool Equals(const DataValueString& other) const { return _v == other._v && _v.IsNull() == other._v.IsNull(); }
    size_t Hash() const { return std::hash<NullableString>()(_v); }
};

/// A synchronised unsigned 32-bit number.
class DataValueUInt : public DataValueBase {
public:
    static void Describe(Class<DataValueUInt>& c);

    uint32_t _v = 0;

    bool Equals(const DataValueUInt& other) const { return _v == other._v; }
    size_t Hash() const { return std::hash<uint32_t>()(_v); }
};

/// A synchronised unsigned 64-bit number.
class DataValueUInt64 : public DataValueBase {
public:
    static void Describe(Class<DataValueUInt64>& c);

    uint64_t _v = 0;

    bool Equals(const DataValueUInt64& other) const { return _v == other._v; }
    size_t Hash() const { return std::hash<uint64_t>()(_v); }
};

/// A node of synchronised values. It is no subtype of its base on the wire, and its maps do not travel.
class DataNodeBase : public DataValueBase {
public:
    static void Describe(Class<DataNodeBase>& c);

    Dict<int, Ref<DataNodeBase>> allNodes;
    Dict<int, Ref<DataValueBase>> filedData;
};

/// A plain node of synchronised values.
class DataNode final : public DataNodeBase {
public:
    static void Describe(Class<DataNode>& c);
};

} // namespace game
