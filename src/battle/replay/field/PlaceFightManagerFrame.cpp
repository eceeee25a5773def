// The frame of the battlefield, the monster waves with the field's advance, the opening show and the bullets.

#include "battle/replay/Values.h"
#include "battle/replay/api/IHurtDisplay.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/stage/StageObject.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/BulletObj.h"
#include "battle/stage/effects/ConnectEffect.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/Role.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "records/battle/action/BulletActionData.h"
#include "records/battle/skill/SkillActionData.h"
#include "resources/audio/AudioManager.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "social/guide/api/GuideManager.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/media/Effects.h"
#include "tables/rows/media/Sounds.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/scenes/SceneMgr.h"

namespace game::replay {
namespace {

// The same number serves two fields: BossWave is a value of the rounds' waveStartFlage,
// AdvancingWave one of a wave's startType.
constexpr int BossWave = 2;
constexpr int AdvancingWave = 2;
constexpr float WaveFadeSeconds = 1;
constexpr float MonsterShowSeconds = 1; // a monster's entrance
constexpr float MapLength = 66;

// Camp 1 looks along +x and whatever else along -x, so the two sides of the field face each other.
Vector3 FacingOf(int camp) {
    return camp == 1 ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
}

bool GuideRunning() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    return guides && guides->GetGuideStatus() == guide::GuideEnum::Status::Doing &&
           SceneMgr::IsIn(SceneMgr::SceneType::BattleScene);
}

/// Per-frame walks go over copies, since a step may add or remove fighters.
template <class T>
List<T> Copy(const Dict<int, T>& table) {
    // Where T is a Ref, a fighter taken out of the table midway stays alive until the walk is
    // over.
    List<T> copy;
    for (const auto& [id, value] : table)
        copy.Add(value);
    return copy;
}

} // namespace

// Handles the guide's pause, then the fight, then the hurt numbers. The numbers stand outside the
// _doing check, so they go on while the field is paused.
void PlaceFightManager::_Update(float t) {
    try {
        if (GuideRunning()) {
            // The exchange makes the pause fire on the change alone: over ten guide frames
            // SetPause(true) runs in the first, and the first frame after the guide runs
            // SetPause(false) once.
            if (!std::exchange(_guidePause, true))
                SetPause(true);
            if (guideEffect)
                guideEffect->Resume(); // it keeps playing while the field stands still
        } else if (std::exchange(_guidePause, false)) {
            SetPause(false);
        }
        if (_doing) {
            Excute(t);
            if (sunObj)
                SunCycle(t);
        }
        if (const Ref<IHurtDisplay> numbers = IHurtDisplay::singleton())
            numbers->Excute(t);
    } catch (const std::exception& error) {
        // An error raised when the battle scene is no longer current is dropped without a log
        // line. Within the battle, _doing goes off first, so that later updates do not enter
        // Excute and meet the same error every frame.
        if (!SceneMgr::IsIn(SceneMgr::SceneType::BattleScene))
            return;
        _doing = false;
        if (const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton())
            rounds->DoGameOver();
        MyLog::LogError("PlaceFight Error:{0}", error.what());
    }
}

