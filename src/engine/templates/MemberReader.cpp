/*
 * Turns XML attributes and elements into the values of described fields. Attributes go to ReadText
 * and child elements to ReadElement, and both choose by the field's TypeInfo and recurse through
 * lists, optionals and structs until a plain value, an event or a reference is left. Resolve
 * handles references, to a node or to an asset. `location` follows the element being read, so that
 * ThrowLocated can give its line, and `holder` is the component whose node "." stands for.
 */
#include "engine/templates/MemberReader.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/templates/Template.h"
#include "engine/templates/ValueText.h"

namespace game {

namespace {

bool IsPicture(const TypeInfo& type) {
    const ClassInfo& held = type.classInfo();
    return held.IsA(ClassOf<Sprite>()) || held.IsA(ClassOf<Texture>());
}

bool IsNodeReference(std::string_view text) {
    return text == "." || text.starts_with('#');
}

/// The node itself or its first component that a reference of this type can hold.
Ref<Object> PartFor(const TypeInfo& type, const Ref<Node>& node) {
    if (type.reference->accepts(node.get()))
        return node;
    return node->components().Find([&](const Ref<Component>& part) { return type.reference->accepts(part.get()); });
}

// Tries the asset itself, then the root node of a template with its components, then the asset's
// other form. A template never gets to the last step, even if its root holds nothing that fits.
Ref<Object> PartFor(const TypeInfo& type, const Ref<Asset>& asset) {
    if (type.reference->accepts(asset.get()))
        return asset;
    if (const Ref<Template> source = As<Template>(asset))
        return PartFor(type, source->root());
    const Ref<Object> other = asset->OtherForm();
    return type.reference->accepts(other.get()) ? other : nullptr;
}

/// The component below the node that a reference of this type can hold, unless there are several.
Ref<Object> OnlyPartBelow(const TypeInfo& type, const Node& node) {
    // None and several both give null, so an ambiguous reference fails in RequirePart instead of
    // taking whichever part comes first.
    const List<Ref<Component>> parts =
        node.GetAllBelow<Component>(Search::All).FindAll([&](const Ref<Component>& part) {
            return type.reference->accepts(part.get());
        });
    return parts.Count() == 1 ? parts.First() : nullptr;
}

Ref<Object> RequirePart(const TypeInfo& type, const Ref<Node>& node) {
    Ref<Object> part = PartFor(type, node);
    if (!part)
        part = OnlyPartBelow(type, *node);
    if (!part)
        Throw(ErrorKind::BadCast, Format("\"{0}\" has no {1}", node->name(), type.classInfo().name));
    return part;
}

/// Runs `read` on the field's value and says in a failure which field it was.
template <class Read>
void Edit(const FieldInfo& field, void* instance, Read read) {
    // Edits nest, and each level puts its own field in front: a bad "x" inside "offset" reads
    // "offset: x: ...". The kind is passed on unchanged because Resolve decides by it.
    try {
        if (!field.IsProperty())
            return read(field.Address(instance));
        // A property has no address to write to, so a copy is edited and written back. It starts
        // from the current value, which keeps the members of a struct that the XML does not
        // mention. If `read` throws, the property is not written at all.
        const Value value = Value::Default(*field.type);
        field.Read(instance, value.data());
        read(value.data());
        field.Write(instance, value.data());
    } catch (const Error& error) {
        Throw(error.kind(), field.name + ": " + error.message());
    }
}

} // namespace

const FieldInfo& RequireField(const ClassInfo& table, std::string_view name) {
    const FieldInfo* field = table.FindField(name);
    if (!field)
        Throw(ErrorKind::MissingKey, Format("{0} has no field \"{1}\"", table.name, name));
    return *field;
}

void MemberReader::ThrowLocated(std::string_view message, ptrdiff_t offset) const {
    offset = std::clamp<ptrdiff_t>(offset < 0 ? location.offset_debug() : offset, 0, std::ssize(file.bytes));
    const auto line = 1 + std::count(file.bytes.begin(), file.bytes.begin() + offset, '\n');
    Throw(ErrorKind::Format, Format("{0}:{1}: {2}", file.path, line, message));
}

Ref<Object> MemberReader::ReadObject(pugi::xml_node element, const ClassInfo& table) {
    location = element;
    Ref<Object> object = table.Create();
    ReadMembers(element, table, table.Instance(*object));
    return object;
}

void MemberReader::SetFromText(Component& component, const FieldInfo& field, std::string_view text) {
    // The holder stays set while nested records are read, so "." inside a record still means the
    // node of the component around it. `location` is not moved here: the caller has to set it
    // first.
    holder = &component;
    Edit(field, field.owner->Instance(component), [&](void* value) { ReadText(text, *field.type, value); });
}

void MemberReader::SetFromElement(Component& component, const FieldInfo& field, pugi::xml_node element) {
    holder = &component;
    Edit(field, field.owner->Instance(component), [&](void* value) { ReadElement(element, *field.type, value); });
}

void MemberReader::WireNamesakes(Component& component) {
    for (const FieldInfo* field : component.GetClass()->allFields) {
        const TypeInfo& type = *field->type;
        const Ref<Node> node = type.reference ? nodesById.Get(field->name) : nullptr;
        // Only ids in the component's own subtree count, so an equal id elsewhere in the template
        // is not wired by chance. Once a namesake passes these tests, it must have a fitting part,
        // or RequirePart throws.
        if (node && node->IsAtOrBelow(*component.node()) && field->Get(component).IsNull() &&
            !type.classInfo().IsA(ClassOf<Asset>()))
            field->Set(component, RequirePart(type, node));
    }
}

void MemberReader::ReadMembers(pugi::xml_node element, const ClassInfo& table, void* instance) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const FieldInfo& field = RequireField(table, attribute.name());
        // The field may be declared in a base class, so the instance pointer is first converted to
        // the class that owns the field.
        Edit(field, table.Upcast(instance, *field.owner),
             [&](void* value) { ReadText(attribute.value(), *field.type, value); });
    }
    for (const pugi::xml_node child : element.children()) {
        // Set before the name is looked up, so that an unknown element is reported at its own line
        // and not at its parent's.
        location = child;
        const FieldInfo& field = RequireField(table, child.name());
        Edit(field, table.Upcast(instance, *field.owner), [&](void* value) { ReadElement(child, *field.type, value); });
    }
}

