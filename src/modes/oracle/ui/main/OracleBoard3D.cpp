/*
 * Builds one layer of the board as tiles and bridges in the scene, keeps it in step with the run's
 * data, and turns clicks into moves or door challenges. OracleLayer3D fills its roots with
 * OracleGrid3D tiles, which load the monster, box, door, item or person they hold. A tile looks
 * its data up in the run when it needs it, so changed data shows after the next refresh. Clicks
 * arrive through OracleGridItemUI, reach RayCastClick once BindUIGrid has joined the two, and go
 * on to MoveToGrid, which passes a route to IOracleLogic.
 */
#include "modes/oracle/ui/main/OracleBoard3D.h"

#include "base/Format.h"
#include "battle/stage/api/DisplayModels.h"
#include "engine/animation/Animation.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/scene/Camera.h"
#include "framework/log/MyLog.h"
#include "framework/text/StringExt.h"
#include "framework/time/TimeMgr.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/GridRules.h"
#include "modes/oracle/rules/PathNavigation.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/widgets/layout/UIBind3D.h"

#include <algorithm>

namespace game::oracle {

using OracleEnum::eOracleGridState;
using OracleEnum::eOracleGridType;

namespace {

constexpr const char* FloatTipPath = "UI/Oracle/OracleFloatTip";
constexpr const char* GridPath = "UI/Oracle/OracleGrid3D";
constexpr const char* BoxOpenClip = "Take 001";
constexpr int NoRouteTip = 829;
constexpr int LightningText = 1494;
constexpr int FireEffect = 900001;
constexpr int BoxDecoration = 900002;
constexpr int BoxOpens = 900003;
constexpr int BoxRaised = 900004;
constexpr int DoorEffect = 900005;
constexpr int RedDoorEffect = 900006;
constexpr int OnDoorEffect = 900007;
constexpr int StarEffect = 900009;
constexpr int LightningEffect = 900010;
constexpr float FloatTipTime = 2;

Ref<FightDataTemp> Run() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    return logic->serverFightData();
}

bool IsMonster(eOracleGridType type) {
    return type == eOracleGridType::Monster || type == eOracleGridType::StartMonster || type == eOracleGridType::Boss;
}

bool IsDoor(eOracleGridType type) {
    return type == eOracleGridType::TreasureDoor || type == eOracleGridType::RedTreasureDoor;
}

// Takes the reference itself and empties it, so the caller's field no longer points at the deleted
// node and a second call does nothing.
void DeleteNode(Ref<Node>& node) {
    if (node)
        UIItemWidget::DeleteInstance(node, true);
    node = nullptr;
}

} // namespace

void OracleFloatTip::Describe(Class<OracleFloatTip>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleFloatTip::floatTxt>();
}

void OracleFloatTip::ShowFloatTip(std::string content) {
    Run(std::move(content));
}

Task<> OracleFloatTip::Run(std::string content) {
    // Holds the object across the wait; its node may still be destroyed meanwhile, hence the check
    // before deleting.
    const Ref<OracleFloatTip> self(this);
    SetText(floatTxt, content);
    co_await TimeMgr::singleton()->TimeAsync(FloatTipTime);
    if (!self->IsDestroyed())
        DeleteInstance(self->node(), true);
}

void OracleGridItemUI::Describe(Class<OracleGridItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleGridItemUI::starRoot>();
    c.Field<&OracleGridItemUI::skillItemRoot>();
    c.Field<&OracleGridItemUI::modelHeadRoot>();
    c.Field<&OracleGridItemUI::bossAllow>();
    c.Field<&OracleGridItemUI::floatTipRoot>();
    c.Method<&OracleGridItemUI::OnClickBtn>();
}

void OracleGridItemUI::Init(const Ref<Camera>& camera) {
    if (modelHeadRoot)
        modelHeadRoot->m_camera_3D = camera;
}