// The order of the steps matters: queued fighters join, queued nodes and ids go, a due wave is
// created, the rounds decide, motions and models follow, bullets come last. An action that the
// rounds set is therefore stepped and passed to the model within the same frame.
void PlaceFightManager::Excute(float t) {
    ++_frame;
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    // The exchange takes the whole queue and leaves an empty one, so whatever is queued while this
    // loop runs waits for the next frame.
    for (const ReadyAddRoleData& ready : std::exchange(addRoleDatas, {})) {
        // A fighter may have left `fighters` between its queueing and this frame; it is then
        // dropped here instead of joining the rounds.
        if (!ready.role || !ready.roleData || !fighters.ContainsKey(ready.role->objectId()))
            continue;
        _roles.Set(ready.role->objectId(), ready.role);
        rounds->AddRoleAi(ready.role);
    }
    for (const Ref<Node>& obj : std::exchange(removeObjs, {}))
        obj->Destroy();
    for (const int id : std::exchange(removeIds, {}))
        DestoryStageObj(id);
    // Has to come after the removals: the timer in WaveEnd asked for the beaten wave's removal as
    // it set this flag, so the old monsters go before their places are filled again.
    if (std::exchange(waveRemoved, false))
        GoOnCreateMonsters(waveFirst);
    if (_aiDoing && rounds)
        rounds->Excute(t);
    // The walks go over kept copies, since a step may add or remove fighters, and a frame should not allocate.
    frameRoles.Clear();
    for (const auto& [id, fighter] : _roles)
        frameRoles.Add(fighter);
    for (const Ref<PlaceRoleAIData>& fighter : frameRoles) {
        // Step advances the motion and SyncModel then copies it; the other way round, the model
        // would show the place of the frame before.
        fighter->motion().Step(t);
        fighter->SyncModel();
        if (const Ref<stage::Role>& body = fighter->model; body && body->node() && !body->node()->IsDestroyed())
            body->Excute(t); // the model's clips, colours and fades
    }
    frameRoles.Clear();
    RunBullets(t);
    // Asked every frame besides the monsters' own end callbacks, so an entrance cut short by the
    // monster's removal still lets the round go on.
    if (_allMonsterShowTime)
        CheckAllMonsterShowTime();
}

// Turning _doing off keeps _Update out of Excute, which holds rounds, motions and bullet steps.
// The calls below hold what models, bullets and effects play on their own.
void PlaceFightManager::SetPause(bool pause) {
    _doing = !pause;
    for (const auto& [id, fighter] : _roles)
        if (fighter->model)
            pause ? fighter->model->Push() : fighter->model->Resume();
    for (const auto& [id, bullet] : bulls)
        PauseBullet(bullet, pause);
    if (const Ref<stage::EffectManager> effects = stage::EffectManager::singleton())
        effects->SetPause(pause);
}

// Tells whether another wave is on its way, not whether one was made: true while the timer of
// WaveEnd is pending, without starting a second one, and false once the list of waves is empty.
bool PlaceFightManager::CreateMonsters(bool first) {
    if (waveEndTime)
        return true;
    if (fightMonsterDatas.IsEmpty())
        return false;
    WaveEnd(first);
    return true;
}

// The first wave has nothing to clear and is created at once. A later one takes three stages: the
// fade, the removal by the timer, and the creation in the Excute that finds waveRemoved set.
void PlaceFightManager::WaveEnd(bool first) {
    if (first)
        return GoOnCreateMonsters(true);
    // The beaten wave fades out over the second before it is removed.
    for (const auto& [id, fighter] : _roles)
        if (fighter->camp() == 2 && fighter->model)
            fighter->model->AlphaFade(1, true, {});
    PlaceAIManager::singleton()->WaveEnd();
    waveFirst = false;
    if (waveEndTime)
        waveEndTime->Cancle();
    waveEndTime = TimeMgr::singleton()->AddOnceEvent(WaveFadeSeconds, Bind(this, [this] {
                                                         // Cleared first, because CreateMonsters reads a set
                                                         // waveEndTime as a wave still to come.
                                                         waveEndTime = nullptr;
                                                         waveRemoved = true;
                                                         for (const auto& fighter : Copy(_roles))
                                                             if (fighter->camp() == 2)
                                                                 ReadyRemove(fighter->objectId());
                                                     }));
}

