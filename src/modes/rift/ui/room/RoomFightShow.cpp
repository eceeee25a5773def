/*
 * Prepares what the idle show needs and hands it over. ChooseLayout and PickHeroes write the
 * stands and hero cards into the room window's fields, and Tell passes those fields to the running
 * show through SKLXClientBridgeDelegate::InitData, so both should have run before StartNextFrame
 * gets that far. StartNextFrame decides between Load, which ends in Tell, and Tell alone. The only
 * state kept here is the loading flag.
 */
#include "modes/rift/ui/room/RoomFightShow.h"

#include "battle/replay/api/ClientBridgeDelegate.h"
#include "battle/replay/api/IBattleField.h"
#include "engine/scene/Camera.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/idle/SKLXFightManager.h"
#include "modes/rift/ui/SeatWidgets.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"

namespace game::rift {
namespace {

constexpr const char* FightPath = "Prefabs/Battles/ShiKongLieXiFight";

} // namespace

void RoomFightShow::ChooseLayout() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui || !ui->fractureCfg)
        return;
    const std::string& layout = ui->fractureCfg->pos_name;
    // The big layout is the default, and the named ones replace both stands and tiles, which must
    // change together.
    const List<Ref<Node>>* tiles = &ui->bigDiKuais;
    ui->HeroPosTemp = ui->bigPos;
    if (layout == "sample") {
        ui->HeroPosTemp = ui->samplePos;
        tiles = &ui->sampleDiKuais;
    } else if (layout == "small") {
        ui->HeroPosTemp = ui->smallPos;
        tiles = &ui->smallDiKuais;
    } else if (layout == "middle") {
        ui->HeroPosTemp = ui->middlePos;
        tiles = &ui->middleDiKuais;
    }
    // Goes over all the tiles and not just the chosen ones, so that those of another layout are
    // switched off.
    for (const Ref<Node>& tile : ui->allDiKuais)
        SetActive(tile, tiles->Contains(tile));
}

void RoomFightShow::PickHeroes(const List<Ref<RoomSlotData>>& slots, int ownIndex, const Ref<RoomSlotData>& own) {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui || !ui->fractureCfg)
        return;
    List<int>& heroIDs = ui->heroIDs;
    // Writes only into entries that heroIDs already has and never lengthens it. With three seats,
    // ownIndex 1 and a single slot in the list, seat 0 comes from slots[0], seat 1 from own, and
    // seat 2 becomes -1, or robots[2], 1005, under the debug switch.
    for (int i = 0; i < ui->fractureCfg->Seat && i < heroIDs.Count(); ++i) {
        const Ref<RoomSlotData> slot = i == ownIndex ? own : (slots.HasIndex(i) ? slots[i] : nullptr);
        heroIDs[i] = slot && slot->hero && slot->hero->dbHero ? slot->hero->dbHero->cardId : -1;
        if (ui->robotDebug && heroIDs[i] < 1 && ui->robots.HasIndex(i) && ui->robots[i] > 0)
            heroIDs[i] = ui->robots[i];
    }
}

void RoomFightShow::OpenDoor() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (ui && ui->doorTrans)
        if (const Ref<UIEffect> door = UIEffectMgr::singleton()->CreateEffect("chuansong_radada_03", ui->doorTrans)) {
            door->node()->SetLocalPosition({0, 1.5f, 10});
            door->node()->SetLocalScale({1.5f, 1.5f, 1.5f});
        }
}

Routine RoomFightShow::StartNextFrame() {
    co_await NextFrame();
    // Another screen's idle show may still hold the field: the main line closes only once the room that it opened is
    // shown, and takes its show along. The room's own show comes when that one has gone.
    while (replay::IBattleField::singleton() && !SKLXClientBridgeDelegate::InitData)
        co_await NextFrame();
    // If a load is still under way, Tell does nothing until InitData is bound; the Tell at the end
    // of Load then reads the heroes as they are by that time.
    if (!replay::IBattleField::singleton() && !loading)
        Load();
    else
        Tell();
}

bool RoomFightShow::DrawsTheField() const {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    // A camera that doesn't clear to a colour would let what was drawn before it show through, so
    // it doesn't count as covering.
    const Ref<Camera> camera = ui ? ui->fightCamera : nullptr;
    return camera && camera->running() && camera->clearMode == ClearMode::Color && ui->DrawsUnderCanvas(camera);
}

void RoomFightShow::Tell() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui || !SKLXClientBridgeDelegate::InitData || !ui->fractureCfg)
        return;
    // The hero list goes over whole, with -1 for an empty seat, and PlayRewardAni goes along as
    // the callback.
    SKLXClientBridgeDelegate::InitData(ui->heroIDs, ui->HeroPosTemp, ui->fractureCfg->MonsterIDs(), ui->MonsterPos,
                                       Bind<&ShiKongLieXiRoomUI::PlayRewardAni>(ui.get()), ui->playerName3Ds,
                                       ui->fightCamera);
}

Task<> RoomFightShow::Load() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui)
        co_return;
    // Keeps StartNextFrame from starting a second load while this one runs.
    loading = true;
    const Ref<Node> root = ui->fightRoot;
    // The show is a field in world units under the window, so its root, which also holds the stands, undoes the
    // canvas's scale.
    if (root && root->parent()) {
        const Vector3 canvasScale = root->parent()->worldScale();
        // A canvas scale of 0.01 gives the root a local scale of 100, which multiply to 1. The
        // parent's scale must not be zero on any axis.
        root->SetLocalScale({1 / canvasScale.x, 1 / canvasScale.y, 1 / canvasScale.z});
    }
    const Ref<Node> fight = root ? ui->AddGameInstance(FightPath, root) : nullptr;
    loading = false;
    if (fight) {
        fight->SetLocalScale({1.4f, 1.4f, 1});
        // The show's own camera draws it and places the name plates, unless the room brings cameras.
        const Ref<Node> lens = fight->FindBelow("SKLXCamera");
        const Ref<Camera> camera = lens ? lens->Get<Camera>() : nullptr;
        // Cameras that the room already has are kept. If "SKLXCamera" isn't found either,
        // fightCamera stays null and DrawsTheField answers false.
        if (!ui->fightCamera)
            ui->fightCamera = camera;
        if (!ui->camera3D) {
            ui->camera3D = camera;
            for (const Ref<PlayerName3D>& plate : ui->playerName3Ds)
                plate->SetCamera3D(ui->camera3D);
        }
    }
    // Comes last because it passes on fightCamera, which may have been filled only just above.
    Tell();
}

} // namespace game::rift
