/*
 * Shows one hero's main data, its skill icons and a model that can be turned and tapped. Refresh
 * fills the labels at once, while the model and the icons arrive later through coroutines, which
 * therefore check after each wait that their target still exists. ShowModel notes the wanted model
 * and creates the stage; OnStageShown builds a turntable before the stage's camera, and
 * LoadRoleSimple puts the model on it. Taps and drags act on whatever model and turntable stand at
 * that moment.
 */
#include "heroes/grow_up/ui/tabs/overview/ZonglanDetailUI.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/stage/api/DisplayModels.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Camera.h"
#include "framework/BaseRandom.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/Values.h"
#include "heroes/hero_widgets/api/ISkillGrid.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/effects/stages/UGuiEffectManager.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/pointer/EventTriggerListener.h"

namespace game::grow_up {

namespace {

constexpr int FromText = 835;
constexpr int SpeSkillText = 323, UnlockSkillText = 324, ComboSkillText = 325, ASkillText = 326, DSkillText = 327;
/// Its special skill plays no action on a tap.
constexpr int NoSpecialActionHero = 1060;
/// Degrees of turn per unit of sideways drag.
constexpr float TurnPerUnit = -2;
constexpr const char* GenderPath = "UI/Dynamic/HeroPublic/xingbie";
constexpr const char* StandAction = "stand";
/// Half the height that the stage's camera sees, and where the model's feet stand below its middle, in world units.
constexpr float StageCameraSize = 1.3f;
constexpr Vector3 StageFeet{0, -0.75f, 0};

} // namespace

void ZonglanDetailUI::Describe(Class<ZonglanDetailUI>& c) {
    c.Base<ZongLanTab>();
    c.Field<&ZonglanDetailUI::HeroNameText>();
    c.Field<&ZonglanDetailUI::BattleText>();
    c.Field<&ZonglanDetailUI::HarmText>();
    c.Field<&ZonglanDetailUI::LevelText>();
    c.Field<&ZonglanDetailUI::JobText>();
    c.Field<&ZonglanDetailUI::FromNameText>();
    c.Field<&ZonglanDetailUI::GenderNameImg>();
    c.Field<&ZonglanDetailUI::CountryText>();
    c.Field<&ZonglanDetailUI::RaceText>();
    c.Field<&ZonglanDetailUI::identityTxt>();
    c.Field<&ZonglanDetailUI::SkillContent>();
    c.Field<&ZonglanDetailUI::modelRoot>();
    c.Field<&ZonglanDetailUI::roleControlRect>();
    c.Field<&ZonglanDetailUI::skillGridPosLeft>();
    c.Field<&ZonglanDetailUI::skillGridPosRight>();
    c.Field<&ZonglanDetailUI::hideObjs>();
}

// Each Add here has its Remove in OnDisable; without that pairing, enabling the tab again would
// register the handlers a second time.
void ZonglanDetailUI::OnEnable() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->OnHideHeroInfoUI.Add<&ZonglanDetailUI::OnHideHeroInfoUI>(this);
    heroes->OnShowGMUIEvent.Add<&ZonglanDetailUI::OnShowGMUI>(this);
}

void ZonglanDetailUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>()) {
        heroes->OnHideHeroInfoUI.Remove<&ZonglanDetailUI::OnHideHeroInfoUI>(this);
        heroes->OnShowGMUIEvent.Remove<&ZonglanDetailUI::OnShowGMUI>(this);
    }
}

// Serves both events: the hide event switches these parts off and the show event switches them on
// again.
void ZonglanDetailUI::SetHidden(bool hidden) {
    for (const Ref<Node>& part : hideObjs)
        SetActive(part, !hidden);
}