void PlaceFightManager::GoOnCreateMonsters(bool first) {
    if (fightMonsterDatas.IsEmpty())
        return;
    const Ref<battle::FightMonsterData> wave = fightMonsterDatas.RemoveAt(0);
    // Must come before the monsters are placed: AllMove shifts idToPos, and the new wave would
    // otherwise stand one stretch behind the advance.
    if (!first && wave->startType == AdvancingWave)
        AllMove();
    bool boss = false;
    const Ref<MonsterTable> monsters = MonsterTable::singleton();
    for (const Ref<battle::PlaceRoleData>& entry : wave->monsters) {
        const Ref<monster_ITEM> row = monsters ? monsters->GetItemByID(entry->cardId) : nullptr;
        if (!row)
            continue;
        // Slots run from 1 to 9 in camps 1 and 2. An entry with id 10 or camp 3 is logged and
        // skipped, and the rest of the wave still comes in.
        if (entry->id < 1 || entry->id > 9 || (entry->camp != 1 && entry->camp != 2)) {
            MyLog::LogError("CreatMonster outside the field, id:{0} camp:{1}", entry->id, entry->camp);
            continue;
        }
        boss = boss || row->IsBoss();
        const int key = KeyOf(entry->id, entry->camp);
        CreatMonster(key, row, GetIdToPos(key), FacingOf(entry->camp), entry, true);
    }
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    rounds->waveStartFlage = boss ? BossWave : 1;
    // An advancing wave makes its entrance when the walk in AllMove completes, so for it, as for
    // the first wave, nothing but the boss music starts here.
    if (!first && wave->startType != AdvancingWave)
        AllMonsterShowTime(false);
    else if (boss)
        DoBossAudio();
    rounds->MonsterAllStart();
    // Read back from the rounds because AllMonsterShowTime may have set the flag anew from the
    // fighters on the field.
    const bool bossWave = rounds->waveStartFlage == BossWave;
    rounds->DoAllRoleSkill([bossWave](battle::RoleSkill& skill) { skill.waveBoss = bossWave; });
}

// Moves the fight one stretch along x. Slots, look target and heroes cover the same length, the
// latter two in the same time: a length of 30 at a speed of 10 takes 3 seconds.
void PlaceFightManager::AllMove() {
    _allMoveing = true;
    ++_moveIndex;
    const Values& values = Values::Get();
    const float length = values.runMapLength;
    // The slots jump at once while the fighters still walk, so a position looked up during the
    // advance is already the new one.
    for (auto& [key, pos] : idToPos)
        pos.x += length;
    RemoveTweens(PlaceTweenType::AllMove);
    const float seconds = length / values.runMapSpeed;
    List<Ref<Tween>> tweens;
    if (fightCamera) {
        // The look target eases along with the heroes; its end lets the next wave come in.
        if (const Ref<stage::StageObject>& look = fightCamera->lookTarget) {
            const Ref<Node> target = look->myTransform();
            tweens.Add(Tween::To<Vector3>(
                           target, [target] { return target->localPosition(); },
                           [target](Vector3 at) { target->SetLocalPosition(at); },
                           target->localPosition() + Vector3{length, 0, 0}, seconds)
                           ->SetEase(Ease::InOutQuad)
                           ->OnComplete(Bind(this, [this] {
                               _allMoveing = false;
                               AllMonsterShowTime(false);
                           })));
        }
        // The look offset dips by 2 in the first third and comes back in the last.
        const Ref<stage::FightCamera> camera = fightCamera;
        // Kept as the value to return to. With z0 at -5 and 3 seconds in all, the offset reaches
        // -7 after the first second, stays there for the second one and is back at -5 at the end.
        const float z0 = camera->lookOffset.z;
        const auto get = [camera] { return camera->lookOffset.z; };
        const auto set = [camera](float z) { camera->lookOffset.z = z; };
        tweens.Add(Tween::To<float>(camera->node(), get, set, z0 - 2, seconds / 3)->SetEase(Ease::Linear));
        tweens.Add(Tween::To<float>(camera->node(), get, set, z0, seconds / 3)
                       ->SetDelay(seconds * 2 / 3)
                       ->SetEase(Ease::Linear));
    }
    // The order of the two checks matters: with a camera the list holds the offset tweens, so an
    // empty list means no camera, and lookTarget is not read through a null.
    if (tweens.IsEmpty() || !fightCamera->lookTarget) {
        // Without a look target nothing tells the advance's end, so the entrance follows after its time.
        tweens.Add(Tween::Drive(node(), seconds, [](float) {})->SetEase(Ease::Linear)->OnComplete(Bind(this, [this] {
            _allMoveing = false;
            AllMonsterShowTime(false);
        })));
    }
    AddTweens(PlaceTweenType::AllMove, std::move(tweens));
    for (const Ref<PlaceRoleAIData>& fighter : Copy(_roles))
        if (fighter->roleType() == battle::RoleType::Player) {
            // The shifted slot becomes the hero's new home. Where the action playing refuses
            // "walk", MoveTo still carries the fighter along.
            fighter->startPos = GetIdToPos(KeyOf(fighter->id, fighter->camp()));
            fighter->motion().MoveTo(fighter->startPos, seconds, "walk");
        }
    CheckAddMap();
}

