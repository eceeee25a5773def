/*
 * Times a drawn battle frame and counts the memory blocks it takes. A Field builds the engine, the
 * tables and a running fight once; its Frame then steps the battle objects, runs the engine and
 * draws. BattleFrame warms a Field up, times the loop while numbers rise, then lets them land and
 * counts a further stretch of frames outside the timing. BattleFrameKept runs the same function
 * with kept pictures off and on. The allocation counts cover the whole process, so they are read
 * as differences around the frames in question.
 */
#include "battle/stage/StageClasses.h"
#include "battle/stage/effects/BulletObj.h"
#include "battle/stage/effects/ConnectEffect.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/FightConst.h"
#include "battle/stage/fighters/RoleManager.h"
#include "battle/stage/overlay/HurtManager.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "bench/Allocations.h"
#include "bench/RasterThreads.h"
#include "bench/battle/KeptKinds.h"
#include "engine/Setup.h"
#include "engine/assets/Assets.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Device.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Template.h"
#include "framework/DozivApp.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/action/BulletFlyData.h"
#include "resources/FileSystemImp.h"
#include "resources/Resources.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/GameConfig.h"
#include "resources/sets/ResourceMgr.h"
#include "tables/TableMgrClient.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tests/battle/stage/FakeField.h"
#include "tests/paths/Paths.h"
#include "ui/Registration.h"

#include <benchmark/benchmark.h>

namespace game::stage {
namespace {

// Battle objects advance by this fixed step however long the frame really took, so a slow machine
// plays the same fight as a fast one.
constexpr float Step = 1.0f / 60;
// Picked by i % 10, so with 18 fighters the first eight models appear twice and the last two once.
// The order is tied to the row ids chosen for modelItem below.
const char* const Models[] = {"Brann",    "Isolt",     "Wren",       "Odo",       "Sable",
                              "MossWolf", "ThornCrow", "CairnGuard", "CairnWisp", "TheOldBoar"};

/// 18 fighters in two camps of nine, each on a looping action with an effect of its own, bullets and beams between
/// them and numbers rising over them, drawn by the desktop back end.
class Field {
public:
    Field() {
        backend.size = {1280, 720};
        RegisterEngine();
        RegisterResources();
        RegisterUI();
        RegisterStageClasses();
        battle::FightConst::InitData();
        Assets::Get().AddFolder(ContentDir());
        Device::Current().contentFolder = ContentDir();
        New<GameConfig>();
        New<FileSystemImp>();
        New<_ResourceMgr>();
        New<ResourceMgr>();
        // The tables have to be loaded before the fighters are made, since their model rows are
        // looked up there.
        const auto tables = New<TableMgrClient>();
        tables->SetLanguage("en");
        tables->CollectClientTables();
        tables->LoadTables();

        const Ref<Node> eye = Node::Create("BattleCamera");
        eye->SetPosition({0, 6.5f, -11});
        eye->SetLocalAngles({28, 0, 0});
        const Ref<Camera> camera = eye->Add<Camera>();
        camera->fieldOfView = 34;
        camera->isMain = true;
        // The two cameras split the layers between them: this one leaves out the UI layer, and the
        // other draws nothing else. The second clears depth alone, which keeps the colours already
        // drawn beneath it.
        camera->cullingMask = AllLayers & ~MaskOf(Layer::UI);
        camera->background = Color::Parse("#7fb3d5").value();
        const Ref<Camera> ui = Node::Create("UICamera")->Add<Camera>();
        ui->orthographic = true;
        ui->clearMode = ClearMode::Depth;
        ui->SetDepth(1);
        ui->cullingMask = MaskOf(Layer::UI);
        const Ref<Node> overlay = Template::Parse("<Node layer='UI'><Canvas/><Node id='tags' anchors='fill'/>"
                                                  "<PlaceFightUI tagLayer='#tags'/></Node>")
                                      ->Instantiate();
        overlay->Get<Canvas>()->SetCamera(ui);

        effects = New<EffectManager>();
        effects->InitData();
        roles = New<RoleManager>();
        numbers = New<HurtManager>();
        for (int i = 0; i < 18; ++i) {
            const int camp = i < 9 ? 1 : 2;
            const int slot = i % 9;
            // Integer division gives the column and the remainder the row. Slot 5 of camp 1 is in
            // column 1 and row 2, so it stands at x = -(2 + 2.2) = -4.2 and z = 4.4 - 2.2 = 2.2;
            // camp 2 mirrors x.
            const Vector3 at{(camp == 1 ? -1.0f : 1.0f) * (2.0f + static_cast<float>(slot / 3) * 2.2f), 0,
                             static_cast<float>(slot % 3) * 2.2f - 2.2f};
            const Ref<Role> role =
                roles->PopPlayer(Models[i % 10], at, Quaternion::Identity, battle::FightConst::LoadAniList());
            role->id = i + 1;
            role->camp = camp;
            // Follows the order of Models: the first five take rows 1001 to 1005, the other five
            // 2001 to 2005. Fighter 17 has 17 % 10 = 7 and 17 % 5 = 2, so it takes row 2003 beside
            // the model at index 7.
            role->modelItem = TableMgr::singleton()->_Model->GetItemByID(i % 10 < 5 ? 1001 + i % 10 : 2001 + i % 5);
            role->SetMoveDirection(camp == 1 ? Vector3::Right : Vector3::Left);
            // Ids run from 1 to 9 in the first camp and from 10 to 18 in the second. Bullets and
            // beams name their two ends by these ids, so a change in numbering must reach them
            // too.
            field->roles.Set(role->id, role);
            fighters.Add(role);
        }
        engine.RunFrame(); // the models arrive
        for (int i = 0; i < fighters.Count(); ++i) {
            fighters[i]->SetAction(i % 3 == 0 ? "run" : i % 3 == 1 ? "stand" : "wining", true);
            // Eleven effect ids, 1020 to 1030, go round the 18 fighters, so the first seven are
            // used twice.
            effects->CreatEffect(1020 + i % 11, fighters[i]->node(), fighters[i]);
        }
        for (int i = 0; i < 6; ++i)
            Launch(i);
        for (int i = 0; i < 2; ++i) {
            const Ref<ConnectEffect> beam = effects->CreateConnect(4);
            const Ref<battle::BulletActionData> action = New<battle::BulletActionData>();
            action->m_FlyData = New<battle::BulletFlyStatic>();
            action->m_DoNum = 1000000;
            action->m_Time = 1e9f;
            beam->SetData(action, 1 + i, 10 + i, nullptr);
            beams.Add(beam);
        }
    }
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count, and each call builds a new Field, so the shared state has to go with the old one.
    // This body runs while the engine and the drawer still exist, as members are destroyed after
    // it.
    ~Field() {
        field->fieldRoot->DestroyNow();
        effects->ClearSingleton();
        roles->ClearSingleton();
        numbers->ClearSingleton();
        Role::ClearShared();
        app->BlockingMainThreadWaitTask(app->Destroy());
    }