void OracleGridItemUI::OnClickBtn() {
    if (onClick)
        onClick();
}

// Drops the click handler, the followed model and the boss mark, so nothing of an earlier tile
// remains when the item is bound again.
void OracleGridItemUI::Clear() {
    onClick = nullptr;
    SetModelTrans(nullptr);
    ShowBossAllow(false);
}

void OracleGridItemUI::SetModelTrans(const Ref<Node>& trans) {
    if (!modelHeadRoot)
        return;
    // The resting place is taken once, before the anchor first follows a model. Taken later, it
    // could be a spot the anchor had been moved to.
    if (!headHome)
        headHome = modelHeadRoot->node()->localPosition();
    modelHeadRoot->m_trans_3D = trans;
    // The anchor keeps the last place it followed; without a model it goes back over its tile.
    if (!trans)
        modelHeadRoot->node()->SetLocalPosition(*headHome);
}

void OracleGridItemUI::ShowBossAllow(bool show) {
    SetActive(bossAllow, show);
}

void OracleGridItemUI::ShowFloatTip(const std::string& text) {
    const Ref<Node> made = floatTipRoot ? AddGameInstance(FloatTipPath, floatTipRoot) : nullptr;
    if (const Ref<OracleFloatTip> tip = made ? made->Get<OracleFloatTip>() : nullptr)
        tip->ShowFloatTip(text);
}

void OracleLayer3D::Describe(Class<OracleLayer3D>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleLayer3D::oracleGridRoots>();
    c.Field<&OracleLayer3D::playerRoot>();
    c.Field<&OracleLayer3D::qiaoRoot>();
}

// The scene is stored first because InitGrid reads it, and the open state comes last because it
// walks the tiles and bridges made above. Without a table row no tiles or bridges are made.
void OracleLayer3D::Init(const Ref<BaseScene>& scene) {
    sceneData = scene;
    if (const Ref<oracle_ITEM> row = scene ? oracle_Table::Find(scene->oracle_itemid) : nullptr) {
        InitGrid(row->earth_path);
        InitBridge(row->bridge_path);
    }
    RefreshGridOpenState();
}

void OracleLayer3D::InitGrid(const std::string& grid_path) {
    List<Ref<OracleMapGrid>> tiles = sceneData->allGridDic.Values();
    // The order of the dictionary's values is not relied on: sorted by position, tiles 3, 1, 2 go
    // to roots 0, 1, 2 as 1, 2, 3.
    tiles.Sort([](const Ref<OracleMapGrid>& a, const Ref<OracleMapGrid>& b) { return a->pos < b->pos; });
    const OracleEnum::SpecialEffectType effect =
        sceneData->logicScene ? sceneData->logicScene->specialEffectType() : OracleEnum::SpecialEffectType::None;
    // Stops at the shorter of the two lists, so surplus tiles get no model and surplus roots stay
    // empty.
    for (int i = 0; i < tiles.Count() && i < oracleGridRoots.Count(); ++i) {
        const Ref<OracleGrid3D> grid = AddWidget<OracleGrid3D>(GridPath, oracleGridRoots[i]);
        grid->Init(sceneData->layer, tiles[i]->pos, grid_path, effect,
                   Bind(this, [this](int pos) { MoveToGrid(pos); }));
        oracleGridDic.Set(tiles[i]->pos, grid);
    }
}

// The slot's name becomes the key of its bridge, and RefreshGridOpenState looks bridges up by
// names such as "1-2", the positions of the two tiles joined.
void OracleLayer3D::InitBridge(const std::string& bridgePath) {
    if (!qiaoRoot || bridgePath.empty())
        return;
    for (const Ref<Node>& slot : qiaoRoot->children()) {
        // A slot that already has a child is left alone and not entered in qiaoDic, so its content
        // is not switched on and off with the tiles.
        if (slot->childCount() > 0)
            continue;
        const Ref<Node> bridge = AddGameInstance(bridgePath, slot);
        if (!bridge)
            continue;
        if (const Ref<Renderer> renderer = bridge->GetBelow<Renderer>(Search::All))
            renderer->material();
        bridge->ResetLocal();
        qiaoDic.Set(slot->name(), bridge);
    }
}

