// The board's window: its opening, the layers, the HUD and the events it answers.

#include "modes/oracle/ui/main/OracleMainUI.h"

#include "battle/stage/api/DisplayModels.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Camera.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "modes/oracle/ui/board/OracleSkillItem.h"
#include "modes/oracle/ui/main/GoddessUI.h"
#include "modes/oracle/ui/main/OracleBoard3D.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "records/hero/HeroPercentPros.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/scenes/SceneBase.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/text/ClientString.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/widgets/layout/UIBind3D.h"
#include "ui/windows/UIMgr.h"

namespace game::oracle {

using OracleEnum::eOracleGridType;

namespace {

constexpr int TitleText = 116;
constexpr int NotReachedTip = 837;
constexpr int GiveUpBox = 838;
constexpr int RevivedEffect = 900018;
constexpr float LayerMoveTime = 0.5f;
constexpr const char* LayerPath = "UI/Oracle/OracleLayer3D";
constexpr const char* GridItemUIPath = "UI/Oracle/OracleGridItemUI";
constexpr const char* HeroHeadPath = "UI/Oracle/OracleHeroHeadItem";
constexpr const char* StarItemPath = "UI/Oracle/OracleStarItem";
constexpr const char* SkillItemPath = "UI/Oracle/OracleSkillItem";
constexpr const char* SpecialEffectIcons = "UI/Dynamic/Oracle1/";

// Does nothing when there is no scene manager or no current scene, which may be the case while
// scenes change or shut down.
void SetLightOfScene(bool open) {
    if (const Ref<SceneMgr> scenes = SceneMgr::singleton())
        if (const Ref<SceneBase> scene = scenes->curScene())
            scene->SetLight(open);
}

} // namespace

void OracleMainUI::Describe(Class<OracleMainUI>& c) {
    c.Base<View>();
    c.Field<&OracleMainUI::playerAdjustAngle>();
    c.Field<&OracleMainUI::playerRunSpeed>();
    c.Field<&OracleMainUI::playerDisMonster>();
    c.Field<&OracleMainUI::playerDisBox>();
    c.Field<&OracleMainUI::itemCreateAnimTime>();
    c.Field<&OracleMainUI::starMoveTime>();
    c.Field<&OracleMainUI::skillItemFlyTime>();
    c.Field<&OracleMainUI::topMoneyUIRoot>();
    c.Field<&OracleMainUI::layerRoot>();
    c.Field<&OracleMainUI::mainLayerPos>();
    c.Field<&OracleMainUI::mysticalLayerPos>();
    c.Field<&OracleMainUI::playerRoot>();
    c.Field<&OracleMainUI::showPreLayerBtn>();
    c.Field<&OracleMainUI::showNextLayerBtn>();
    c.Field<&OracleMainUI::heroHeadRoot>();
    c.Field<&OracleMainUI::itemSkillRoot>();
    c.Field<&OracleMainUI::stageName>();
    c.Field<&OracleMainUI::layerName>();
    c.Field<&OracleMainUI::starRoot>();
    c.Field<&OracleMainUI::oracleGridUIRoot>();
    c.Field<&OracleMainUI::mysticalPersonCacodemonStatus>();
    c.Field<&OracleMainUI::replyHeroUI>();
    c.Field<&OracleMainUI::specialEffectObj>();
    c.Field<&OracleMainUI::specialEffectImg>();
    c.Field<&OracleMainUI::specialEffectTip>();
    c.Field<&OracleMainUI::specialEffectName>();
    c.Field<&OracleMainUI::specialEffectDesc>();
    c.Field<&OracleMainUI::playerMoveBlock>();
    c.Field<&OracleMainUI::playerHeadRoot>();
    c.Field<&OracleMainUI::camera3D>();
    c.Field<&OracleMainUI::sceneLight>();
    c.Field<&OracleMainUI::guideObj>();
    c.Field<&OracleMainUI::playerFloatTipRoot>();
    c.Field<&OracleMainUI::playerHeadUIEffectRoot>();
    c.Field<&OracleMainUI::playerHead3DEffectRoot>();
    c.Field<&OracleMainUI::playerBottomEffectRoot>();
    c.Field<&OracleMainUI::foundEnemyAudio>();
    c.Method<&OracleMainUI::OnClickShowPreLayerBtn>();
    c.Method<&OracleMainUI::OnClickShowNextLayerBtn>();
    c.Method<&OracleMainUI::OnClickOpenSpecialEffectTipBtn>();
    c.Method<&OracleMainUI::OnClickCloseSpecialEffectTipBtn>();
    c.Method<&OracleMainUI::OnClickGiveUpBtn>();
    c.Method<&OracleMainUI::Return>();
}

// Read from the logic at each call, so the window works on the run held at that moment. The result
// can be null, for which callers test.
Ref<FightDataTemp> OracleMainUI::Run() const {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    return logic->serverFightData();
}

// A head node that was set wins; otherwise the model is searched for "B_HEAD" at each call and the
// find is not stored. Null without an avatar.
Ref<Node> OracleMainUI::roleSimpleHeadRoot() const {
    if (m_roleSimpleHeadRoot)
        return m_roleSimpleHeadRoot;
    return roleSimple ? IOracleLogic::DeepFindChild(roleSimple->node(), "B_HEAD") : nullptr;
}

// Init is a task that nobody waits for here, so creation can return while the opening is still
// playing. Code that runs after creation can't assume that Init has ended.
void OracleMainUI::CreateImp() {
    Init();
}

void OracleMainUI::CreateImp(const Value& val) {
    View::CreateImp(val);
    Init();
}

// Gives the scene back the light that Init switched off; without this the scene would stay dark
// after the board closes.
void OracleMainUI::DestroyImp() {
    View::DestroyImp();
    SetLightOfScene(true);
}

// Once shown, the board listens until it is destroyed, also while it is covered: a person's window and the weapon
// windows are full screen and hide the board below them, and a person's leave and a bought weapon's price are told
// while they are open.
void OracleMainUI::Show() {
    View::Show();
    Subscribe();
}

// Show can run many times in the life of the window. The flag keeps the handlers from being added
// twice, which would make one move or one layer change run double.
void OracleMainUI::Subscribe() {
    if (subscribed)
        return;
    subscribed = true;
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    logic->PlayerMoveNextEvent.Add<&OracleMainUI::PlayerMoveNext>(this);
    logic->MysticalLeaveEvent.Add<&OracleMainUI::MysticalLeave>(this);
    logic->MysticalLeaveTemporarilyEvent.Add<&OracleMainUI::MysticalLeaveTemporarily>(this);
    // EnterLayer has two overloads, so a lambda picks the one that takes a position and also
    // places the avatar.
    logic->EnterLayerEvent.Add(this, [this](const Ref<GridPosData>& pos) { EnterLayer(pos); });
    logic->useSkillItemCallBack.Add<&OracleMainUI::UseSkillItemSuccess>(this);
    logic->ShowPlayerMovingBlock.Add<&OracleMainUI::ShowPlayerMoveBlock>(this);
    logic->RefreshSkillItemEvent.Add<&OracleMainUI::RefreshSkillItem>(this);
}

// The effect root is not a child of the avatar; it is moved to the avatar's place at each update,
// so effects at the feet follow a walk.
void OracleMainUI::UpdateView(const FrameTimer&) {
    if (playerBottomEffectRoot && roleSimple && !roleSimple->IsDestroyed())
        playerBottomEffectRoot->SetPosition(roleSimple->node()->position());
}

// Builds the window, enters the layer of the run's current position, and then plays the opening
// that the entry type asks for: a plain entry, the return from a won battle, or else a revival or
// a defeat. A run without a position stops after the HUD and the avatar are made.
Task<> OracleMainUI::Init() {
    // Keeps the object alive over the waits below. It can still be closed meanwhile, hence the
    // IsDestroyed tests before the window is touched again.
    const Ref<OracleMainUI> self(this);
    oracleMainWindowData = Data<OracleMainWindowData>();
    // An opening without data falls back to a default entry, so the type can be read below without
    // a test.
    if (!oracleMainWindowData)
        oracleMainWindowData = New<OracleMainWindowData>();
    // The scene's light goes off and the window's own goes on, so the 3D board is lit by one of
    // them. DestroyImp undoes the first half.
    SetLightOfScene(false);
    if (sceneLight)
        sceneLight->SetEnabled(true);
    // Both calls must come before EnterLayer: it binds the tile overlays that InitUI makes, and
    // moves the avatar that LoadPlayer makes under the layer.
    InitUI();
    LoadPlayer();
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<FightDataTemp> run = Run();
    if (!run || !run->curPos)
        co_return;
    EnterLayer(run->curPos->layer);
    Ref<OracleGrid3D> grid;
    if (!curLayer3D || !curLayer3D->TryGetOracleGrid3D(run->curPos->pos, grid))
        co_return;
    const Ref<Node> avatar = roleSimple ? roleSimple->node() : nullptr;
    switch (oracleMainWindowData->type) {
    case EnterOracleMainType::Normal: {
        if (avatar) {
            avatar->SetPosition(grid->gridPosition());
            avatar->SetLocalAngles({0, 0, 0});
        }
        // A weapon offer that the run still marks as usable is presented again when the board
        // opens, starting at the free round if that is still due.
        const Ref<MagicalWeaponData> weapons = run->magicalWeapon;
        if (weapons && weapons->canUse)
            NewGoddess(weapons->isFree);
        break;
    }
    case EnterOracleMainType::BattleVectory: {
        // Input stays blocked while the avatar walks, so that a tap on a tile can't start a second
        // move. The block is lifted at the end of this case.
        ShowPlayerMoveBlock(true);
        if (avatar) {
            const glm::vec3 place = logic->playerPosBeforeBattle;
            const glm::vec3 facing = logic->playerDirBeforeBattle;
            // The avatar returns to where it stood before the battle, not to the tile's centre,
            // and walks on from there. These are local values, so they must be set after
            // EnterLayer has changed its parent.
            avatar->SetLocalPosition({place.x, place.y, place.z});
            avatar->SetLocalAngles({facing.x, facing.y, facing.z});
        }
        co_await PlayerContinueMoveToMonster(grid);
        if (self->IsDestroyed())
            co_return;
        // Asked for after the walk, as the question is what the avatar's tile holds now. A
        // treasure door brings the goddess with a free round.
        const Ref<OracleMapGrid> now = logic->CurrentGrid();
        if (now && now->type == eOracleGridType::TreasureDoor)
            NewGoddess(true);
        if (logic->isChallengeOver)
            co_await UIMgr::singleton()->OpenAsync(OracleChallengeOverName);
        self->ShowPlayerMoveBlock(false);
        break;
    }
    // Covers the entries that are neither plain nor a victory: the avatar is put on its tile, then
    // is either revived or plays its death.
    default: {
        ShowPlayerMoveBlock(true);
        if (avatar) {
            avatar->SetPosition(grid->gridPosition());
            avatar->SetLocalAngles({0, 0, 0});
        }
        if (logic->isRevive) {
            // Cleared at once, so that the next opening doesn't play the revival again.
            logic->isRevive = false;
            co_await TimeMgr::singleton()->TimeAsync(1.5);
            if (self->IsDestroyed())
                co_return;
            CreatePlayerBottomEffect(RevivedEffect);
            // The run takes over the stored hero values before the heads animate, because they
            // read their HP from the run. In the other order they would animate to the old values.
            run->heroProsPercent = logic->heroProsPercentTemp;
            RefreshSkillItem();
            PlayAllHerosHpChangeAni();
            ShowPlayerMoveBlock(false);
            break;
        }
        // The death action plays to its end, then one second passes before the result window
        // covers the board.
        if (roleSimple)
            co_await roleSimple->PlayActionOnceAsync("dead");
        co_await TimeMgr::singleton()->TimeAsync(1);
        if (self->IsDestroyed())
            co_return;
        co_await UIMgr::singleton()->OpenAsync(OracleChallengeOverName);
        self->ShowPlayerMoveBlock(false);
        break;
    }
    }
}

// A free round is followed by one that is not: its End calls StartGoddess, which starts again with
// false. That second round gets no End handler here, so the chain stops after two.
void OracleMainUI::NewGoddess(bool free) {
    const Values& values = Values::Get();
    goddess = New<GoddessUI>();
    if (free) {
        // Added before Start, so that an end told during Start is not missed.
        goddess->End.Add<&OracleMainUI::StartGoddess>(this);
        goddess->Start(values.godFreeStarTalk, values.godFreeEndTalk, true);
        return;
    }
    goddess->Start(values.godStartTalk, values.godEndTalk, false);
}

void OracleMainUI::StartGoddess() {
    NewGoddess(false);
}

// Fills the HUD for the run's chapter. If the chapter's row or text is missing, it returns with
// only the money title made; overlays, heads, stars and items are then left out.
void OracleMainUI::InitUI() {
    if (topMoneyUIRoot)
        GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(resources(), topMoneyUIRoot, ClientText(TitleText),
                                                                  Bind(this, [this] { Return(); }));
    const Ref<FightDataTemp> run = Run();
    const int stage = run ? run->currentStage : 0;
    // The chapter's row, and its texts in oracle_s.
    oracleItem = oracle_Table::Find(stage);
    const Ref<oracle_ITEM_s_item> text = oracle_s_Table::Find(stage);
    if (!oracleItem || !text) {
        MyLog::LogError("OracleMainUI InitUI oracleItem == null, id:{0}", stage);
        return;
    }
    // The camera set in the layout wins; otherwise the canvas camera is used. The overlays need it
    // to follow their 3D tiles.
    const Ref<Camera> camera = camera3D ? camera3D : CanvasCameraOf(*node());
    // Tiles count from 1 and the roots from 0, so root 0 becomes "grid1" and root 8 "grid9".
    // ShowLayer hands this dictionary to the layers, which look overlays up by tile number.
    for (int n = 1; n <= oracleGridUIRoot.Count(); ++n) {
        const Ref<OracleGridItemUI> ui = AddWidget<OracleGridItemUI>(GridItemUIPath, oracleGridUIRoot[n - 1]);
        ui->node()->SetName(Format("grid{0}", n));
        ui->Init(camera);
        oracleGridItemUIDic.Set(n, ui);
    }
    SetText(stageName, text->name);
    InitHeroHead();
    InitStar();
    RefreshSkillItem();
    ShowPlayerMoveBlock(false);
}

// Makes one head per team slot, including empty slots, which show the placeholder.
void OracleMainUI::InitHeroHead() {
    const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(Values::Get().teamMapType);
    if (!team || heroHeadRoot.IsEmpty())
        return;
    const List<Ref<hero::IHero>> heroes = team->Heros();
    const int rows = Values::Get().SubTeamNum;
    for (int i = 0; i < heroes.Count(); ++i) {
        // Deals the heroes out over the rows in turn. With SubTeamNum 3 and three roots, heroes 0
        // to 4 go to roots 0, 1, 2, 0, 1. The second remainder keeps the index valid when the
        // layout has fewer roots than rows. SubTeamNum must not be 0.
        const Ref<Node>& parent = heroHeadRoot[(i % rows) % heroHeadRoot.Count()];
        const Ref<OracleHeroHeadItem> head = AddWidget<OracleHeroHeadItem>(HeroHeadPath, parent);
        // Later heroes are placed before earlier ones under the same parent, so the child order is
        // the reverse of the team order.
        head->node()->SetAsFirstSibling();
        head->Init(heroes[i], Bind(this, [this](const Ref<hero_widgets::IHeroHeadCard>& card) { ClickHero(card); }));
        // Only a real hero has a guid to be found by. OnEvent looks heads up in this dictionary,
        // so empty slots are kept out of it.
        if (heroes[i]) {
            head->node()->SetName(Format("head{0}", i));
            allHeroHeads.Set(heroes[i]->guid(), head);
        }
    }
}

void OracleMainUI::InitStar() {
    const Ref<FightDataTemp> run = Run();
    const int stage = run ? run->currentStage : 0;
    const Ref<oracle_ITEM> row = oracle_Table::Find(stage);
    if (!row) {
        MyLog::LogError("OracleMainUI InitStar id={0} oracle_Table==null", stage);
        return;
    }
    if (!starRoot)
        return;
    // The chapter decides how many stars there are and the run how many are lit: with 5 in all and
    // 2 earned, indexes 0 and 1 light up. Stars are added and never cleared here, so a second call
    // would double the row.
    const int all = row->AllStartCount();
    for (int i = 0; i < all; ++i) {
        const Ref<OracleStarItem> star = AddWidget<OracleStarItem>(StarItemPath, starRoot);
        star->SetLight(i < run->star);
        oracleStarItems.Add(star);
    }
}

// Brings the item row in line with the run: widgets whose id the run no longer counts are removed,
// known ones are updated in place, and new ids get a widget.
void OracleMainUI::RefreshSkillItem() {
    const Ref<FightDataTemp> run = Run();
    if (!run)
        return;
    // The ids are gathered first and removed afterwards, because removing from the dictionary
    // while walking it would upset the walk. An id missing from the run reads as 0.
    List<int> gone;
    for (const auto& [id, item] : oracleSkillItems)
        if (run->getItemDic.Get(id, 0) == 0)
            gone.Add(id);
    for (int i = gone.Count() - 1; i >= 0; --i) {
        const Ref<OracleSkillItem> item = oracleSkillItems[gone[i]];
        oracleSkillItems.Remove(gone[i]);
        if (item && !item->IsDestroyed())
            DeleteInstance(item->node(), true);
    }
    if (!itemSkillRoot)
        return;
    for (const auto& [id, count] : run->getItemDic) {
        Ref<OracleSkillItem> item = oracleSkillItems.Get(id);
        if (!item) {
            item = AddWidget<OracleSkillItem>(SkillItemPath, itemSkillRoot);
            item->node()->SetName(Format("item{0}", id));
            oracleSkillItems.Set(id, item);
        }
        // Runs for old widgets as well as new ones, which is how a changed count reaches a widget
        // that is already shown.
        item->Init(id, count, Bind(this, [this](const Ref<Oracle_item_effect>& row) { OpenReplyHeroHpUI(row); }));
    }
}

// Leaves roleSimple null when the root, the hero row or the model is missing. The rest of the
// window tests for that and goes on without an avatar.
void OracleMainUI::LoadPlayer() {
    if (!playerRoot)
        return;
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<hero_ITEM> row = HeroTable::Find(logic->mNPCHeroID);
    if (!row)
        return;
    roleSimple = stage::LoadDisplayModel(row->model, playerRoot, Vector3::Zero, Vector3::Zero);
    if (roleSimple) {
        roleSimple->node()->SetName("Avatar");
        // The model takes its root's layer on all its nodes, so that the camera that draws the
        // root draws the whole model too.
        roleSimple->node()->SetLayerOfSubtree(playerRoot->layer());
    }
    if (playerHeadRoot && roleSimple) {
        // The head overlay follows the avatar by projecting its node through this camera. It is
        // the same choice of camera as for the tile overlays.
        playerHeadRoot->m_camera_3D = camera3D ? camera3D : CanvasCameraOf(*node());
        playerHeadRoot->m_trans_3D = roleSimple->node();
    }
}

// The layout node holds the step between two neighbouring layers, not a place. With a step of (0,
// -10, 0), layer 1 lies at the origin and layer 3 at (0, -20, 0).
Vector3 OracleMainUI::GetMainLayerPos(int layer) const {
    return (mainLayerPos ? mainLayerPos->localPosition() : Vector3::Zero) * static_cast<float>(layer - 1);
}

// Starts from the main layer it connects to and adds its own step. With MysticalLayerNum 100,
// layer 100 lies one step away from that main layer and layer 101 two steps, so none of them
// covers it.
Vector3 OracleMainUI::GetMysticalLayerPos(int mainLayer, int layer) const {
    const Vector3 step = mysticalLayerPos ? mysticalLayerPos->localPosition() : Vector3::Zero;
    return GetMainLayerPos(mainLayer) + step * static_cast<float>(layer - Values::Get().MysticalLayerNum + 1);
}

// Makes the layer, places it under layerRoot and stores it by number. Callers look in
// oracleLayerDic first; calling this twice for one number would leave two layers in the same
// place.
Ref<OracleLayer3D> OracleMainUI::LoadLayer(const Ref<BaseScene>& oracleMap, Vector3 localPos) {
    if (!layerRoot)
        return nullptr;
    const Ref<OracleLayer3D> layer = AddWidget<OracleLayer3D>(LayerPath, layerRoot);
    layer->node()->SetName(Format("layer{0}", oracleMap->layer));
    layer->node()->SetLocalPosition(localPos);
    layer->node()->SetLocalScale({1, 1, 1});
    layer->node()->SetLocalAngles({0, 0, 0});
    layer->Init(oracleMap);
    oracleLayerDic.Set(oracleMap->layer, layer);
    return layer;
}

// Returns the stored layer or makes it at the first request, so a visited layer is not built
// again. Null when the run has no such layer, when it is a mystical one, or when layerRoot is
// missing.
Ref<OracleLayer3D> OracleMainUI::GetMainLayer(int layer) {
    if (const Ref<OracleLayer3D>* made = oracleLayerDic.Find(layer))
        return *made;
    Ref<BaseScene> scene;
    const Ref<FightDataTemp> run = Run();
    if (!run || !run->TryGetSceneByLayer(layer, scene)) {
        MyLog::LogError("OracleMainUI GetMainLayer not find scene layer={0}", layer);
        return nullptr;
    }
    if (scene->logicScene && scene->logicScene->IsMysticalLayer()) {
        MyLog::LogError("OracleMainUI GetMainLayer scene layer={0} is IsMysticalLayer", layer);
        return nullptr;
    }
    return LoadLayer(scene, GetMainLayerPos(layer));
}

// Shares the dictionary with the main layers, so a number must stand for one layer of either kind.
// The kind is checked only when the layer is first made.
Ref<OracleLayer3D> OracleMainUI::GetMysticalLayer(int mainLayer, int layer) {
    if (const Ref<OracleLayer3D>* made = oracleLayerDic.Find(layer))
        return *made;
    Ref<BaseScene> scene;
    const Ref<FightDataTemp> run = Run();
    if (!run || !run->TryGetSceneByLayer(layer, scene)) {
        MyLog::LogError("OracleMainUI GetMysticalLayer not find layer={0}", layer);
        return nullptr;
    }
    if (!scene->logicScene || !scene->logicScene->IsMysticalLayer()) {
        MyLog::LogError("OracleMainUI GetMysticalLayer layer={0} not is IsMysticalLayer", layer);
        return nullptr;
    }
    return LoadLayer(scene, GetMysticalLayerPos(mainLayer, layer));
}

void OracleMainUI::EnterLayer(int layer) {
    Ref<BaseScene> scene;
    const Ref<FightDataTemp> run = Run();
    // An unknown layer returns before any field is changed, so the window stays on the layer it
    // had.
    if (!run || !run->TryGetSceneByLayer(layer, scene)) {
        MyLog::LogError("OracleMainUI EnterLayer layer not exist, layer:{0}", layer);
        return;
    }
    curLayerData = scene;
    // curLayer is where the avatar is, showLayer what the player looks at. Entering joins the two;
    // the layer buttons then move showLayer alone.
    curLayer = showLayer = layer;
    ShowLayer(layer);
    const bool mystical = scene->logicScene && scene->logicScene->IsMysticalLayer();
    // ShowLayer has already made the layer, so this normally just fetches it from the dictionary.
    curLayer3D = mystical ? GetMysticalLayer(scene->logicScene->GetMysticalConnectLayer(), layer) : GetMainLayer(layer);
    // Keeping the world place stops the avatar from jumping when its parent changes. Callers that
    // want it on a tile set the position afterwards.
    if (roleSimple && curLayer3D && curLayer3D->playerRoot)
        roleSimple->node()->SetParent(curLayer3D->playerRoot, Keep::World);
    RefreshSwitchLayerBtnState(curLayerData);
}

// Answers the logic's layer change: enters the layer and puts the avatar on the given tile. The
// order matters, because the tile is looked up in the new curLayer3D and the angles count from the
// new parent.
void OracleMainUI::EnterLayer(const Ref<GridPosData>& pos) {
    if (!pos)
        return;
    EnterLayer(pos->layer);
    Ref<OracleGrid3D> grid;
    if (roleSimple && curLayer3D && curLayer3D->TryGetOracleGrid3D(pos->pos, grid)) {
        roleSimple->node()->SetPosition(grid->gridPosition());
        roleSimple->node()->SetLocalAngles({0, 0, 0});
    }
}

// Brings a layer into view without moving the avatar or changing curLayer, so the layer buttons
// can use it for browsing.
void OracleMainUI::ShowLayer(int layer) {
    Ref<BaseScene> scene;
    const Ref<FightDataTemp> run = Run();
    if (!run || !run->TryGetSceneByLayer(layer, scene)) {
        MyLog::LogError("OracleMainUI ShowLayer layer not exist, layer:{0}", layer);
        return;
    }
    Ref<OracleLayer3D> layer3D;
    Vector3 place;
    if (scene->logicScene && scene->logicScene->IsMysticalLayer()) {
        const int main = scene->logicScene->GetMysticalConnectLayer();
        layer3D = GetMysticalLayer(main, layer);
        place = GetMysticalLayerPos(main, layer);
    } else {
        layer3D = GetMainLayer(layer);
        place = GetMainLayerPos(layer);
    }
    // There is one set of tile overlays for all layers. It is bound anew to the layer in view,
    // otherwise taps and texts would still belong to the previous one.
    if (layer3D)
        layer3D->BindAllUIGrids(oracleGridItemUIDic);
    if (layerName && oracleItem)
        SetText(layerName, Format("{0}/{1}", layer, oracleItem->AllLayer()));
    RefreshSpecialEffect(scene);
    // The root slides and the layers keep their places in it. A layer at (0, -20, 0) needs the
    // root at (0, 20, 0), which brings it to the centre of the view. The slide starts from the
    // present position, so a quick second switch goes on from there.
    if (layerRoot)
        UITween::MoveInLocal(layerRoot, layerRoot->localPosition(), -place, LayerMoveTime)->SetEase(Ease::OutSine);
    UIEffectMgr::singleton()->ShowBlackScreen({});
}

void OracleMainUI::RefreshSwitchLayerBtnState(const Ref<BaseScene>& scene) {
    const Ref<BaseSceneLogic> logic = scene ? scene->logicScene : nullptr;
    // A scene without logic counts as mystical. That hides both buttons and also keeps the two
    // lines below from reaching through a null pointer.
    const bool mystical = !logic || logic->IsMysticalLayer();
    SetActive(showPreLayerBtn, !mystical && !logic->IsMainLayer());
    SetActive(showNextLayerBtn, !mystical && !logic->IsLastLayer());
}

void OracleMainUI::OnClickShowPreLayerBtn() {
    Ref<BaseScene> scene;
    const Ref<FightDataTemp> run = Run();
    // Reads the scene of the layer in view, not of the avatar's layer. IsMainLayer ends the walk
    // back, as it also hides the button.
    if (!run || !run->TryGetSceneByLayer(showLayer, scene) || !scene->logicScene || scene->logicScene->IsMainLayer())
        return;
    --showLayer;
    ShowLayer(showLayer);
    // The scene is read again because the buttons depend on the new layer, for instance on whether
    // it is the last one.
    if (run->TryGetSceneByLayer(showLayer, scene))
        RefreshSwitchLayerBtnState(scene);
}

void OracleMainUI::OnClickShowNextLayerBtn() {
    Ref<BaseScene> scene;
    const Ref<FightDataTemp> run = Run();
    if (!run || !run->TryGetSceneByLayer(showLayer, scene) || !scene->logicScene || scene->logicScene->IsLastLayer())
        return;
    // Browsing goes no further than the deepest layer reached. With maxLayer 3, going from 2 to 3
    // is allowed, while going from 3 to 4 only shows the tip.
    if (run->maxLayer < showLayer + 1) {
        MessageBoxMgr::singleton()->ShowTipMsg(NotReachedTip);
        return;
    }
    ++showLayer;
    ShowLayer(showLayer);
    if (run->TryGetSceneByLayer(showLayer, scene))
        RefreshSwitchLayerBtnState(scene);
}

// Shows the icon and text of the layer's special effect, or hides the icon when there is none.
// Past the test for None, logic can't be null, because a missing logic yields None.
void OracleMainUI::RefreshSpecialEffect(const Ref<BaseScene>& scene) {
    const Ref<BaseSceneLogic> logic = scene ? scene->logicScene : nullptr;
    const OracleEnum::SpecialEffectType type = logic ? logic->specialEffectType() : OracleEnum::SpecialEffectType::None;
    SetActive(specialEffectObj, type != OracleEnum::SpecialEffectType::None);
    // Closed at each change of layer, so that an open description doesn't stay up with the text of
    // another layer.
    SetActive(specialEffectTip, false);
    if (type == OracleEnum::SpecialEffectType::None)
        return;
    const Ref<Oracle_specialEffect_item> row = logic->SpecialEffectTable();
    if (!row)
        return;
    LoadImage(specialEffectImg, SpecialEffectIcons + row->icon, std::string());
    const Ref<Oracle_specialEffect_s_item> text = Oracle_specialEffect_s_Table::Find(row->id);
    if (!text) {
        MyLog::LogError("OracleMainUI RefreshSpecialEffect Oracle_specialEffect_s_item==null,id:{0}", row->id);
        return;
    }
    SetText(specialEffectName, text->name);
    SetText(specialEffectDesc, text->res);
}

void OracleMainUI::OnClickOpenSpecialEffectTipBtn() {
    SetActive(specialEffectTip, true);
}

void OracleMainUI::OnClickCloseSpecialEffectTipBtn() {
    SetActive(specialEffectTip, false);
}

void OracleMainUI::RefreshLastGridFireSpecialEffectState() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    Ref<OracleGrid3D> grid;
    // Tiles count from 1, so 0 means there is no last tile. The tile is sought in the avatar's
    // layer, even while another one is in view.
    if (logic->lastGridPos > 0 && curLayer3D && curLayer3D->TryGetOracleGrid3D(logic->lastGridPos, grid))
        grid->RefreshFireSpecialEffect();
}