    /// A slow bullet from a hero to a monster, which takes longer to arrive than any run of the benchmark.
    void Launch(int i) {
        const auto flight = New<battle::BulletFlyFromCaster>();
        flight->m_Speed = 0.05f;
        const Ref<battle::BulletActionData> action = New<battle::BulletActionData>();
        action->m_EffectID = 3;
        action->m_FlyData = flight;
        action->m_Time = -1;
        const Ref<BulletObj> bullet = Node::Create("bullet", effects->effectRoot)->Add<BulletObj>();
        bullet->id = 100 + i;
        bullet->SetData(action, 1 + i, 10 + i);
        // The index is also the bullet's place in the list, so new indices must come in order from
        // 0, as the constructor's loop gives them.
        if (bullets.Count() <= i)
            bullets.Add(bullet);
        else
            bullets[i] = bullet;
    }

    /// Every third frame a new number rises, so about twenty are in the air.
    void Frame(bool quiet) {
        // A quiet frame stops at the first test and leaves the counter alone. At frames = 3,
        // fighter 3 shows 103 with the attack picture; at 6, fighter 6 shows 106 with the other.
        // The value stays between 100 and 999, so it has three digits however long the run.
        if (!quiet && ++frames % 3 == 0)
            numbers->ShowHurtNum(fighters[frames % 18], frames % 2 ? HurtManager::ATTACK_URL2 : HurtManager::ADDHP_URL1,
                                 100 + frames % 900);
        for (const Ref<Role>& role : fighters)
            role->Excute(Step);
        for (const Ref<BulletObj>& bullet : bullets)
            bullet->Excute(Step);
        for (const Ref<ConnectEffect>& beam : beams)
            beam->Excute(Step);
        numbers->Excute(Step);
        backend.WaitForNextFrame();
        engine.RunFrame();
        // Overwritten at each draw, so it holds the last frame's count and not a sum.
        calls = drawer.Draw();
    }

