/*
 * Reads a template in two passes, or a data asset in one. The first pass, from BuildNode down,
 * creates all nodes and components, records their ids in `names` and queues the elements in
 * `pendings`. The second applies attributes and field elements, so a reference can name a node
 * that stands later in the file. References that are still null are then wired by name. Read adds
 * the line of `members.location` to a failure, so that has to be set before work that can throw.
 */
#include "engine/templates/TemplateReader.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Cloner.h"
#include "engine/templates/NodeAttributes.h"
#include "engine/templates/ValueText.h"

namespace game {

namespace {

constexpr int DeepestElement = 100;

bool Is(pugi::xml_node element, std::string_view tag) {
    return element.name() == tag;
}

// A component element with one of these layout attributes gets a child node of its own; without
// them its component goes on the surrounding node.
bool MakesNode(pugi::xml_node element) {
    return Is(element, "Node") || Is(element, "Use") || element.attribute("rect") || element.attribute("anchors") ||
           element.attribute("inset");
}

/// Bundles come from outside, and reading is recursive.
bool IsTooDeep(pugi::xml_node element, int depth = 0) {
    // The root has depth 0, so depth 100 passes and 101 fails. The check stops there itself, which
    // bounds its own recursion too.
    return depth > DeepestElement || std::any_of(element.begin(), element.end(),
                                                 [depth](pugi::xml_node child) { return IsTooDeep(child, depth + 1); });
}

const ClassInfo& RequireComponentClass(std::string_view name) {
    const ClassInfo* table = FindClass(name);
    if (!table || !table->IsA(ClassOf<Component>()))
        Throw(ErrorKind::MissingKey, Format("there is no component class \"{0}\"", name));
    return *table;
}

// A subclass counts as well, and the first match wins.
Ref<Component> ComponentOfClass(const Node& node, const ClassInfo& table) {
    return node.components().Find([&](const Ref<Component>& part) { return part->GetClass()->IsA(table); });
}

Ref<Component> ComponentWithField(const Node& node, std::string_view name) {
    return node.components().Find([&](const Ref<Component>& part) { return part->GetClass()->FindField(name); });
}

/// The node's own attributes come first, then a component's in table order, as they will be in every instance.
int Rank(std::string_view name, const Ref<Component>& component) {
    // The bases keep the groups apart: "anchors" has rank 3, a component's third field 102, and
    // exposed names or paths 10000. A component's field goes before a node attribute of the same
    // name, the same choice that ApplyAttribute makes.
    constexpr int FirstField = 100, Others = 10000;
    if (const FieldInfo* field = component ? component->GetClass()->FindField(name) : nullptr) {
        const auto& fields = component->GetClass()->allFields;
        return FirstField + static_cast<int>(std::ranges::find(fields, field) - fields.begin());
    }
    return NodeAttributeRank(name) >= 0 ? NodeAttributeRank(name) : Others;
}

} // namespace

// `members` keeps a reference to this dictionary, so it sees the ids that are added while the tree
// is built.
TemplateReader::TemplateReader(const AssetFile& file)
    : file(file), result(New<Template>()), names(*result->names), members(file, names.nodesById) {}

Ref<Asset> TemplateReader::Read() {
    pugi::xml_document document;
    // No element has been read yet, so the parser's own offset gives the line.
    if (const pugi::xml_parse_result parsed = document.load_buffer(file.bytes.data(), file.bytes.size()); !parsed)
        members.ThrowLocated(parsed.description(), parsed.offset);
    try {
        return ReadDocument(document.document_element());
    } catch (const Error& error) {
        members.ThrowLocated(error.message());
    }
}

Ref<Asset> TemplateReader::ReadDocument(pugi::xml_node root) {
    members.location = root;
    // This has to come before BuildNode and ReadObject, which recurse as deep as the elements do.
    if (IsTooDeep(root))
        Throw(ErrorKind::Format, "the elements are nested too deeply");
    // Any other root is a data asset if it names a registered asset class; otherwise the result is
    // null, not a failure.
    if (!Is(root, "Node") && !Is(root, "Use")) {
        const ClassInfo* table = FindClass(root.name());
        return table && table->IsA(ClassOf<Asset>()) ? As<Asset>(members.ReadObject(root, *table)) : nullptr;
    }

    BuildNode(root, nullptr);
    DeclareInterface(root);
    // The queue is in document order, parents before children. Thus a child's attributes, and
    // those of an "In" element, come after those of the elements around it.
    for (const Pending& pending : pendings)
        Apply(pending);
    // A loop of its own, because a later element may still set a reference; what was given
    // explicitly anywhere is no longer null and stays.
    for (const Pending& pending : pendings) {
        members.location = pending.element;
        if (pending.component)
            members.WireNamesakes(*pending.component);
    }
    return result;
}

void TemplateReader::BuildNode(pugi::xml_node element, const Ref<Node>& parent) {
    Pending pending{element, {}, {}, {}};
    if (Is(element, "Use")) {
        pending.used = BuildUse(element, parent, pending.node);
    } else {
        pending.node = parent ? Node::Create(element.name(), parent) : New<Node>(true);
        if (!parent && ToLower(file.path).starts_with("ui/"))
            pending.node->SetLayer(Layer::UI);
    }
    if (!parent) {
        result->prototype = pending.node;
        // The root is named after its file, unless Declare finds a "name" attribute.
        pending.node->SetName(file.name);
    }
    if (!pending.used && !Is(element, "Node"))
        pending.component = BuildComponent(element, *pending.node, false);

    Declare(element, pending.node, pending.used);
    // Queued before its children, which gives Apply the order it relies on.
    pendings.Add(pending);
    // Child nodes go to the used template's slot if it has one. Components still go on the node
    // itself, which BuildChildren takes from the owner.
    BuildChildren(pending, pending.used && pending.used->slot ? pending.used->slot : pending.node);
}

auto TemplateReader::BuildUse(pugi::xml_node element, const Ref<Node>& parent, Ref<Node>& node) -> Ref<Names> {
    const Ref<Template> source = file.Require<Template>(element.attribute("template").value());
    Cloner cloner(true);
    node = cloner.Clone(*source->root(), parent);

    // The used template is shared, so its names are copied, and the ids and the slot are then
    // turned from prototype nodes into their counterparts in this clone.
    const Ref<Names> used = New<Names>(*source->names);
    for (auto& [id, inner] : used->nodesById)
        inner = As<Node>(cloner.Counterpart(inner.get()));
    used->slot = As<Node>(cloner.Counterpart(used->slot.get()));
    // Replaces all names at once, which loses nothing because the root is built first, before any
    // id is declared.
    if (!parent)
        names = *used; // a variant of the used template answers to the same names
    return used;
}

void TemplateReader::BuildChildren(const Pending& owner, const Ref<Node>& slot) {
    for (const pugi::xml_node child : owner.element.children()) {
        members.location = child;
        if (child.type() != pugi::node_element)
            Throw(ErrorKind::Format, "text stands where an element should");

        // A field of the component is not built here; Apply reads it in the second pass, when all
        // ids are known.
        if (owner.component && owner.component->GetClass()->FindField(child.name()))
            continue;
        if (!owner.node) {
            // Fields were skipped above, so this throws for every child that gets here: a
            // component without a node of its own has no room for nodes or further components.
            RequireField(*owner.component->GetClass(), child.name());
        } else if (Is(child, "In")) {
            // Ids in a nested "In" still belong to the used template, not to the "In" around it.
            const Ref<Node> inner = owner.used ? owner.used->nodesById.Get(child.attribute("id").value()) : nullptr;
            if (!inner)
                Throw(ErrorKind::MissingKey,
                      Format("no used template has an id \"{0}\"", child.attribute("id").value()));
            // Passed on as a copy, because the recursion adds to `pendings` and a reference into
            // the list might not survive its growth.
            BuildChildren(Pending(pendings.Add({child, inner, {}, owner.used})), inner);
        } else if (MakesNode(child)) {
            BuildNode(child, slot);
        } else {
            // On a used or inner node the element adjusts a component that is already there and
            // adds one only if there is none. On a plain node it always adds, so two elements of
            // one class make two components.
            const Ref<Component> component = BuildComponent(child, *owner.node, !owner.used.IsNull());
            BuildChildren(Pending(pendings.Add({child, {}, component, {}})), {});
        }
    }
}

Ref<Component> TemplateReader::BuildComponent(pugi::xml_node element, Node& node, bool mayExist) {
    const ClassInfo& table = RequireComponentClass(element.name());
    Ref<Component> component = mayExist ? ComponentOfClass(node, table) : nullptr;
    if (!component) {
        component = As<Component>(table.Create());
        node.Attach(component);
    }
    return component;
}

void TemplateReader::Declare(pugi::xml_node element, const Ref<Node>& node, const Ref<Names>& used) {
    const std::string id = element.attribute("id").value();
    // An id doubles as the node's name if no name is given, but not on the root, which keeps the
    // file's name.
    if (const pugi::xml_attribute name = element.attribute("name"); name || (!id.empty() && node->parent()))
        node->SetName(name ? name.value() : id);
    if (id.empty())
        return;
    if (!names.nodesById.TryAdd(id, node))
        Throw(ErrorKind::DuplicateKey, Format("the id \"{0}\" is taken", id));
    if (!used)
        return;
    // With the id "ok" on the used template, its inner id "caption" is reached as "ok.caption".
    for (const auto& [innerId, inner] : used->nodesById)
        names.nodesById.Set(id + "." + innerId, inner);
    // In the same way "text" for "caption.text" becomes "ok.text" for "ok.caption.text".
    for (const auto& [alias, paths] : used->exposed)
        for (const std::string& path : paths)
            names.exposed.GetOrAdd(id + "." + alias).Add(id + "." + path);
}

void TemplateReader::DeclareInterface(pugi::xml_node root) {
    members.location = root;
    // Without this attribute, a variant keeps the slot of the template it uses.
    if (const pugi::xml_attribute slot = root.attribute("slot")) {
        names.slot = names.nodesById.Get(slot.value());
        if (!names.slot)
            Throw(ErrorKind::MissingKey, Format("there is no id \"{0}\"", slot.value()));
    }
    for (const std::string& entry : Split(root.attribute("expose").value(), ' ', SplitOptions::RemoveEmpty)) {
        const List<std::string> sides = Split(entry, '=');
        if (sides.Count() != 2)
            Throw(ErrorKind::Format, Format("\"{0}\" should read name=id.field", entry));
        // Spelt out here, so that using an exposed name is a single step and cannot go round in circles.
        List<std::string> paths;
        // A path that is itself an exposed name is replaced by its targets: with "ok.text"
        // standing for "ok.caption.text", the entry "title=ok.text" stores "ok.caption.text" under
        // "title". Any other path is kept as it is.
        for (const std::string& path : SplitWords(sides[1]))
            paths.AddRange(names.exposed.Get(path, {path}));
        names.exposed.Set(sides[0], std::move(paths));
    }
}

void TemplateReader::Apply(const Pending& pending) {
    members.location = pending.element;
    List<pugi::xml_attribute> attributes;
    for (const pugi::xml_attribute attribute : pending.element.attributes())
        attributes.Add(attribute);
    attributes.Sort([&](pugi::xml_attribute a, pugi::xml_attribute b) {
        return Rank(a.name(), pending.component) < Rank(b.name(), pending.component);
    });
    for (const pugi::xml_attribute attribute : attributes)
        ApplyAttribute(pending, attribute.name(), attribute.value());

    // Child elements come after all attributes, so for a reference or list given both ways the
    // element has the last word.
    if (pending.component)
        for (const pugi::xml_node child : pending.element.children())
            if (const FieldInfo* field = pending.component->GetClass()->FindField(child.name()))
                members.SetFromElement(*pending.component, *field, child);
}

void TemplateReader::ApplyAttribute(const Pending& pending, const std::string& name, std::string_view text) {
    // The component shares the node of another element, so its attributes can only be its own
    // fields.
    if (!pending.node)
        return members.SetFromText(*pending.component, RequireField(*pending.component->GetClass(), name), text);

    const bool isRoot = pending.node == result->prototype;
    // The build pass has already used these. "template" is skipped only on a Use element and
    // "slot" and "expose" only on the root, so elsewhere they can still be fields.
    if (name == "id" || (name == "template" && Is(pending.element, "Use")) ||
        (isRoot && (name == "slot" || name == "expose")))
        return;
    const FieldInfo* own = pending.component ? pending.component->GetClass()->FindField(name) : nullptr;
    // The component's field beats a node attribute of the same name, except "name", which is the
    // node's. Then come exposed names: "text" on an "In" with the id "ok" is looked up as
    // "ok.text", and if nothing is exposed under that, it is applied to the inner node directly.
    if (own && name != "name")
        members.SetFromText(*pending.component, *own, text);
    else if (NodeAttributeRank(name) >= 0)
        SetNodeAttribute(*pending.node, name, text);
    else if (Is(pending.element, "In") && !Contains(name, "."))
        for (const std::string& path :
             pending.used->exposed.Get(pending.element.attribute("id").value() + ("." + name), {name}))
            ApplyPath(pending, path, text);
    else
        for (const std::string& path : pending.used ? pending.used->exposed.Get(name, {name}) : List<std::string>{name})
            ApplyPath(pending, path, text);
}

/// `path` is "[id.][Class.]field".
void TemplateReader::ApplyPath(const Pending& pending, const std::string& path, std::string_view text) {
    List<std::string> parts = Split(path, '.');
    const std::string field = parts.RemoveLast();
    // A function and not a value, because it is asked again after the class has been taken off
    // `parts`.
    const auto innerNode = [&] { return pending.used ? pending.used->nodesById.Get(Join(".", parts)) : nullptr; };
    // In "ok.caption.Label.text" the last part before the field is a class only if the parts
    // together are no id, so an id wins over a class of the same name.
    const ClassInfo* table = parts.IsEmpty() || innerNode() ? nullptr : FindClass(parts.Last());
    if (table)
        parts.RemoveLast();
    // With no id left, as in "Label.text" or "text", the path means the element's own node.
    const Ref<Node> node = parts.IsEmpty() ? pending.node : innerNode();
    if (!node)
        Throw(ErrorKind::MissingKey, Format("\"{0}\" names no id of a used template", path));

    // A named class must supply the field itself. Without one, the first component that has the
    // field gets it, and only then is the name tried as a node attribute.
    if (const Ref<Component> component = table ? ComponentOfClass(*node, *table) : ComponentWithField(*node, field))
        members.SetFromText(*component, RequireField(*component->GetClass(), field), text);
    else if (!table && NodeAttributeRank(field) >= 0)
        SetNodeAttribute(*node, field, text);
    else
        Throw(ErrorKind::MissingKey, Format("\"{0}\" has no field \"{1}\"", node->name(), path));
}

} // namespace game
