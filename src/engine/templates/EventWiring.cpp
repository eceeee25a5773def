/*
 * Connects an event to a method named in text, such as "#door.Hinge.Open(3)". Wire splits off the
 * argument, FindReceiver picks the object and its overloads of that name, and ReadConstant turns
 * the argument into a value of the parameter's type. The first overload that fits is joined to the
 * event by an EventWire; if none does, Wire throws.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/EventWire.h"
#include "engine/templates/MemberReader.h"

namespace game {

namespace {

bool HasClassNamed(const ClassInfo* table, std::string_view name) {
    // Climbs the base classes, so naming a base also finds components derived from it.
    return table && (table->name == name || HasClassNamed(table->base, name));
}

bool IsQuoted(std::string_view text) {
    // The length check keeps a single quote mark from counting as both the opening and the closing
    // one.
    return text.size() >= 2 && text.starts_with('\'') && text.ends_with('\'');
}

} // namespace

void MemberReader::Wire(std::string_view call, const TypeInfo& eventType, void* event) {
    if (!holder)
        Throw(ErrorKind::Format, "only the events of components can be wired");
    const size_t open = call.find('(');
    if (open != call.npos && !call.ends_with(')'))
        Throw(ErrorKind::Format, Format("\"{0}\" lacks its closing bracket", call));

    Receiver receiver = FindReceiver(call.substr(0, open));
    const auto connect = [&](const MethodInfo& method, std::optional<Value> constant) {
        New<EventWire>(receiver.object, method, std::move(constant))->Connect(*holder, eventType, event);
    };
    // Leaves out both brackets: "Open(3)" has 7 characters with the bracket at 4, so 7 - 4 - 2 = 1
    // character remains.
    const std::string_view argument = open == call.npos ? "" : TrimView(call.substr(open + 1, call.size() - open - 2));

    // Without brackets, an overload that takes exactly what the event passes comes first, and one
    // without parameters is the fallback. Empty brackets go straight to the latter.
    if (open == call.npos)
        for (const MethodInfo* method : receiver.overloads)
            if (std::ranges::equal(method->parameters, eventType.event->parameters))
                return connect(*method, {});
    if (argument.empty()) {
        for (const MethodInfo* method : receiver.overloads)
            if (method->parameters.empty())
                return connect(*method, {});
        Throw(ErrorKind::Argument, Format("\"{0}\" does not take what the event passes", call));
    }

    // Anything reads as a text, so the other overloads have the first try.
    for (const bool asText : {false, true})
        for (const MethodInfo* method : receiver.overloads)
            if (method->parameters.size() == 1 && (method->parameters[0]->kind == TypeKind::String) == asText)
                if (std::optional<Value> constant = ReadConstant(argument, *method->parameters[0]))
                    return connect(*method, std::move(constant));
    Throw(ErrorKind::Argument, Format("the argument of \"{0}\" does not fit the method", call));
}

/// `name` is "[#id.][Class.]Method".
auto MemberReader::FindReceiver(std::string_view name) const -> Receiver {
    List<std::string> parts = Split(name, '.');
    const std::string method = parts.RemoveLast();
    const bool onGivenNode = name.starts_with('#');
    if (onGivenNode && parts.IsEmpty())
        Throw(ErrorKind::Format, Format("\"{0}\" should read #id.Method", name));
    // An id may itself contain dots, so after one the last part is a class only if a class of that
    // name exists. "#a.b.Open" means class b on node #a if there is a class b, and otherwise node
    // #a.b.
    const bool namesClass = !parts.IsEmpty() && (!onGivenNode || (parts.Count() > 1 && FindClass(parts.Last())));
    const std::string className = namesClass ? parts.RemoveLast() : "";

    List<Ref<Object>> candidates;
    const auto consider = [&](const List<Ref<Component>>& components) {
        for (const Ref<Component>& component : components)
            candidates.Add(component);
    };
    if (onGivenNode) {
        const Ref<Node> node = FindNode(Join(".", parts));
        // Components come before the node, so their method wins over one of the same name on the
        // node.
        consider(node->components());
        candidates.Add(node);
    } else {
        // Nearest first: the holder's node, its ancestors, then everything below the root.
        // Components met twice do no harm, as the first match is taken.
        for (Ref<Node> node = holder->node(); node; node = node->parent())
            consider(node->components());
        consider(holder->node()->Root()->GetAllBelow<Component>(Search::All));
    }

    for (const Ref<Object>& candidate : candidates)
        if (!namesClass || HasClassNamed(candidate->GetClass(), className))
            if (auto overloads = candidate->GetClass()->FindMethods(method); !overloads.empty())
                return {candidate.get(), std::move(overloads)};
    Throw(ErrorKind::MissingKey, Format("there is no method \"{0}\"", name));
}

std::optional<Value> MemberReader::ReadConstant(std::string_view text, const TypeInfo& type) {
    // Quotes mark the argument as text: '5' loses its quotes and is not parsed as a number, so it
    // goes only to a parameter that accepts a text value.
    if (IsQuoted(text)) {
        const Value quoted(text.substr(1, text.size() - 2));
        return quoted.Fits(type) ? std::optional(quoted) : std::nullopt;
    }
    try {
        const Value box = Value::Default(type);
        ReadText(text, type, box.data());
        return Value::Copy(type, box.data());
    } catch (const Error&) {
        return std::nullopt; // another overload may take it
    }
}

} // namespace game
