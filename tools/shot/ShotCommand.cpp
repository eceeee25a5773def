/*
 * Loads one template into a headless engine and saves what it looks like as a PNG. The template is
 * instantiated under an inactive node, stripped there of the components that do not affect the
 * picture, and only then moved to where it can wake up. It is drawn through its own camera if it
 * has one and otherwise through a new camera on a canvas. After a fixed number of frames the
 * screen is captured.
 */
#include "app/Game.h"
#include "app/Options.h"
#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Template.h"
#include "tools/Command.h"

namespace game::tool {

namespace {

constexpr int FramesToSettle = 45;

/// The rest is the game's logic, which cannot run without the game.
bool ShapesThePicture(const Ref<Component>& part) {
    return Is<CanvasComponent>(part) || Is<MeshModifier>(part) || Is<Control>(part) || Is<ToggleGroup>(part) ||
           Is<ScrollView>(part) || Is<Renderer>(part) || Is<Camera>(part);
}

// For a template without a camera. Setting the parent also takes the node off the inactive
// workbench, so the game's components must be gone by now.
void PutOnCanvas(const Ref<Node>& node) {
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->orthographic = true;
    camera->background = Color::FromBytes(0x22, 0x28, 0x3c);
    // A template that is itself a canvas becomes a root; any other needs a canvas above it.
    if (!node->Get<Canvas>()) {
        node->SetParent(Node::Create("Canvas"));
        node->parent()->Add<Canvas>();
    } else {
        node->SetParent(nullptr);
    }
    Canvas::RootOf(*node)->SetCamera(camera);
}

int Shoot(const std::string& path, const std::string& file, const std::string& content, const std::string& size) {
    int width = 0;
    int height = 0;
    ParseScreenSize(size, width, height);
    HeadlessBackend backend;
    backend.size = Vector2(width, height);
    Engine engine(backend);
    RegisterEngine();
    RegisterGame();
    Assets::Get().AddFolder(content);
    const Ref<Template> source = Assets::Get().Load<Template>(path);
    if (!source)
        throw Error("there is no usable template \"" + path + "\" in " + content);

    // Under an inactive node no component wakes up.
    const Ref<Node> workbench = Node::Create("Workbench");
    workbench->SetActive(false);
    const Ref<Node> node = source->Instantiate(workbench);
    // Removal is immediate, because a component still present when the node leaves the workbench
    // would wake up.
    for (const Ref<Component>& part : node->GetAllBelow<Component>(Search::All))
        if (!ShapesThePicture(part))
            part->DestroyComponentNow();
    // Shows a template that was saved inactive. Nothing wakes yet, as the workbench above it is
    // still inactive.
    node->SetActive(true);
    if (node->GetBelow<Camera>(Search::All))
        node->SetParent(nullptr);
    else
        PutOnCanvas(node);

    for (int frame = 0; frame < FramesToSettle; ++frame) {
        backend.WaitForNextFrame();
        engine.RunFrame();
    }
    SavePng(OffscreenDrawer().Capture(), file);
    return 0;
}

} // namespace

void DefineShotCommand(Command& command) {
    command.Name("shot", "Draw a template as it is written, without the game's logic, into a PNG file");
    auto& path = command.Argument("template", "Its path in the content, such as UI/Skin/Gallery");
    auto& file = command.Argument("file", "The picture to write");
    auto& content = command.Option("--content", "The content folder", "content");
    auto& size = command.Option("--size", "The screen's size", "1280x720");
    command.Run([&] { return Shoot(path, file, content, size); });
}

} // namespace game::tool
