#pragma once

#include "base/Dict.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace game {

struct AssetFile;

/// A tree of nodes read from XML (docs/engine.md has the format), ready to be instantiated any number of times.
class Template final : public Asset {
public:
    static void Describe(Class<Template>& c);

    /// Reads a template that is in no file. Throws if it is wrong.
    static Ref<Template> Parse(std::string_view xml);
    /// A template of a copy of `tree`, as a model loader builds it, whose named nodes serve as ids: the first of a
    /// name, depth first.
    static Ref<Template> FromTree(const Node& tree);

    ~Template() override;

    /// The same as cloning `root()`.
    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const { return prototype->Clone(parent); }
    /// The prototype, which is destroyed with the template. Look, but do not change it.
    const Ref<Node>& root() const { return prototype; }
    Ref<Object> OtherForm() override { return prototype; }

private:
    friend class TemplateReader;

    /// What a template that uses this one can reach.
    struct Names : Object {
        Dict<std::string, Ref<Node>> nodesById;
        Dict<std::string, List<std::string>> exposed; // "text" -> "caption.text"
        Ref<Node> slot;                               // takes the children of a <Use>
    };

    Ref<Node> prototype;
    Ref<Names> names = New<Names>();
};

/// The loader of ".xml" files; null for one that is neither a template nor a data asset.
Ref<Asset> LoadXmlAsset(const AssetFile& file);

} // namespace game
