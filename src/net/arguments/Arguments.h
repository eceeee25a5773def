#pragma once

#include "base/Value.h"

#include <memory>
#include <span>
#include <vector>

namespace game {

class MessageCall;

/// The arguments of a call, each a box of exactly its parameter's type; a Ref is boxed like any other value. Copies
/// share the list, which never changes, and an empty one allocates nothing.
class Arguments {
public:
    Arguments() = default;
    explicit Arguments(std::vector<Value> values);
    /// Copies of the values at `addresses`.
    Arguments(std::span<const TypeInfo* const> types, std::span<const void* const> addresses);

    std::span<const Value> values() const { return list ? std::span(*list) : std::span<const Value>(); }
    size_t size() const { return values().size(); }
    bool empty() const { return values().empty(); }

    std::string ToString() const;

private:
    std::shared_ptr<const std::vector<Value>> list;
};

Value BoxArgument(const TypeInfo& type, const void* value);
/// A null reference, text or list.
bool IsNullArgument(const TypeInfo& type, const void* value);
/// For the log: collections are spelled out, secrets are masked, and the whole is cut as LogQuote cuts it, since an
/// argument may be any text that a peer sends.
std::string ArgumentText(const Value& argument);

bool IsNestedCallType(const TypeInfo& type);
/// Null unless the argument is a call that is being passed on.
Ref<MessageCall> NestedCallIn(const Value& argument);

} // namespace game