void PlaceFightManager::AddTweens(PlaceTweenType type, List<Ref<Tween>> tweens) {
    RemoveTweens(type);
    typeTweens.Set(type, std::move(tweens));
}

void PlaceFightManager::RemoveTweens(PlaceTweenType type) {
    if (const List<Ref<Tween>>* running = typeTweens.Find(type)) {
        // A copy, because `running` points into typeTweens and a callback during a kill could
        // change that table.
        const List<Ref<Tween>> killed = *running;
        for (const Ref<Tween>& tween : killed)
            if (tween)
                tween->Kill(false);
        typeTweens.Remove(type);
    }
}

// Acts on even advances alone, with two maps taking turns: the second advance puts a clone at 66,
// the fourth moves the first map to 132, the sixth moves the clone to 198.
void PlaceFightManager::CheckAddMap() {
    if (_maps.IsEmpty() || _moveIndex % 2 != 0)
        return;
    const Vector3 at{static_cast<float>(_moveIndex / 2) * MapLength, 0, 0};
    if (_maps.Count() == 1) {
        const Ref<Node> copy = _maps[0]->Clone(mapRoot);
        copy->SetLocalPosition(at);
        _maps.Add(copy);
        return;
    }
    _maps[0]->SetLocalPosition(at);
    // Swapping the two keeps the map furthest behind at index 0, the one to move next.
    _maps.Reverse();
}

void PlaceFightManager::AllMonsterShowTime(bool first) {
    _allMonsterShowTime = true;
    bool boss = false;
    for (const Ref<PlaceRoleAIData>& fighter : Copy(_roles))
        if (fighter->roleType() == battle::RoleType::Monster) {
            fighter->motion().SetOneceLoopAction("born_up", "stand");
            EnterMonster(*fighter, Bind<&PlaceFightManager::CheckAllMonsterShowTime>(this));
            boss = boss || fighter->GetIsBoss();
        }
    PlaceAIManager::singleton()->waveStartFlage = boss ? BossWave : 1;
    // The banner is for boss waves after the first; the music below plays for both.
    if (boss && !first)
        PlayBanner(true);
    if (boss)
        DoBossAudio();
    // Without monsters, or with none whose model runs an entrance, no callback would come, so this
    // direct check lets the round go on at once.
    CheckAllMonsterShowTime();
}

// One monster still in its show time holds the round back. Fighters whose model is not a
// MonsterRole do not count.
void PlaceFightManager::CheckAllMonsterShowTime() {
    for (const auto& [id, fighter] : _roles)
        if (const auto monster = As<stage::MonsterRole>(fighter->model); monster && monster->showTime())
            return;
    _allMonsterShowTime = false;
    PlaceAIManager::singleton()->OneRoundEffectOver();
}

// For a fighter without a MonsterRole model this returns without calling `end`, so a caller must
// not wait on that callback alone.
void PlaceFightManager::EnterMonster(PlaceRoleAIData& fighter, Action<> end) {
    const auto monster = As<stage::MonsterRole>(fighter.model);
    if (!monster)
        return;
    // The model takes up the motion's "born_up" now, so that the entrance plays it rather than the next sync.
    fighter.SyncModel();
    monster->StartRoutine(monster->DoShowTime(MonsterShowSeconds, std::move(end)));
}

void PlaceFightManager::ShowMonster(const PlaceRoleAIData& fighter) {
    if (const auto monster = As<stage::MonsterRole>(fighter.model))
        monster->ScaleModle(1, 0);
}

void PlaceFightManager::DoBossAudio() {
    const Ref<stage_ITEM> stage =
        placeFightData ? TableMgr::singleton()->_Stage->GetItemByID(placeFightData->stageID) : nullptr;
    // A stage without a row, or with a BossAudio of 0, keeps the music as it is.
    if (stage && stage->BossAudio > 0)
        if (const Ref<BackgroundAudioManager> music = BackgroundAudioManager::singleton())
            music->PlaySound(stage->BossAudio);
}

