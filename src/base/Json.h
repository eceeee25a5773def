#pragma once

// JSON through the class tables: a described class is an object whose members are its listed fields.
//
// Reading is as lenient as our services need. Member names match in any case, unknown members are skipped, absent ones
// keep their value, a number may be quoted, and an enumeration may be given by name. Enumerations are written as
// numbers, byte arrays as Base64 and dates in ISO 8601. Anything that does not fit throws a format Error, which never
// quotes the text, since that may hold a token.
//
// A Value takes any JSON: null, bool, int64_t, double, std::string, JsonArray or JsonObject.

#include "base/Class.h"
#include "base/Dict.h"
#include "base/List.h"

namespace game {

using JsonArray = List<Value>;
using JsonObject = Dict<std::string, Value>;

struct JsonOptions {
    /// When set, an object with a member of this name is made as the registered class it names, which has to derive
    /// from the declared one. For our own files only.
    std::string_view classKey;
    /// Unknown members fail the read.
    bool strict = false;
};

void ReadJson(std::string_view text, const TypeInfo& type, void* value, const JsonOptions& options = {});
/// Compact.
std::string WriteJson(const TypeInfo& type, const void* value);
/// The same document with one member per line, indented by two blanks.
std::string IndentJson(std::string_view text);

/// For a class, ask for a `Ref`: `FromJson<Ref<Config>>(text)`.
template <class T>
T FromJson(std::string_view text, const JsonOptions& options = {}) {
    T value{};
    ReadJson(text, TypeOf<T>(), &value, options);
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(TypeOf<T>(), &value);
}

} // namespace game