// Updates the tiles first, then shows a bridge only when the tiles at both ends exist and neither
// is Hidden.
void OracleLayer3D::RefreshGridOpenState() {
    for (const auto& [pos, grid] : oracleGridDic)
        grid->RefreshGridOpenState();
    const int count = oracleGridRoots.Count();
    // Positions count from 1, and both orders are tried since a slot may be named either way
    // round. With 9 roots that is 72 lookups, and names without a bridge are passed over. For
    // "2-5", tile 2 open and tile 5 Hidden leaves the bridge off.
    for (int i = 1; i <= count; ++i)
        for (int j = 1; j <= count; ++j) {
            if (i == j)
                continue;
            const Ref<Node>* bridge = qiaoDic.Find(Format("{0}-{1}", i, j));
            if (!bridge || !*bridge || (*bridge)->IsDestroyed())
                continue;
            const Ref<OracleMapGrid> a = sceneData ? sceneData->allGridDic.Get(i) : nullptr;
            const Ref<OracleMapGrid> b = sceneData ? sceneData->allGridDic.Get(j) : nullptr;
            (*bridge)->SetActive(a && b && a->state != eOracleGridState::Hidden &&
                                 b->state != eOracleGridState::Hidden);
        }
}

// Searches a route from the avatar's current position to the clicked one over this layer's tiles.
// A missing or empty route starts no move and shows a tip instead. The avatar's layer is not
// compared here; RayCastClick has done that before calling.
void OracleLayer3D::MoveToGrid(int pos) {
    const Ref<FightDataTemp> run = Run();
    if (!run || !run->curPos || !sceneData)
        return;
    List<Ref<OracleMapGrid>> tiles = sceneData->allGridDic.Values();
    tiles.Sort([](const Ref<OracleMapGrid>& a, const Ref<OracleMapGrid>& b) { return a->pos < b->pos; });
    const Ref<PosPath> route = New<PathNavigation>()->GetMinPath(tiles, run->curPos->pos, pos);
    if (route && route->Nodes.Count() > 0) {
        GetPlayerLogic<IOracleLogic>()->StartMove(route->Nodes);
        return;
    }
    MessageBoxMgr::singleton()->ShowTipMsg(NoRouteTip);
}

// Sets the output to null when the position has no tile, so a value left from an earlier call
// cannot be mistaken for a result.
bool OracleLayer3D::TryGetOracleGrid3D(int pos, Ref<OracleGrid3D>& grid) const {
    const Ref<OracleGrid3D>* found = oracleGridDic.Find(pos);
    grid = found ? *found : nullptr;
    return grid != nullptr;
}

// Reloads what the tiles show after the run's data has changed. The fire on the tile under the
// avatar is left as it is; the other tiles get theirs switched to match their state.
void OracleLayer3D::RefreshAllGrids() {
    const Ref<FightDataTemp> run = Run();
    for (const auto& [pos, grid] : oracleGridDic) {
        grid->InitGridType();
        const bool standing = run && run->curPos && run->curPos->layer == grid->layer && run->curPos->pos == pos;
        if (!standing)
            grid->RefreshFireSpecialEffect();
    }
}

// Pairs the two sides by position. A tile without a matching UI item keeps whatever binding it
// had.
void OracleLayer3D::BindAllUIGrids(const Dict<int, Ref<OracleGridItemUI>>& uiGrids) {
    for (const auto& [pos, grid] : oracleGridDic)
        if (const Ref<OracleGridItemUI>* ui = uiGrids.Find(pos))
            grid->BindUIGrid(*ui);
}

