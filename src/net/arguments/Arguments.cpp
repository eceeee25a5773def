/*
 * Boxes the arguments of a call by their declared types and turns them into text for the log. Raw
 * addresses are paired with their type descriptions, copied into boxes and kept in a shared
 * constant list. For logging, a box is walked recursively through optionals, dictionaries and
 * lists, and the finished text passes through LogQuote once per argument.
 */
#include "net/arguments/Arguments.h"

#include "base/NullableString.h"
#include "base/Text.h"
#include "framework/log/LogQuote.h"
#include "framework/text/StringUtil.h"
#include "net/messages/MessageCall.h"

namespace game {

namespace {

constexpr std::string_view SecretKey = "login_token";

std::string TextOf(const TypeInfo& type, const void* value);

std::string EntriesText(const TypeInfo& type, const void* dict) {
    // forEach takes a plain callback and an untyped pointer, so the lambda captures nothing and
    // gets the dictionary type and the output list through this struct.
    struct Context {
        const TypeInfo& type;
        List<std::string> entries;
    } context{type};
    type.dict->forEach(dict, &context, [](void* erased, const void* key, void* value) {
        auto& [dictType, entries] = *static_cast<Context*>(erased);
        const std::string name = TextOf(*dictType.key, key);
        // The key's text decides the masking, and a masked value is never turned into text at all.
        entries.Add(Format("[{0}, {1}]", name, name == SecretKey ? "***" : TextOf(*dictType.element, value)));
    });
    return StringUtil::GetCollectString(context.entries);
}

std::string TextOf(const TypeInfo& type, const void* value) {
    // Null is handled first because the branches below read through the value; a null inside a
    // collection becomes an empty text. Optionals are unwrapped next, so that a nullable
    // dictionary or list is still spelled out.
    if (IsNullArgument(type, value))
        return {};
    if (type.optional)
        return TextOf(*type.element, type.optional->get(value));
    if (type.dict)
        return EntriesText(type, value);
    if (!type.list)
        return type.ToString(value);
    List<std::string> elements;
    for (int i = 0; i < type.list->count(value); ++i)
        elements.Add(TextOf(*type.element, type.ElementAt(value, i)));
    return StringUtil::GetCollectString(elements);
}

std::vector<Value> Boxed(std::span<const TypeInfo* const> types, std::span<const void* const> addresses) {
    // Types and addresses are matched by position, so the counts must agree: two addresses for
    // three types throw "2 arguments for 3 parameters".
    if (types.size() != addresses.size())
        Throw(ErrorKind::Argument, Format("{0} arguments for {1} parameters", addresses.size(), types.size()));
    std::vector<Value> values;
    values.reserve(types.size());
    for (size_t i = 0; i < types.size(); ++i)
        values.push_back(BoxArgument(*types[i], addresses[i]));
    return values;
}

} // namespace

Arguments::Arguments(std::vector<Value> values) {
    if (!values.empty())
        list = std::make_shared<const std::vector<Value>>(std::move(values));
}

Arguments::Arguments(std::span<const TypeInfo* const> types, std::span<const void* const> addresses)
    : Arguments(Boxed(types, addresses)) {}

std::string Arguments::ToString() const {
    List<std::string> texts;
    for (const Value& argument : values())
        texts.Add(ArgumentText(argument));
    return Join(",", texts);
}

Value BoxArgument(const TypeInfo& type, const void* value) {
    // The box takes the declared type and not that of the object behind a reference, so even a
    // null reference keeps its parameter's type.
    const Value box = Value::Default(type);
    type.assign(box.data(), value);
    return box;
}

bool IsNullArgument(const TypeInfo& type, const void* value) {
    if (type.reference)
        return !type.reference->get(value);
    if (type.optional)
        return !type.optional->get(value);
    // Types that are neither references, optionals nor NullableString can't be null, so a zero or
    // an empty plain string is a value.
    return type.kind == TypeKind::NullableString && static_cast<const NullableString*>(value)->IsNull();
}

std::string ArgumentText(const Value& argument) {
    return LogQuote(argument.type() ? TextOf(*argument.type(), argument.data()) : argument.ToString());
}

bool IsNestedCallType(const TypeInfo& type) {
    // The match is exact: a reference declared as a base or derived class of MessageCall doesn't
    // count. NestedCallIn relies on this for its static_cast.
    return type.reference && *type.type == typeid(Ref<MessageCall>);
}

Ref<MessageCall> NestedCallIn(const Value& argument) {
    const bool isCall = argument.type() && IsNestedCallType(*argument.type());
    return isCall ? *static_cast<const Ref<MessageCall>*>(argument.data()) : nullptr;
}

} // namespace game
