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

protected:
    template <class Box, class T>
    static Ref<Box> Make(T value) {
        const Ref<Box> box = New<Box>();
        box->v = std::move(value);
        return box;
    }
};

/// A changed flag.
class AsyncValueBool : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueBool>& c);
    static Ref<AsyncValueBool> make(bool v) { return Make<AsyncValueBool>(v); }

    bool v = false;
};

/// A changed 32-bit number.
class AsyncValueInt : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueInt>& c);
    static Ref<AsyncValueInt> make(int v) { return Make<AsyncValueInt>(v); }

    int v = 0;
};

/// A changed 64-bit number.
class AsyncValueInt64 : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueInt64>& c);
    static Ref<AsyncValueInt64> make(int64_t v) { return Make<AsyncValueInt64>(v); }

    int64_t v = 0;
};

/// A changed text.
class AsyncValueString : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueString>& c);
    static Ref<AsyncValueString> make(NullableString v) { return Make<AsyncValueString>(std::move(v)); }

    NullableString v;
};

/// A changed single-precision number.
class AsyncValueFloat : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueFloat>& c);
    static Ref<AsyncValueFloat> make(float v) { return Make<AsyncValueFloat>(v); }

    float v = 0;
};

/// A changed double-precision number.
class AsyncValueDouble : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueDouble>& c);
    static Ref<AsyncValueDouble> make(double v) { return Make<AsyncValueDouble>(v); }

    double v = 0;
};

/// A changed run of bytes.
class AsyncValueBytes : public AsyncValueBase {
public:
    static void Describe(Class<AsyncValueBytes>& c);
    static Ref<AsyncValueBytes> make(std::optional<Bytes> v) { return Make<AsyncValueBytes>(std::move(v)); }

    std::optional<Bytes> v;
};

} // namespace game