void OracleGrid3D::Describe(Class<OracleGrid3D>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleGrid3D::dikuaiGrayColor>();
    c.Field<&OracleGrid3D::dikuaiRoot>();
    c.Field<&OracleGrid3D::rootTrans>();
    c.Field<&OracleGrid3D::monsterRoot>();
    c.Field<&OracleGrid3D::boxRoot>();
    c.Field<&OracleGrid3D::treasureDoorRoot>();
    c.Field<&OracleGrid3D::itemRoot>();
    c.Field<&OracleGrid3D::mysticalPersonRoot>();
    c.Field<&OracleGrid3D::starRoot>();
    c.Field<&OracleGrid3D::openBoxAudio>();
    c.Method<&OracleGrid3D::RayCastClick>();
}

Vector3 OracleGrid3D::gridPosition() const {
    return (rootTrans ? rootTrans : node())->position();
}

// Fetches the tile from the run at each call rather than keeping it, because PlayMonsterDead can
// replace a scene's whole tile dictionary and a kept reference would then point at old data. Gives
// null without a run, so callers must check.
Ref<OracleMapGrid> OracleGrid3D::gridData() const {
    Ref<OracleMapGrid> grid;
    if (const Ref<FightDataTemp> run = Run())
        run->TryGetOracleMapGrid(layer, pos, grid);
    return grid;
}

void OracleGrid3D::Init(int l, int p, const std::string& gridResourcePath, OracleEnum::SpecialEffectType effect,
                        Action<int> move) {
    // Layer and position must be set before InitGridType and RefreshFireSpecialEffect, which find
    // the tile's data through them.
    layer = l;
    pos = p;
    specialEffectType = effect;
    moveFunc = std::move(move);
    if (!gridResourcePath.empty() && dikuaiRoot)
        if (const Ref<Node> ground = AddGameInstance(gridResourcePath, dikuaiRoot))
            dikuaiRenderer = ground->GetBelow<Renderer>(Search::All);
    InitGridType();
    RefreshFireSpecialEffect();
}

// Shows the one root that fits the tile's type and loads its content again. It may be called
// repeatedly, as the loaders remove their previous object first. Without tile data the current
// look stays.
void OracleGrid3D::InitGridType() {
    const Ref<OracleMapGrid> tile = gridData();
    if (!tile)
        return;
    const eOracleGridType type = tile->type;
    // On a passed tile only the door is handled, since a door can still be entered from it. The
    // other roots are not touched here: PlayMonsterDead removes the monster and OpenBox the box.
    if (tile->state == eOracleGridState::Pass) {
        SetActive(treasureDoorRoot, IsDoor(type));
        if (IsDoor(type))
            LoadTreasureDoor(type == eOracleGridType::TreasureDoor ? DoorEffect : RedDoorEffect);
        return;
    }
    SetActive(monsterRoot, IsMonster(type));
    SetActive(boxRoot, type == eOracleGridType::Box);
    SetActive(treasureDoorRoot, IsDoor(type));
    SetActive(itemRoot, type == eOracleGridType::Item);
    SetActive(mysticalPersonRoot, type == eOracleGridType::MysticalPerson);
    if (IsMonster(type)) {
        LoadMonster(tile);
    } else if (type == eOracleGridType::Box) {
        const Ref<BoxGridData> box = tile->BoxData();
        if (const Ref<Oracle_box_item> row = box ? BoxTableItem(*box) : nullptr)
            LoadBox(row->modelName);
    } else if (IsDoor(type)) {
        LoadTreasureDoor(type == eOracleGridType::TreasureDoor ? DoorEffect : RedDoorEffect);
    } else if (type == eOracleGridType::Item) {
        const Ref<ItemGridData> item = tile->ItemData();
        if (const Ref<Oracle_item_effect> row = item ? ItemTableItem(*item) : nullptr)
            LoadItem(row->modelName);
    } else if (type == eOracleGridType::MysticalPerson) {
        LoadMysticalPerson();
    }
}

