#include "engine/templates/Template.h"

#include "engine/assets/AssetStore.h"
#include "engine/templates/TemplateReader.h"

namespace game {

void Template::Describe(Class<Template>& c) {
    c.Base<Asset>();
}

Ref<Template> Template::Parse(std::string_view xml) {
    Ref<Template> parsed = As<Template>(LoadXmlAsset({"template", "template", ToBytes(xml), nullptr}));
    if (!parsed)
        Throw(ErrorKind::Format, "the root of a template is <Node> or <Use>");
    return parsed;
}

Template::~Template() {
    if (prototype)
        prototype->DestroyNow();
}

Ref<Asset> LoadXmlAsset(const AssetFile& file) {
    ClassOf<Node>(); // events may call its methods
    return TemplateReader(file).Read();
}

} // namespace game
