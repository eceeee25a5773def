#pragma once

#include "engine/templates/MemberReader.h"
#include "engine/templates/Template.h"

namespace game {

/// Builds a template's prototype from its XML. Nodes and components are all made first and given their values
/// afterwards, so that a reference may point forward.
class TemplateReader {
public:
    explicit TemplateReader(const AssetFile& file);

    /// Null for a document that is neither a template nor a data asset.
    Ref<Asset> Read();

private:
    using Names = Template::Names;

    /// An element whose attributes are still to be applied.
    struct Pending {
        pugi::xml_node element;
        Ref<Node> node;           // null for a component on its parent's node
        Ref<Component> component; // null for <Node>, <Use> and <In>
        Ref<Names> used;          // of the template that a <Use> or <In> changes
    };

    Ref<Asset> ReadDocument(pugi::xml_node root);
    void BuildNode(pugi::xml_node element, const Ref<Node>& parent);
    Ref<Names> BuildUse(pugi::xml_node element, const Ref<Node>& parent, Ref<Node>& node);
    void BuildChildren(const Pending& owner, const Ref<Node>& slot);
    Ref<Component> BuildComponent(pugi::xml_node element, Node& node, bool mayExist);
    void Declare(pugi::xml_node element, const Ref<Node>& node, const Ref<Names>& used);
    void DeclareInterface(pugi::xml_node root);

    void Apply(const Pending& pending);
    void ApplyAttribute(const Pending& pending, const std::string& name, std::string_view text);
    void ApplyPath(const Pending& pending, const std::string& path, std::string_view text);

    const AssetFile& file;
    const Ref<Template> result;
    Names& names;
    MemberReader members;
    List<Pending> pendings;
};

} // namespace game