// Fire burns on passed tiles of a scene whose effect type is Fire. The effect is made on first
// need and afterwards only switched on or off, so repeated refreshes do not pile up copies.
void OracleGrid3D::RefreshFireSpecialEffect() {
    const Ref<OracleMapGrid> tile = gridData();
    if (tile && tile->state == eOracleGridState::Pass && specialEffectType == OracleEnum::SpecialEffectType::Fire) {
        if (!fireEffect)
            fireEffect = CreateGridEffect(FireEffect);
        else
            fireEffect->node()->SetActive(true);
    } else if (fireEffect) {
        fireEffect->node()->SetActive(false);
    }
}

// Besides hiding the tile's root, this takes the model away from the UI anchor when the tile is
// Hidden, which sends the anchor back to its home place, and returns it once the tile is shown.
void OracleGrid3D::RefreshGridOpenState() {
    const Ref<OracleMapGrid> tile = gridData();
    const bool shown = tile && tile->state != eOracleGridState::Hidden;
    SetActive(rootTrans, shown);
    ShowDiKuai(shown);
    if (uiGrid)
        uiGrid->SetModelTrans(shown && roleSimple ? roleSimple->node() : nullptr);
}

void OracleGrid3D::ShowDiKuai(bool show) {
    // White leaves the material's own colours unchanged in the usual multiplying tint; a hidden
    // tile's ground gets the configured grey.
    if (dikuaiRenderer)
        dikuaiRenderer->material()->SetColor("_Color", show ? Color{1, 1, 1, 1} : dikuaiGrayColor);
}

// The old door goes first, because InitGridType reloads doors at every refresh and effects would
// otherwise stack up.
void OracleGrid3D::LoadTreasureDoor(int id) {
    DeleteNode(treasureDoorObj);
    if (const Ref<UIEffect> door = IOracleLogic::CreateEffect(id, treasureDoorRoot))
        treasureDoorObj = door->node();
}

// Replaces the figure but does not tell the UI item, whose anchor learns of the new model through
// BindUIGrid or RefreshGridOpenState. One of them has to run after a reload for the anchor to
// follow it.
void OracleGrid3D::LoadMonster(const Ref<OracleMapGrid>& tile) {
    DestoryMonster();
    const Values& values = Values::Get();
    int modelId = tile->type == eOracleGridType::Boss ? values.DefaultBossModelID : values.DefaultMonsterModelID;
    const Ref<MonsterData> monster = tile->MonsterData();
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<monster_ITEM> row = monster ? tables->_Monster->GetItemByID(monster->showMonsterID) : nullptr;
    // The default for a boss or an ordinary monster holds unless both the monster's row and the
    // model it names are found. A row naming an unknown model therefore still yields a visible
    // figure.
    if (row && tables->_Model->GetItemByID(row->model))
        modelId = row->model;
    roleSimple = stage::LoadDisplayModel(modelId, monsterRoot, Vector3::Zero, Vector3::Zero);
    if (roleSimple) {
        // The loaded model takes over its root's layer throughout, so that cameras and lights
        // choosing by layer treat it like the root.
        roleSimple->node()->SetLayerOfSubtree(monsterRoot->layer());
        roleSimple->BindMonsterItem(row);
        roleSimple->node()->SetLocalAngles({0, 90, 0});
    }
    ShowStar(tile->HasStar());
}

void OracleGrid3D::LoadBox(const std::string& modelName) {
    DestroyBox();
    if (!boxRoot)
        return;
    boxObj = AddGameInstance("UI/Oracle/" + modelName, boxRoot);
    if (boxObj)
        IOracleLogic::CreateEffect(BoxDecoration, boxObj);
}

// The effect is not kept in a field, so DestoryItem clears an earlier one by removing all children
// of itemRoot.
void OracleGrid3D::LoadItem(const std::string& effectName) {
    DestoryItem();
    if (itemRoot)
        UIEffectMgr::singleton()->CreateEffect(effectName, itemRoot);
}

