/*
 * Measures two costs of the scene engine on a headless backend: building a widget tree from a
 * parsed template, and running a frame over ten thousand nodes. The first benchmark times the
 * instantiation alone, the second whole frames, for which it also reports allocations per
 * iteration. Both declare the backend before the engine that refers to it, so the engine is
 * destroyed first.
 */
#include "bench/Allocations.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Template.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// About as many members as a picture or a text has.
struct BenchWidget : Component {
    static void Describe(Class<BenchWidget>& c) {
        c.Base<Component>();
        // Text and colour go through their getter and setter, while the members registered as
        // fields are reached directly.
        c.Property<&BenchWidget::text, &BenchWidget::SetText>();
        c.Property<&BenchWidget::color, &BenchWidget::SetColor>();
        c.Field<&BenchWidget::size>();
        c.Field<&BenchWidget::hittable>();
        c.Field<&BenchWidget::spacing>();
        c.Field<&BenchWidget::partner>();
        c.Field<&BenchWidget::onTap>();
        c.Method<&BenchWidget::Tap>();
    }
    const std::string& text() const { return ownText; }
    void SetText(std::string text) { ownText = std::move(text); }
    Color color() const { return ownColor; }
    void SetColor(Color color) { ownColor = color; }
    void Tap() { ++size; }

    std::string ownText;
    Color ownColor;
    int size = 0;
    bool hittable = false;
    Vector2 spacing;
    Ref<BenchWidget> partner;
    Event<> onTap;
};

// The position follows the frame number, so the node gets a new one in each frame and its children
// have a moved parent.
struct Spinner : Component {
    void OnUpdate() override { node()->SetLocalPosition({static_cast<float>(GameTime::frame()), 0, 0}); }
};

/// A root and 199 nodes with a widget each, in rows of ten; each row has a reference and a wired event.
std::string WindowXml() {
    std::string xml = "<Node size='1280 720'>";
    for (int row = 0; row < 20; ++row) {
        const std::string id = "icon" + std::to_string(row);
        // The reference points forward: the id it names belongs to the first child, which is
        // written after it.
        xml += "<BenchWidget rect='0 0 600 60' onTap='Tap' partner='#" + id + "'>";
        xml += "<BenchWidget anchors='left' id='" + id + "'/>";
        // The comparison counts as 1 for the first row, which thus gets seven cells instead of
        // eight: 9 + 19 * 10 = 199 widgets below the root.
        for (int cell = row == 0; cell < 8; ++cell)
            xml += "<BenchWidget inset='4' text='Reward' color='#fc0'/>";
        xml += "</BenchWidget>";
    }
    return xml + "</Node>";
}

void Instantiate(benchmark::State& state) {
    HeadlessBackend backend;
    Engine engine(backend);
    RegisterClasses<BenchWidget>();
    const Ref<Template> window = Template::Parse(WindowXml());
    for (auto _ : state) {
        const Ref<Node> instance = window->Instantiate();
        // Destroying the tree and the frame after it stay out of the measured time, and no
        // instance is left to burden the next iteration.
        state.PauseTiming();
        instance->DestroyNow();
        engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate)->Name("Scene/Instantiate")->Unit(benchmark::kMicrosecond);

void Idle(benchmark::State& state) {
    HeadlessBackend backend;
    Engine engine(backend);
    for (int group = 0; group < 100; ++group) {
        const Ref<Node> parent = Node::Create();
        parent->Add<Spinner>();
        // Starts at 1 because the parent is the group's hundredth node: 100 groups of 1 + 99 make
        // 10,000 nodes.
        for (int child = 1; child < 100; ++child)
            Node::Create("", parent)->Add<BenchWidget>();
    }
    const auto frame = [&] {
        backend.WaitForNextFrame();
        engine.RunFrame();
    };
    // Two frames run before the count starts, so that what the first frames allocate is not
    // charged to the idle ones.
    frame();
    frame();

    const int64_t before = AllocationCount();
    for (auto _ : state)
        frame();
    const int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Idle)->Name("Scene/Idle")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