void MemberReader::ReadElement(pugi::xml_node element, const TypeInfo& type, void* value) {
    location = element;
    // An element with nothing in it counts as text here too, since its missing first child is no
    // element.
    const bool isText = !element.first_attribute() && element.first_child().type() != pugi::node_element;
    // An empty element of a type with a class is not parsed as text: a struct keeps its values and
    // an object reference gets a new object with its defaults.
    if (isText && (element.first_child() || !type.classInfo)) {
        ReadText(element.child_value(), type, value);
    } else if (type.list) {
        // Emptied first, so that the items start from their defaults and do not keep members of
        // the elements that were there before.
        type.list->resize(value, 0);
        type.list->resize(value, static_cast<int>(std::distance(element.begin(), element.end())));
        int index = 0;
        for (const pugi::xml_node item : element.children())
            ReadElement(item, *type.element, type.ElementAt(value, index++));
    } else if (type.kind == TypeKind::Struct) {
        ReadMembers(element, type.classInfo(), value);
    } else if (type.kind == TypeKind::Ref && !type.classInfo().IsA(ClassOf<Component>())) {
        // An element named after a registered class makes that one, so that a list can mix subclasses.
        const ClassInfo* named = element.name() == type.classInfo().name ? nullptr : FindClass(element.name());
        // A name that is no class, or a class that does not derive from the declared one, falls
        // back to the declared class.
        const ClassInfo& table = named && named->IsA(type.classInfo()) ? *named : type.classInfo();
        type.reference->set(value, ReadObject(element, table).get());
    } else {
        // A reference to a component ends here unless it is written as text, such as "#id",
        // because components are not created inside a field.
        Throw(ErrorKind::Format, Format("<{0}> takes only text", element.name()));
    }
}