void PlaceFightManager::AllRoleShowTime(Action<> end) {
    float longest = 0;
    for (const Ref<PlaceRoleAIData>& fighter : Copy(_roles)) {
        fighter->motion().SetOneceLoopAction("born_up", "stand");
        if (fighter->roleType() != battle::RoleType::Monster)
            longest = std::max(longest, fighter->motion().ActionLength("born_up"));
        else
            EnterMonster(*fighter, {});
    }
    const Ref<PlaceFightManager> self = this;
    TimeMgr::singleton()->AddOnceEvent(longest, Bind(this, [this, end = std::move(end)] {
                                           Invoke(end);
                                           if (fightCamera)
                                               fightCamera->lookOffset.z += 1;
                                       }));
}

void PlaceFightManager::FightStart() {
    for (const Ref<PlaceRoleAIData>& fighter : Copy(_roles))
        fighter->FightStart();
    // Raised after the loop, so code run from a fighter's FightStart still finds the flag as it
    // was.
    _fightStart = true;
}

void PlaceFightManager::CreatBullet(const battle::BulletClientData& data, int nodeID) {
    const Ref<battle::BulletActionData>& definition = data.baseData;
    if (!definition)
        return;
    // Played before an id is sought, so a shot that finds the table full is still heard.
    if (definition->m_SoundID > 0)
        if (const Ref<AudioManager> audio = AudioManager::singleton())
            audio->PlayAudio(definition->m_SoundID);
    const Ref<stage::EffectManager> effects = stage::EffectManager::singleton();
    Ref<stage::StageObject> made;
    int id = -1;
    if (definition->m_IsConnect) {
        const Ref<stage::ConnectEffect> beam = effects ? effects->CreateConnect(definition->m_EffectID) : nullptr;
        if (!beam)
            return;
        // The id comes first: a beam or bullet that cannot start asks for its removal at once.
        if ((id = GetNextUseID()) < 0) {
            // The beam's node exists by now and has to be destroyed; the bullet branch takes its
            // id before it creates a node and has nothing to undo.
            beam->node()->Destroy();
            return;
        }
        Ref<Node> anchor;
        // With m_Multiple set, or no such fighter, the anchor stays null. Otherwise the bind node
        // named by the row is taken, and the fighter's own node where there is none.
        if (const Ref<stage::Role> from = definition->m_Multiple ? nullptr : FindRole(nodeID)) {
            const Ref<FightEffect_TableItem> row = stage::EffectManager::Row(definition->m_EffectID);
            const Ref<Node> bind = row && !row->m_parentNode.empty() ? from->GetBindNode(row->m_parentNode) : nullptr;
            anchor = bind ? bind : from->node();
        }
        beam->id = id;
        occupied[id] = true;
        bulls.Set(id, beam);
        beam->SetRoleData(data, anchor);
        made = beam;
    } else {
        if ((id = GetNextUseID()) < 0)
            return;
        const Ref<stage::BulletObj> bullet =
            Node::Create(std::to_string(definition->m_ID), bulletRoot)->Add<stage::BulletObj>();
        bullet->id = id;
        occupied[id] = true;
        bulls.Set(id, bullet);
        bullet->SetRoleData(data);
        made = bullet;
    }
    // SetPause reaches the bullets that are in the table when it runs. One made during a pause is
    // held here, and the later resume finds it in bulls.
    if (!_doing)
        PauseBullet(made, true);
}

// Finds a free id but does not reserve it: the caller must set `occupied`. With a table of 4 and
// nextUseID at 3, the search tries 3, 0, 1 and 2, then gives -1.
int PlaceFightManager::GetNextUseID() {
    // Ids wrap round to 0 past the table's end and skip what is taken; a full table makes no bullet.
    for (int tries = 0; tries < max_obj_count; ++tries) {
        int taken = nextUseID++;
        if (taken >= max_obj_count) {
            taken = 0;
            nextUseID = 1;
        }
        if (!occupied[taken])
            return taken;
    }
    return -1;
}

