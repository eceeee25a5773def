#pragma once

#include "base/Bytes.h"
#include "base/NullableString.h"
#include "base/Ref.h"

#include <cstdint>
#include <optional>

namespace game {

/// A boxed value, with which a server reports that one value of something changed.
class AsyncValueBase : public Object {
public:
    static void Describe(Class<AsyncValueBase>& c);
};

/// A changed flag.
class AsyncValueBool : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueBool>& c);

    bool v = false;
};

/// A changed 32-bit number.
class AsyncValueInt : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueInt>& c);

    int v = 0;
};

/// A changed 64-bit number.
class AsyncValueInt64 : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueInt64>& c);

    int64_t v = 0;
};

/// A changed text.
class AsyncValueString : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueString>& c);

    NullableString v;
};

/// A changed single-precision number.
class AsyncValueFloat : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueFloat>& c);

    float v = 0;
};

/// A changed double-precision number.
class AsyncValueDouble : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueDouble>& c);

    double v = 0;
};

/// A changed run of bytes.
class AsyncValueBytes : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueBytes>& c);

    std::optional<Bytes> v;
};

} // namespace game
