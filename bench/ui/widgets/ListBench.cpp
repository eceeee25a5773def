/*
 * Times whole frames of a looping list on a headless engine while its content is moved. Scroll
 * builds the cell, the canvas and the list by hand, gives the list its numbers, and then sets the
 * content's position before each engine frame; Row turns the number it receives into the text of
 * the Label below it. The children are counted after SetData and again at the end, so the counter
 * shows only cells made while scrolling.
 */
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "ui/widgets/lists/ALoopList.h"

#include <benchmark/benchmark.h>

namespace game {

namespace {

class Row final : public Component, public ILoopItem {
public:
    void SetData(const Value& data, int) override {
        node()->GetBelow<Label>()->SetText(std::to_string(data.Get<int>()));
    }
};

/// Each step is a whole frame in which one line is recycled, swinging over the last hundred entries.
void Scroll(benchmark::State& state) {
    constexpr int Span = 90;
    constexpr float Pitch = 60;
    const int entries = static_cast<int>(state.range(0));
    HeadlessBackend backend;
    Engine engine(backend);

    const Ref<Node> cell = Node::Create("Cell");
    cell->SetActive(false);
    cell->Add<Image>();
    cell->Add<Row>();
    Node::Create("Text", cell)->Add<Label>();

    const Ref<Canvas> canvas = Node::Create("Window")->Add<Canvas>();
    const Ref<ALoopList> list = Node::Create("Content", canvas->node())->Add<ALoopList>();
    list->node()->SetPivot({0, 1});
    list->m_Cell = cell;
    list->m_CellSize = {400, Pitch};
    list->m_Page = {8, 1};
    List<int> data;
    for (int i = 0; i < entries; ++i)
        data.Add(1'000'000 + i);
    list->SetData(data);
    const int cells = list->node()->childCount();

    int step = 0;
    for (auto _ : state) {
        // The offset runs from 89 down to 0 and then up to 90, one line a step, so with 100
        // entries the line starts at 89 and stays within 0 to 90. Fewer than 100 entries would
        // make it negative.
        const int line = entries - 100 + std::abs(++step % (2 * Span) - Span);
        list->node()->SetAnchoredPosition({0, (line + 0.5f) * Pitch});
        backend.WaitForNextFrame();
        engine.RunFrame();
        benchmark::DoNotOptimize(canvas->drawList());
    }
    state.counters["instantiated"] = list->node()->childCount() - cells;
}
BENCHMARK(Scroll)->Name("List/Scroll")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace game