void MemberReader::ReadText(std::string_view text, const TypeInfo& type, void* value) {
    if (type.reference) {
        // Blank text resolves to null and so clears the reference.
        type.reference->set(value, Resolve(TrimView(text), type).get());
    } else if (type.event) {
        for (const std::string& call : Split(Trim(text), ';', SplitOptions::RemoveEmpty))
            Wire(TrimView(call), type, value);
    } else if (type.list) {
        ReadListText(text, type, value);
    } else if (type.optional) {
        ReadText(text, *type.element, type.optional->ensure(value));
    } else if (type.kind == TypeKind::Struct) {
        ReadStructText(text, type.classInfo(), value);
    } else {
        ParseValue(type, text, value);
    }
}

void MemberReader::ReadListText(std::string_view text, const TypeInfo& type, void* list) {
    const TypeInfo& element = *type.element;
    // Numbers and references may be split at spaces: "1 2 3" makes three integers. One ';'
    // anywhere switches to splitting at ';' alone, which other element types always use: "big red;
    // blue" makes two strings.
    const bool oneWordEach = element.IsInteger() || element.kind == TypeKind::Float || element.reference;
    const List<std::string> items =
        oneWordEach && !Contains(text, ";") ? SplitWords(text) : Split(Trim(text), ';', SplitOptions::RemoveEmpty);
    type.list->resize(list, 0);
    type.list->resize(list, items.Count());
    for (int i = 0; i < items.Count(); ++i)
        ReadText(TrimView(items[i]), element, type.ElementAt(list, i));
}

void MemberReader::ReadStructText(std::string_view text, const ClassInfo& table, void* instance) {
    const List<std::string> words = SplitWords(text);
    // With four fields, "8" sets all four to 8, "1 2 3 4" sets one each, and "1 2" fails. Each
    // field gets a single word, so its text cannot contain a space.
    if (words.Count() != 1 && words.size() != table.allFields.size())
        Throw(ErrorKind::Format, Format("a {0} is one value or {1}", table.name, table.allFields.size()));
    int index = 0;
    for (const FieldInfo* field : table.allFields)
        Edit(*field, table.Upcast(instance, *field->owner),
             [&](void* value) { ReadText(words[index++ % words.Count()], *field->type, value); });
}

Ref<Object> MemberReader::Resolve(std::string_view text, const TypeInfo& type) const {
    if (text.empty())
        return {};
    if (IsNodeReference(text))
        return RequirePart(type, FindNode(text));

    Ref<Asset> asset;
    try {
        // The test lets Require take only an asset in which PartFor finds something for this type.
        asset = file.Require(text, [&](const Ref<Asset>& it) { return bool(PartFor(type, it)); });
    } catch (const Error& error) {
        // A picture that is there but cannot be decoded, as a damaged download, leaves its place clear: the window
        // opens without it. A missing one is a mistake in the template and fails it.
        if (!IsPicture(type) || error.kind() == ErrorKind::MissingKey)
            throw;
        console::Error(Format("the picture \"{0}\" is not shown: {1}", text, error.message()));
        const Ref<Texture> clear = New<Texture>(1, 1);
        clear->pixels.resize(4);
        // Goes through PartFor because the field may want the texture's other form and not the
        // texture.
        return PartFor(type, clear);
    }
    Ref<Object> part = PartFor(type, asset);
    // A reference into a prototype does not hold the template, and the prototype would go with it.
    if (part != asset && Is<Template>(asset))
        Assets::Get().Pin(asset);
    return part;
}

Ref<Node> MemberReader::FindNode(std::string_view reference) const {
    // Without a holder, as in a data asset, "." goes on as a lookup of the empty id and fails
    // below as an unknown node.
    if (reference == "." && holder)
        return holder->node();
    // "#menu/list/item" looks up the id "menu" and then finds "list/item" from that node.
    const size_t slash = reference.find('/');
    Ref<Node> node = nodesById.Get(std::string(reference.substr(0, slash).substr(1)));
    // Without a slash there is no path to follow; npos + 1 would wrap to 0 and hand the whole
    // reference to Find.
    if (node && slash != reference.npos)
        node = node->Find(reference.substr(slash + 1));
    if (!node)
        Throw(ErrorKind::MissingKey, Format("there is no node \"{0}\"", reference));
    return node;
}

} // namespace game