// Shares roleSimple with the monsters, which is why DestoryMonster runs first: a tile holds one
// figure at a time, and the UI anchor can follow either kind.
void OracleGrid3D::LoadMysticalPerson() {
    DestoryMonster();
    roleSimple =
        stage::LoadDisplayModel(Values::Get().MysticalPerson, mysticalPersonRoot, Vector3::Zero, Vector3::Zero);
    if (roleSimple) {
        roleSimple->node()->SetLayerOfSubtree(mysticalPersonRoot->layer());
        roleSimple->node()->SetLocalAngles({0, 90, 0});
    }
}

void OracleGrid3D::DestoryMonster() {
    // The model may already have been destroyed elsewhere while the reference remained, so that is
    // checked before its node is used. The field is emptied in both cases.
    if (roleSimple && !roleSimple->IsDestroyed())
        DeleteInstance(roleSimple->node(), true);
    roleSimple = nullptr;
}

void OracleGrid3D::DestroyBox() {
    DeleteNode(boxObj);
}

void OracleGrid3D::DestoryItem() {
    if (itemRoot)
        DestroySubTrans(itemRoot, true);
}

void OracleGrid3D::ShowStar(bool show) {
    SetActive(starRoot, show);
    // The child count tells whether the star was made before; later calls only switch the root, so
    // a reloaded monster does not get a second star.
    if (show && starRoot && starRoot->childCount() == 0)
        IOracleLogic::CreateEffect(StarEffect, starRoot);
}

// Plays the opening, hands the gained items to the callback, then removes the box. Without a box
// it ends at once, and the callback is not called. The caller's wait lasts a little beyond the
// removal because of the closing delay.
Task<> OracleGrid3D::OpenBox(PlaySkillItemAni playSkillItemAni) {
    if (!boxObj)
        co_return;
    const Ref<OracleGrid3D> self(this);
    const Ref<Animation> animation = boxObj->GetBelow<Animation>(Search::All);
    // Play may refuse the clip; the wait below is then skipped and the box goes on to its reward
    // directly.
    const bool animated = animation && animation->Play(BoxOpenClip);
    IOracleLogic::CreateEffect(BoxOpens, boxObj);
    if (openBoxAudio)
        openBoxAudio->Play();
    if (animated)
        co_await TimeMgr::singleton()->ConditionAsync(
            [animation] { return animation->IsDestroyed() || !animation->IsPlaying(BoxOpenClip); }, 0, 0.1);
    if (self->IsDestroyed())
        co_return;
    // The callback comes before DestroyBox, so the box is still standing on the tile when the item
    // animation starts.
    if (playSkillItemAni)
        playSkillItemAni(self->pos, GetPlayerLogic<IOracleLogic>()->addSkillItemDic);
    self->DestroyBox();
    co_await TimeMgr::singleton()->TimeAsync(1);
}

void OracleGrid3D::UpBox() {
    CreateGridEffect(BoxRaised);
    const Ref<OracleMapGrid> tile = gridData();
    const Ref<BoxGridData> box = tile ? tile->BoxData() : nullptr;
    if (const Ref<Oracle_box_item> row = box ? BoxTableItem(*box) : nullptr)
        LoadBox(row->modelName);
}

Ref<UIEffect> OracleGrid3D::CreateGridEffect(int id) {
    return IOracleLogic::CreateEffect(id, rootTrans ? rootTrans : node());
}

// Called at every update, so it compares with the effect's present state and touches the node only
// on a change. The effect is created the first time the avatar stands on the door.
void OracleGrid3D::ShowEnterTreasureDoorEffect(bool show) {
    if (show) {
        if (!enterTreasureDoorEffect)
            enterTreasureDoorEffect = CreateGridEffect(OnDoorEffect);
        else if (!enterTreasureDoorEffect->node()->active())
            enterTreasureDoorEffect->node()->SetActive(true);
    } else if (enterTreasureDoorEffect && enterTreasureDoorEffect->node()->active()) {
        enterTreasureDoorEffect->node()->SetActive(false);
    }
}

