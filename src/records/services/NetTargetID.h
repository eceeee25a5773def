#pragma once

#include "base/Guid.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/common/ObjectNetGuid.h"

#include <cstdint>

namespace game {

/// The object on the receiving side that a call addresses.
class NetTargetID : public Object {
public:
    static void Describe(Class<NetTargetID>& c);
};

/// A target named by a GUID.
class NetTargetGuid : public NetTargetID {
public:
    static void Describe(Class<NetTargetGuid>& c);

    Guid guid;
};

/// A target named by its identity across server applications.
class NetTargetObjectNetGuid : public NetTargetID {
public:
    static void Describe(Class<NetTargetObjectNetGuid>& c);

    ObjectNetGuid netGuid;
};

/// A target named by a signed 32-bit id.
class NetTargetIntID : public NetTargetID {
public:
    static void Describe(Class<NetTargetIntID>& c);

    int id = 0;
};

/// A target named by an unsigned 32-bit id.
class NetTargetUIntID : public NetTargetID {
public:
    static void Describe(Class<NetTargetUIntID>& c);

    uint32_t id = 0;
};

/// A target named by a signed 64-bit id.
class NetTargetInt64ID : public NetTargetID {
public:
    static void Describe(Class<NetTargetInt64ID>& c);

    int64_t id = 0;
};

/// A target named by an unsigned 64-bit id.
class NetTargetUInt64ID : public NetTargetID {
public:
    static void Describe(Class<NetTargetUInt64ID>& c);

    uint64_t id = 0;
};

/// A target named by a text.
class NetTargetStringID : public NetTargetID {
public:
    static void Describe(Class<NetTargetStringID>& c);

    NullableString id;
};

} // namespace game
