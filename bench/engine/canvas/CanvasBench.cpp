/*
 * Measures what a frame costs when nothing on a large canvas really changes. The window holds 500
 * cells, and a widget in some of them writes its label's unchanged values again each frame.
 * Besides the time, the benchmark reports the allocations and the draw list's version changes over
 * the whole loop.
 */
#include "bench/Allocations.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

constexpr int Cells = 500;
constexpr int RestlessCells = 50;

/// A widget that writes the same values every frame.
class Restless : public Component {
public:
    // Three writes a frame for each such widget, 150 over the 50 cells, none of which differs from
    // the values already set after the first frame.
    void OnUpdate() override {
        label->SetText(text);
        label->SetColor(Color::White);
        label->node()->SetSize({60, 20});
    }

    // Must be set before the first frame, as OnUpdate uses it unchecked.
    Ref<Label> label;
    std::string text = "Level 12";
};

/// A scrolling grid of 500 buttons of four nodes each.
Ref<Canvas> OpenWindow() {
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    camera->orthographic = true;
    const Ref<Canvas> canvas = Node::Create("Window")->Add<Canvas>();
    canvas->SetCamera(camera);

    const Ref<Node> grid = Node::Create("Grid", canvas->node());
    grid->SetSize({1200, 4200});
    grid->Add<GridLayout>();
    canvas->node()->Add<ScrollView>()->content = grid;
    for (int i = 0; i < Cells; ++i) {
        const Ref<Node> cell = Node::Create("Cell", grid);
        cell->Add<Image>();
        cell->Add<Button>();
        for (const char* name : {"Frame", "Icon"})
            Node::Create(name, cell)->Add<Image>()->node()->FillParent();
        const Ref<Label> label = Node::Create("Text", cell)->Add<Label>();
        label->SetText(std::to_string(i));
        // The first 50 cells get the widget, which replaces their number with its own text on its
        // first update.
        if (i < RestlessCells)
            cell->Add<Restless>()->label = label;
    }
    return canvas;
}

void Idle(benchmark::State& state) {
    HeadlessBackend backend;
    Engine engine(backend);
    const Ref<Canvas> canvas = OpenWindow();
    const auto runFrame = [&] {
        backend.WaitForNextFrame();
        engine.RunFrame();
        return canvas->drawList().version;
    };
    // The first frame builds the window and applies the widgets' first writes. The version is
    // taken after the second, so that this work is not counted as rebuilds.
    runFrame();
    const uint64_t version = runFrame();

    const int64_t allocationsBefore = AllocationCount();
    for (auto _ : state)
        runFrame();
    // Read before the counters are filled in, because adding them allocates too. Both counters are
    // totals over all iterations, not values per frame.
    const int64_t allocations = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["rebuilds"] = static_cast<double>(canvas->drawList().version - version);
}
BENCHMARK(Idle)->Name("Canvas/Idle")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