// Lets the monster finish dying before the tiles from after the battle are put in, so the board
// keeps its old content during the animation. Without a figure it goes straight to the exchange.
Task<> OracleGrid3D::PlayMonsterDead() {
    const Ref<OracleGrid3D> self(this);
    if (roleSimple) {
        co_await roleSimple->PlayActionOnceAsync("dead");
        if (self->IsDestroyed())
            co_return;
        self->DestoryMonster();
        self->ShowStar(false);
        if (self->uiGrid)
            self->uiGrid->ShowBossAllow(false);
    }
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<FightDataTemp> run = logic->serverFightData();
    Ref<BaseScene> current;
    // An empty set means there is nothing to take over, and the scene keeps its tiles instead of
    // losing them all. Clearing the set afterwards makes sure it is applied once.
    if (run && run->curPos && run->TryGetSceneByLayer(run->curPos->layer, current) &&
        !logic->allGridDataAfterBattle.IsEmpty()) {
        current->allGridDic = logic->allGridDataAfterBattle;
        logic->allGridDataAfterBattle = {};
    }
    // Reads the exchanged data through gridData. Only this tile is redrawn; the others show their
    // new data after RefreshAllGrids.
    self->InitGridType();
}

// The strike is shown on the tile in any case; the floating text needs a bound UI item and the
// tile's type, from which the reduction rate is taken.
void OracleGrid3D::PlayMonsterLightningEffect() {
    CreateGridEffect(LightningEffect);
    const Ref<OracleMapGrid> tile = gridData();
    if (uiGrid && tile)
        uiGrid->ShowFloatTip(ClientText(LightningText, GetReduceHpRate(tile->type)));
}

void OracleGrid3D::BindUIGrid(const Ref<OracleGridItemUI>& ui) {
    uiGrid = ui;
    if (!ui)
        return;
    // Clear has to come before the new values are set, as it would wipe the click handler, model
    // and boss mark again. Passing null merely unbinds the tile.
    ui->Clear();
    ui->onClick = Bind(this, [this] { RayCastClick(); });
    const Ref<OracleMapGrid> tile = gridData();
    if (roleSimple)
        ui->SetModelTrans(roleSimple->node());
    ui->ShowBossAllow(tile && tile->type == eOracleGridType::Boss);
}

// Both numbers must match, because a position identifies a tile only within its layer.
bool OracleGrid3D::AvatarStandsHere() const {
    const Ref<FightDataTemp> run = Run();
    return run && run->curPos && run->curPos->layer == layer && run->curPos->pos == pos;
}

// Decides by where the avatar stands. With the avatar on layer 2 at position 4, a click on
// position 6 of that layer calls moveFunc(6), a click on position 4 begins a challenge if a door
// is there, and clicks on other layers do nothing.
void OracleGrid3D::RayCastClick() {
    const Ref<FightDataTemp> run = Run();
    if (!run || !run->curPos || run->curPos->layer != layer)
        return;
    if (run->curPos->pos != pos) {
        if (moveFunc)
            moveFunc(pos);
        return;
    }
    const Ref<OracleMapGrid> tile = gridData();
    if (tile && IsDoor(tile->type))
        GetPlayerLogic<IOracleLogic>()->BeginChallengeGrid(pos, true);
}

void OracleGrid3D::OnUpdate() {
    // Leaves the tile null when the avatar is elsewhere, which switches the door effect off as
    // soon as he has left.
    const Ref<OracleMapGrid> tile = AvatarStandsHere() ? gridData() : nullptr;
    ShowEnterTreasureDoorEffect(tile && IsDoor(tile->type));
}

} // namespace game::oracle