void ZonglanDetailUI::Refresh(int resid) {
    // A press begun on the previous hero must not go on as a drag of the new one.
    isDown = false;
    ZongLanTab::Refresh(resid);
    // An id of 0 or a missing row ends the refresh before a label is touched.
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<hero_ITEM> row = HeroTable::Find(resid);
    const Ref<Hero_s_Item> texts = tables && tables->_Heros ? tables->_Heros->GetItemByID(resid) : nullptr;
    if (resid == 0 || !row || !texts)
        return;

    SetText(HeroNameText, texts->real_name);
    int64_t battle = 0;
    int level = 0, star = 0;
    // An existing hero object gives live values. Otherwise the power is asked for by id, the level
    // is the initial one and the star comes from the table row. The star is used again below to
    // decide which skills are locked.
    if (hero) {
        battle = hero->BattleValue();
        level = hero->dbHero()->dbLevel();
        star = hero->dbHero()->dbStarLevel();
    } else {
        battle = GetPlayerLogic<hero::IHeroLogic>()->GetCombatPower(resid);
        level = hero::Values::Get().InitHeroLevel;
        star = row->star;
    }
    SetText(BattleText, battle);
    SetText(HarmText, texts->harm);
    SetText(LevelText, level);
    SetText(JobText, texts->job_name);
    // The children are named by position number: for position 2 the child "2" is switched on and
    // its siblings off.
    if (JobText)
        for (const Ref<Node>& child : JobText->node()->children())
            child->SetActive(child->name() == std::to_string(row->position));
    SetText(FromNameText, ClientText(FromText, texts->name, texts->from_name));
    if (GenderNameImg)
        LoadImage(GenderNameImg, GenderPath + std::to_string(row->gender));
    SetText(CountryText, texts->country_name);
    SetText(RaceText, texts->race_name);
    SetText(identityTxt, texts->identity_name);

    // The order matters, since the first entry is the one played when the hero is shown: the
    // normal skill if it has an id. Ids of 0 are left out, and an id that fills two places is
    // added twice, so a random tap picks it more often.
    playSkillAction.Clear();
    for (const int id : {row->norskill, row->speskill, row->comboskill, row->askill, row->dskill})
        if (id > 0 && !(id == row->speskill && resid == NoSpecialActionHero))
            playSkillAction.Add(id);

    if (const Ref<model_ITEM> model = tables->_Model ? tables->_Model->GetItemByID(resid) : nullptr) {
        ShowModel(resid, model->prefabName);
        if (roleControlRect) {
            const Ref<EventTriggerListener> listener = EventTriggerListener::Get(roleControlRect);
            listener->onDown = Bind(this, [this](const Ref<Node>&) { isDown = true; });
            listener->onUp = Bind(this, [this](const Ref<Node>&) { isDown = false; });
            listener->onClick = Bind(this, [this](const Ref<Node>&) { PlayRandomSkill(); });
            // A drag of 10 units to the right turns the model by -20 degrees about the vertical
            // axis. The turntable is read at the time of the drag, so the handler keeps working
            // after the stage has made a new one.
            listener->onDrag = Bind(this, [this](const Ref<Node>&, Vector2 delta) {
                if (isDown && _turntable)
                    _turntable->SetLocalAngles(_turntable->localAngles() + Vector3{0, TurnPerUnit * delta.x, 0});
            });
        }
        // An action still running on the previous model would otherwise block the one for this
        // hero.
        bPlayAction = false;
        if (!playSkillAction.IsEmpty())
            PlaySkill(playSkillAction.First());
    }

    DestroySubTrans(SkillContent);
    skill.Clear();
    // The order of this table sets which skills get an icon, since just the first two with an id
    // are shown. The normal skill has no place here, although a tap can play its action.
    const std::pair<int, std::pair<int, hero::SkillType>> kinds[] = {
        {row->speskill, {SpeSkillText, hero::SkillType::SpeSkill}},
        {row->comboskill, {ComboSkillText, hero::SkillType::ComboSkill}},
        {row->askill, {ASkillText, hero::SkillType::ASkill}},
        {row->dskill, {DSkillText, hero::SkillType::DSkill}},
    };
    for (const auto& [id, kind] : kinds)
        if (id > 0)
            skill.Add(hero::IHeroLogic::GetSkillItem(id, 0, ClientText(kind.first), kind.second));
    // With no speskill but a comboskill and an askill, those two are shown. Further skills stay in
    // the list without an icon.
    const int shown = std::min(skill.Count(), 2);
    // The two position nodes tell each icon which side to place its tips on, first left, then
    // right.
    for (int i = 0; i < shown; ++i)
        CreateSkillGrid(skill[i], false, false, SkillContent, i == 0 ? skillGridPosLeft : skillGridPosRight);
    // Every entry has its grid; one of skill 0 stays empty and answers a touch with the note of a skill unknown.
    const List<Ref<UnLockSkillItem>>& unlocks = row->unLockSkillItems;
    for (int i = 0; i < unlocks.Count(); ++i) {
        const Ref<UnLockSkillItem>& unlock = unlocks[i];
        // The star level is a threshold: with 4 required, a hero of star 3 shows the lock and one
        // of star 4 does not.
        const Ref<hero::ISkill> locked = hero::IHeroLogic::GetSkillItem(
            unlock->skillID, unlock->starLevel, ClientText(UnlockSkillText), hero::SkillType::SpSkill);
        skill.Add(locked);
        // Continues the left and right alternation of the icons above. After one shown skill the
        // first entry here has 0 + 1, which is odd, and goes right; after two it goes left.
        CreateSkillGrid(locked, true, star < unlock->starLevel, SkillContent,
                        (i + shown) % 2 == 0 ? skillGridPosLeft : skillGridPosRight);
    }
}

