/*
 * Makes templates from XML text or from a copy of a node tree, and destroys the prototype together
 * with its template.
 */
#include "engine/templates/Template.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/Cloner.h"
#include "engine/templates/TemplateReader.h"

namespace game {

void Template::Describe(Class<Template>& c) {
    c.Base<Asset>();
}

Ref<Template> Template::Parse(std::string_view xml) {
    // The result is null for an unknown root and a different asset for a data asset's root; the
    // cast turns both into null, so one test covers them.
    Ref<Template> parsed = As<Template>(LoadXmlAsset({"template", "template", ToBytes(xml), nullptr}));
    if (!parsed)
        Throw(ErrorKind::Format, "the root of a template is <Node> or <Use>");
    return parsed;
}

Ref<Template> Template::FromTree(const Node& tree) {
    const Ref<Template> result = New<Template>();
    result->prototype = Cloner(true).Clone(tree, nullptr);
    const auto name = [&](const auto& self, const Ref<Node>& node) -> void {
        if (!node->name().empty() && !result->names->nodesById.ContainsKey(node->name()))
            result->names->nodesById.Add(node->name(), node);
        for (const Ref<Node>& child : node->children())
            self(self, child);
    };
    name(name, result->prototype);
    return result;
}

Template::~Template() {
    // There is no prototype if reading failed early or if the XML held a data asset.
    if (prototype)
        prototype->DestroyNow();
}

Ref<Asset> LoadXmlAsset(const AssetFile& file) {
    ClassOf<Node>(); // events may call its methods
    return TemplateReader(file).Read();
}

} // namespace game