void PlaceFightManager::RunBullets(float t) {
    if (bulls.IsEmpty())
        return;
    frameBulls.Clear();
    for (const auto& [id, bullet] : bulls)
        frameBulls.Add(bullet);
    for (const Ref<stage::StageObject>& bullet : frameBulls)
        bullet->Excute(t);
    // Emptied after the walk too, so that the list does not keep a removed bullet alive until the
    // next frame.
    frameBulls.Clear();
}

// The table mixes two types, each with its own pause methods; an object of another type is left
// alone.
void PlaceFightManager::PauseBullet(const Ref<stage::StageObject>& object, bool pause) {
    if (const auto bullet = As<stage::BulletObj>(object))
        pause ? bullet->Pause() : bullet->Resume();
    else if (const auto beam = As<stage::ConnectEffect>(object))
        pause ? beam->Pause() : beam->Resume();
}

} // namespace game::replay

namespace game::replay {

void PlaceFightManager::SunCycle(float t) {
    dayTimeing += t;
    const float r = dayTimeing / dayAllTime;
    if (r >= 1) {
        dayTimeing = 0;
        isWhite = !isWhite;
    }
    // dayAllTime is the length of one half of the cycle, in which the sun turns by 180 degrees.
    // With isWhite set and r at 0.25 the angle is 90 - 180 * 0.25 = 45, and the light is a quarter
    // of the way from white to black.
    const float from = isWhite ? 90 : -90;
    if (sunTransform)
        sunTransform->SetLocalRotation(Quaternion::FromAngles(from + (-from - from) * r, 0, 0));
    if (sunLight)
        sunLight->color = isWhite ? Lerp(Color::White, Color::Black, r) : Lerp(Color::Black, Color::White, r);
}

// roleUltRess records the names already requested, so each painting is asked for once. The empty
// check must precede the first entry. Without placeFightData nothing is recorded, and the name can
// be requested again later.
void PlaceFightManager::LoadRoleUltRes(const std::string& roleName) {
    // The cut-in's model comes with the first painting of a battle.
    if (roleUltRess.IsEmpty())
        resources()->AddResourceAsync(UltCutInPath, BaseResourceSet::OnLoadResEnd{});
    if (!placeFightData || roleUltRess.ContainsKey(roleName))
        return;
    roleUltRess.Set(roleName, true);
    resources()->AddResourceAsync("Texture/RoleImg/" + roleName, BaseResourceSet::OnLoadResEnd{});
    resources()->AddResourceAsync("Effect/" + roleName + "_ult_ready", BaseResourceSet::OnLoadResEnd{});
}

// Collects paths into `urls` and leaves the loading of them to the caller. A skill id adds its
// paths on its first call alone; ids without a table row are passed over.
void PlaceFightManager::LoadSkillRes(const Ref<battle::NewSkillData>& newSkillData, List<std::string>& urls) {
    if (!newSkillData || !newSkillData->baseData)
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const auto effectPath = [&](int id) {
        if (const Ref<FightEffect_TableItem> row = tables->_FightEffect->GetItemByID(id))
            urls.Add("Effect/" + row->m_prefabName);
    };
    const int skillId = newSkillData->baseData->m_ID;
    if (!roleSkillRess.ContainsKey(skillId)) {
        roleSkillRess.Set(skillId, true);
        if (const Ref<battle::SkillActionData> action = newSkillData->GetSkillActionData()) {
            List<int> effectIDs, soundIDs;
            action->GetEffectSoundIDs(effectIDs, soundIDs);
            for (const int id : effectIDs)
                effectPath(id);
            for (const int id : soundIDs)
                if (const Ref<SoundItem> row = tables->_Sound->GetItemByID(id))
                    urls.Add(row->sound);
        }
        for (const int id : newSkillData->skillEffectIDs)
            effectPath(id);
    }
    // Outside the once-per-skill block, so it runs on repeated calls as well; the result is not
    // used here.
    if (const int action = newSkillData->ownActionID(); action > 0)
        battle::FightSkillData::singleton()->GetSkillAction(action);
}

} // namespace game::replay