// The arguments are taken by value because the coroutine may outlive the statement that started
// it, and references to the caller's values could dangle after the wait.
Task<> ZonglanDetailUI::CreateSkillGrid(Ref<hero::ISkill> skillItem, bool isSetLock, bool isLock, Ref<Node> parent,
                                        Ref<Node> tarRect) {
    if (!parent)
        co_return;
    const Ref<hero_widgets::ISkillGrid> grid =
        co_await GetPlayerLogic<hero::IHeroLogic>()->CreatGridAsync(skillItem, parent);
    // The tab can be destroyed while the grid is being made, so its state is checked again before
    // the grid is set up.
    if (!grid || IsDestroyed())
        co_return;
    grid->SetTipsVisible(true);
    grid->SetLocateTarget(tarRect);
    // Plain skills leave the lock as the grid was made; the unlockable ones set it either way.
    if (isSetLock)
        grid->SetLock(isLock);
}

// A node that has been destroyed can still be referenced here, so it is reported as null.
Ref<Node> ZonglanDetailUI::model() const {
    return roleTransform && !roleTransform->IsDestroyed() ? roleTransform : nullptr;
}

void ZonglanDetailUI::ShowModel(int heroID, const std::string& modelName) {
    // Stored before anything else, because OnStageShown reads both values when the stage appears,
    // which may be after this method has returned. If the hero changes in between, the last one
    // stored is loaded.
    modelID = heroID;
    modelPrefab = modelName;
    if (!roleStage && modelRoot) {
        const Ref<UGuiEffectManager> stages = UGuiEffectManager::Instance();
        roleStage = stages ? stages->Create() : nullptr;
        if (!roleStage)
            return;
        const Ref<Node>& picture = roleStage->node();
        picture->SetName("ModelStage");
        picture->SetParent(modelRoot);
        // Anchors at opposite corners with no extra size stretch the picture over the whole of
        // modelRoot.
        picture->SetAnchors(Vector2::Zero, Vector2::One);
        picture->SetSizeDelta(Vector2::Zero);
        picture->SetAnchoredPosition(Vector2::Zero);
        picture->SetLocalScale(Vector3::One);
        // Twice the area in each direction: an area of 300 by 400 is drawn at 600 by 800, which
        // gives a finer picture.
        roleStage->renderSize = modelRoot->size() * 2;
        roleStage->SetCameraSize(StageCameraSize);
        roleStage->SetEnable(false);
        // One entry without a template keeps the stage showing; the turntable stands before its camera.
        roleStageEntry = roleStage->AddEffectNode(Ref<Node>());
        // The first load is left to this callback, as there is no turntable to put a model on
        // until the stage has a camera.
        roleStageEntry->ShowAction = Bind<&ZonglanDetailUI::OnStageShown>(this);
        return;
    }
    // Without a turntable nothing is loaded now; OnStageShown will load the stored model.
    if (_turntable && !_turntable->IsDestroyed())
        LoadRoleSimple(heroID, modelName);
}