    // Members are built in this order and destroyed in reverse. The engine keeps its place after
    // the back end, which it is constructed with.
    HeadlessBackend backend;
    Engine engine{backend};
    Ref<DozivApp> app = New<DozivApp>();
    OffscreenDrawer drawer;
    Ref<FakeField> field = New<FakeField>();
    Ref<EffectManager> effects;
    Ref<RoleManager> roles;
    Ref<HurtManager> numbers;
    List<Ref<Role>> fighters;
    List<Ref<BulletObj>> bullets;
    List<Ref<ConnectEffect>> beams;
    int frames = 0;
    int calls = 0;
};

// Bar: under 16.7 ms a frame at 1280x720, and no allocation in a frame that starts no number, effect or bullet.
void BattleFrame(benchmark::State& state) {
    Field field;
    // Warm-up outside the timing: 120 frames start 40 numbers, so the loop opens with the air
    // already filled and first-use costs mostly paid.
    for (int i = 0; i < 120; ++i)
        field.Frame(false);
    const bench::DrawingThreads drawing;
    const std::int64_t start = AllocationCount(), gameStart = GameAllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        field.Frame(false);
        ++frames;
    }
    // Read before any counter is reported, because reporting takes memory itself: it opens files
    // and builds strings.
    const std::int64_t allocations = AllocationCount() - start, gameAllocations = GameAllocationCount() - gameStart;
    state.counters["drawCalls"] = field.calls;
    // The raster and render threads' processor time a frame, beside the main thread's in the CPU column.
    drawing.Report(state, frames);
    // The game's own allocations, and beside them all that the process took, the GL driver's included.
    state.counters["allocsPerFrame"] = static_cast<double>(gameAllocations) / std::max<int64_t>(frames, 1);
    // The divisor is kept at 1 or more, so a run that measured no frame gives 0 instead of
    // dividing by zero.
    state.counters["allocsPerFrameAll"] = static_cast<double>(allocations) / std::max<int64_t>(frames, 1);
    // Once every number has landed, frames that start nothing.
    for (int i = 0; i < 90; ++i)
        field.Frame(true);
    std::int64_t quiet = 0, gameQuiet = 0;
    {
        // Made before the first reading and destroyed after the last, so that neither its own
        // setup nor its printing is counted. That is why the two results are declared outside the
        // block.
        const BlockStacks stray("Battle/Frame's quiet frames");
        // Holds the starting count first and the difference after the loop.
        quiet = AllocationCount();
        gameQuiet = GameAllocationCount();
        for (int i = 0; i < 60; ++i)
            field.Frame(true);
        quiet = AllocationCount() - quiet;
        gameQuiet = GameAllocationCount() - gameQuiet;
    }
    // Divided by the 60 frames of the loop above, so change both together. 30 stray blocks would
    // show as 0.5.
    state.counters["allocsQuietFrame"] = static_cast<double>(gameQuiet) / 60;
    state.counters["allocsQuietFrameAll"] = static_cast<double>(quiet) / 60;
}
// Measured by the wall clock, since the raster and render threads do part of the frame and the
// main thread's processor time leaves them out.
BENCHMARK(BattleFrame)->Name("Battle/Frame")->Unit(benchmark::kMillisecond)->UseRealTime();

// The kinds are set before BattleFrame builds its Field and put back once that is gone, so the
// warm-up too runs under the chosen setting.
void BattleFrameKept(benchmark::State& state) {
    bench::WithKeptKinds(state, BattleFrame);
}
// The arguments must stay in this order, as WithKeptKinds reads the first as backdrops and the
// second as layers. The two runs have both kinds off, then both on.
BENCHMARK(BattleFrameKept)
    ->Name("Battle/Frame/Kept")
    ->ArgNames({"backdrops", "layers"})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace game::stage
