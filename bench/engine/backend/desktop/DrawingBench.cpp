/*
 * Times one frame of the engine together with its drawing, on a canvas filled by a hundred list
 * cells. The scene is written as template text and instantiated once, and a first frame is run and
 * drawn before the timing begins.
 */
#include "base/File.h"
#include "base/Format.h"
#include "bench/RasterThreads.h"
#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Template.h"
#include "tests/paths/Paths.h"

#include <algorithm>

#include <benchmark/benchmark.h>

namespace game {
namespace {

/// A hundred list cells, each with a frame, an icon and a label, over the backdrop.
std::string FullScreen() {
    // The folder must hold at least one file, as the cells pick their icon modulo the count.
    const List<std::string> icons = Directory::Files(ContentDir() + "/UI/Skin/Icons");
    std::string cells;
    for (int i = 0; i < 100; ++i)
        cells += Format(R"(<Image rect='0 0 0 0' sprite='UI/Skin/Art/Cell'>
                             <Image anchors='left' rect='4 0 58 58' sprite='UI/Skin/Art/Frame{0}'/>
                             <Image anchors='left' rect='13 0 40 40' sprite='UI/Skin/Icons/{1}'/>
                             <Label inset='50 0 4 0' size='18' align='Right' text='x{2}'/>
                           </Image>)",
                        i % 7, Path::Stem(icons[i % icons.Count()]), i * 37);
    // Cell and spacing add up to 128 by 72, so ten columns and ten rows fill 1280x720 and all
    // hundred cells are in view.
    return "<Node><Canvas/><Image anchors='fill' sprite='UI/Skin/Art/Backdrop'/><GridLayout anchors='fill' "
           "cellSize='124 68' spacing='4 "
           "4'>" +
           cells + "</GridLayout></Node>";
}

// Target: 300 pictures and 100 labels in at most 30 draw calls and 16.6 ms, at 1280x720 on the software renderer.
void CanvasDraw(benchmark::State& state) {
    HeadlessBackend backend;
    Engine engine(backend);
    RegisterEngine();
    // Added before the template is instantiated, since its sprite paths are relative to this
    // folder.
    Assets::Get().AddFolder(ContentDir());
    Template::Parse(FullScreen())->Instantiate();
    OffscreenDrawer drawer;
    engine.RunFrame();
    int calls = drawer.Draw();

    const bench::DrawingThreads drawing;
    int64_t frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        calls = drawer.Draw();
        ++frames;
    }
    state.counters["drawCalls"] = calls;
    drawing.Report(state, frames);
}
// Judged by wall time, as the main thread's processor time would miss what other threads draw.
BENCHMARK(CanvasDraw)->Name("Canvas/Draw")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace game