void ZonglanDetailUI::OnStageShown() {
    // These belonged to the earlier camera, so the references are dropped before new nodes are
    // made.
    _turntable = nullptr;
    roleTransform = nullptr;
    roleSimple = nullptr;
    const Ref<Camera> camera = roleStage ? Ref<Camera>(roleStage->EffectCamera) : nullptr;
    if (!camera)
        return;
    // As a child of the camera's node the turntable keeps its place in the picture, and on the
    // same layer it is drawn with the stage.
    _turntable = Node::Create("Turntable", camera->node());
    _turntable->SetLayerOfSubtree(camera->node()->layer());
    _turntable->SetLocalPosition(StageFeet);
    if (modelID != 0)
        LoadRoleSimple(modelID, modelPrefab);
}

// Replaces the model on the turntable, one load at a time. The name is a copy, since modelPrefab
// can change while this waits. The wait is a loop because several calls may be waiting for the
// same load: the first to go on starts another, which the next must wait for too.
Task<> ZonglanDetailUI::LoadRoleSimple(int heroID, std::string modelName) {
    // A load still under way finishes first, and this one replaces what it showed.
    while (!roleSimpleTask.IsCompleted())
        co_await Task<>(roleSimpleTask);
    if (IsDestroyed())
        co_return;
    if (roleTransform) {
        roleTransform->Destroy();
        roleTransform = nullptr;
        roleSimple = nullptr;
    }
    // Kept in a local so that, after the load, it can be compared with the current turntable.
    const Ref<Node> turntable = _turntable;
    if (!turntable || turntable->IsDestroyed())
        co_return;
    // The number marks this load as the latest; a later one raises modelLoads and so makes this
    // result outdated.
    const int load = ++modelLoads;
    roleSimpleTask = stage::LoadDisplayModelAsync(heroID, turntable, Vector3::Zero, Vector3::Zero);
    const Ref<stage::RoleSimple> loaded = co_await Task<Ref<stage::RoleSimple>>(roleSimpleTask);
    if (load != modelLoads || IsDestroyed() || turntable != _turntable) {
        // A later load has begun meanwhile, or the stage was made again: they show their own.
        if (loaded)
            loaded->node()->Destroy();
        // The task is cleared by the load that is still the latest; otherwise the member already
        // holds another load's task.
        if (load == modelLoads)
            roleSimpleTask = {};
        co_return;
    }
    roleSimpleTask = {};
    if (!loaded)
        co_return;
    // Object and node are set together and cleared together, so that an action does not start on
    // half a model.
    roleSimple = loaded;
    roleTransform = loaded->node();
    roleTransform->SetName(modelName);
    const Vector3 scale = roleTransform->localScale();
    roleTransform->SetLocalScale({1, scale.y, scale.z});
    // The turntable got its layer before this model existed, so the new nodes need it as well.
    roleTransform->SetLayerOfSubtree(turntable->layer());
    roleSimple->ShowShadow();
    roleSimple->SetAction(StandAction, true);
    roleTransform->SetLocalPosition(Vector3::Zero);
    // A turn left by the previous model is undone, so the new one faces front.
    turntable->SetLocalAngles(Vector3::Zero);
}

void ZonglanDetailUI::PlayRandomSkill() {
    if (!playSkillAction.IsEmpty())
        PlaySkill(playSkillAction[BaseRandom::Next(playSkillAction.Count())]);
}

// Turns the id into an action name; PlayAction decides whether it may start.
void ZonglanDetailUI::PlaySkill(int skillid) {
    PlayAction(GetPlayerLogic<replay::IBattleClientLogic>()->GetSkillActionName(skillid));
}

// Requests made during an action are dropped, not queued. The flag is set before the wait, so a
// second tap is turned away.
Task<> ZonglanDetailUI::PlayAction(std::string name) {
    if (bPlayAction || !roleTransform)
        co_return;
    bPlayAction = true;
    if (!roleSimple) {
        bPlayAction = false;
        co_return;
    }
    // The local reference keeps hold of the model that started the action, as the member may point
    // to another one by the time it ends.
    const Ref<stage::RoleSimple> model = roleSimple;
    co_await model->PlayActionOnceAsync(name);
    // Returns to standing if that model is still the one shown; a replacement already stands by
    // itself.
    if (model == roleSimple && !model->IsDestroyed())
        model->SetAction(StandAction, true);
    bPlayAction = false;
}

} // namespace game::grow_up
