// Whatever the bytes, a model file loads or is refused with an Error, and what loads can be drawn. A file that starts
// as a binary model does is read as one, anything else as a text model.

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "fuzz/HeadlessEngine.h"

using namespace game;

namespace {

void Draw(const Node& model) {
    for (const Ref<MeshRenderer>& renderer : model.GetAllBelow<MeshRenderer>()) {
        Geometry geometry;
        renderer->Build(geometry, {});
    }
    for (const Ref<SkinnedMeshRenderer>& renderer : model.GetAllBelow<SkinnedMeshRenderer>()) {
        Geometry geometry;
        renderer->Build(geometry, {});
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The shaders that a model's materials may name.
    fuzzing::StartHeadlessEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const console::Listener silence([](Severity, std::string_view) {});
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = bytes.starts_with("glTF") ? "Fuzz.glb" : "Fuzz.gltf";
    Assets::Get().AddFile(file, bytes);
    if (const Ref<Template> model = Assets::Get().Load<Template>("Fuzz")) {
        const Ref<Node> tree = model->Instantiate();
        Draw(*tree);
        tree->DestroyNow();
    }
    Assets::Get().Unload(Assets::Get().Load<Template>("Fuzz"));
    return 0;
}
