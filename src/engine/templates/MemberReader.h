#pragma once

#include "base/Dict.h"
#include "engine/scene/Node.h"

#include <pugixml.hpp>

namespace game {

struct AssetFile;

/// Sets described members from XML: the fields of components, of the records inside them and of data assets.
class MemberReader {
public:
    /// `nodesById` is what "#id" refers to.
    MemberReader(const AssetFile& file, const Dict<std::string, Ref<Node>>& nodesById)
        : file(file), nodesById(nodesById) {}

    /// A new object of the class that the element names, with all its members.
    Ref<Object> ReadObject(pugi::xml_node element, const ClassInfo& table);
    void SetFromText(Component& component, const FieldInfo& field, std::string_view text);
    void SetFromElement(Component& component, const FieldInfo& field, pugi::xml_node element);
    /// Wires each reference that is still null to the node, at or below the component, whose id is the field's name.
    void WireNamesakes(Component& component);

    /// Puts "file:line: " before the text of a failure.
    [[noreturn]] void ThrowLocated(std::string_view message, ptrdiff_t offset = -1) const;

    /// The element being read, for ThrowLocated.
    pugi::xml_node location;

private:
    void ReadMembers(pugi::xml_node element, const ClassInfo& table, void* instance);
    void ReadElement(pugi::xml_node element, const TypeInfo& type, void* value);
    void ReadText(std::string_view text, const TypeInfo& type, void* value);
    void ReadListText(std::string_view text, const TypeInfo& type, void* list);
    void ReadStructText(std::string_view text, const ClassInfo& table, void* instance);
    Ref<Object> Resolve(std::string_view text, const TypeInfo& type) const;
    Ref<Node> FindNode(std::string_view reference) const;

    // In EventWiring.cpp
    struct Receiver {
        Object* object = nullptr;
        std::vector<const MethodInfo*> overloads;
    };
    void Wire(std::string_view call, const TypeInfo& eventType, void* event);
    Receiver FindReceiver(std::string_view name) const;
    std::optional<Value> ReadConstant(std::string_view text, const TypeInfo& type);

    const AssetFile& file;
    const Dict<std::string, Ref<Node>>& nodesById;
    Component* holder = nullptr; // whose members are being read; null in a data asset
};

/// The field of that name, or a failure that names class and field.
const FieldInfo& RequireField(const ClassInfo& table, std::string_view name);

} // namespace game