// The card is taken by value, so the task holds its own reference and doesn't depend on the
// caller's. The hero is read before the window opens, and an empty slot passes an empty guid.
Task<> OracleMainUI::ClickHero(Ref<hero_widgets::IHeroHeadCard> headCard) {
    if (!headCard)
        co_return;
    const Ref<hero::IHero> hero = headCard->hero();
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(OracleHeroWeaponDetailName);
    if (const auto detail = view ? view->node()->Get<IOracleHeroWeaponDetail>() : nullptr)
        detail->Init(hero ? hero->guid() : Guid{});
}

// The base class gets each event first; only RefreshHead is handled here. Its value must be a
// hero's guid as text, and just that hero's weapon icons are rebuilt.
void OracleMainUI::OnEvent(const std::string& sevent, const Value& obj) {
    View::OnEvent(sevent, obj);
    if (sevent != RefreshHead)
        return;
    Guid guid;
    if (obj.IsNull() || !Guid::TryParse(obj.ToString(), guid)) {
        MyLog::LogError("Oracle OracleMainUI OnEvent sevent=OracleRefreshHead");
        return;
    }
    const Ref<OracleHeroHeadItem> head = allHeroHeads.Get(guid);
    if (!head) {
        MyLog::LogError("Oracle OracleMainUI OnEvent sevent=OracleRefreshHead not find HeroHeads");
        return;
    }
    head->RefreshWeapon();
}

void OracleMainUI::Return() {
    Close();
}

Task<> OracleMainUI::OnClickGiveUpBtn() {
    // Holds the window while the question is open, so that Close below has a live object even if
    // the window went away meanwhile.
    const Ref<OracleMainUI> self(this);
    if (!co_await Confirm(GiveUpBox))
        co_return;
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    // The run is given up before the window closes and the mode is entered anew. The logic is held
    // in a local reference, so the last call doesn't depend on the closed window.
    logic->GiveUp();
    self->Close();
    logic->EnterOracle(false);
}

} // namespace game::oracle
