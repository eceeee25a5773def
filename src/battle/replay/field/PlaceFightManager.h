#pragma once

// The battlefield: the component on the battle scene's field that owns all that stands on it during a battle. It
// takes the record from the battle scene, places the heroes and the monster waves in their formation, runs the battle
// frame by frame (the plugin calls _Update), lets waves come in, fires bullets, and ends the battle with the recorded
// result. There is one at a time; the presentation reaches it through IBattleField.
//
// A fighter's object id is its formation key: slot for camp 1, slot + 9 for camp 2. Bullets take free ids from 100.
//
// PlaceFightManager.cpp: set-up, fighters and lookups. PlaceFightManagerFrame.cpp: the frame, waves and bullets.
// PlaceFightManagerEnd.cpp: summons, copies, cut-ins and the end.

#include "battle/replay/api/IBattleField.h"
#include "battle/rules/fighter/RoleSkillDelegate.h"
#include "engine/math/Color.h"
#include "records/battle/record/PlaceFightData.h"
#include "social/guide/api/GuideEnum.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Camera;
class Light;
struct hero_ITEM;
struct model_ITEM;
struct monster_ITEM;
class IEventHandle;
class Tween;
} // namespace game

namespace game::stage {
class EffectController;
class StageObject;
} // namespace game::stage

namespace game::battle {
class NewSkillData;
} // namespace game::battle

namespace game::replay {

class PlaceAIManager;
class PlaceRoleAIData;

class PlaceFightManager : public UIItemWidget, public IBattleField {
public:
    static void Describe(Class<PlaceFightManager>& c);

    static constexpr int max_obj_count = 16384;
    static constexpr int FirstBulletId = 100;
    static constexpr const char* UltCutInPath = "Effect/texie"; // the ultimate's cut-in

    /// Null outside a battle.
    static Ref<PlaceFightManager> singleton() { return As<PlaceFightManager>(IBattleField::singleton()); }
    static int KeyOf(int slot, int camp) { return slot + 9 * (camp - 1); }
    /// The kinds of running tweens that the field keeps.
    enum class PlaceTweenType { AllMove = 0 };

    // IBattleField
    battle::PlaceSceneType sceneType() const override { return m_sceneType; }
    Ref<Node> root() const override { return fieldRoot; }
    Ref<stage::FightCamera> mainCamera() const override { return fightCamera; }
    const List<Ref<Node>>& maps() const override { return _maps; }
    Ref<IRoundSequencer> sequencer() const override;
    Ref<stage::Role> FindRole(int id) const override;
    Ref<stage::StageObject> FindObject(int id) const override;
    Vector3 GetBulletTargetPos(int slot, int camp) const override;
    void ReadyRemove(int id) override { removeIds.Add(id); }
    /// Queues an engine object for destruction at the next frame, once.
    void ReadyRemoveObj(const Ref<Node>& obj) {
        if (obj && !removeObjs.Contains(obj))
            removeObjs.Add(obj);
    }
    void SetPause(bool pause) override;
    bool doing() const override { return _doing; }
    int frame() const override { return _frame; }
    float timeScale() const override;
    void ClearData() override;
    void Clear() override;

    // Set-up.
    void PlaceFightData(const Ref<battle::PlaceFightData>& data);
    void StartFrame(int frame);
    void LoadMap(int stageID);
    /// A capture on green: the map hidden and the camera clearing to green while `b`, its sky again after.
    void SetGreenVisible(bool b);
    void SetSceneType(battle::PlaceSceneType type) { m_sceneType = type; }
    const Ref<battle::PlaceFightData>& record() const { return placeFightData; }

    // Fighters.
    Ref<PlaceRoleAIData> CreatPlayer(int id, const Ref<hero_ITEM>& item, Vector3 pos, Vector3 direct,
                                     const Ref<battle::PlaceRoleData>& rData, bool isAdd);
    Ref<PlaceRoleAIData> CreatMonster(int id, const Ref<monster_ITEM>& item, Vector3 pos, Vector3 direct,
                                      const Ref<battle::PlaceRoleData>& rData, bool isAdd);
    /// Put a new model in the place of the fighter at `id`, who keeps its controller: the hero or monster of `item`
    /// shown as `model`. Null, building nothing, when there is no fighter at `id` or the model cannot be made.
    Ref<PlaceRoleAIData> ChangePlayer(int id, const Ref<hero_ITEM>& item, const Ref<model_ITEM>& model, Vector3 pos,
                                      Vector3 direct, const Ref<PlaceRoleAIData>& rData);
    Ref<PlaceRoleAIData> ChangeMonster(int id, const Ref<monster_ITEM>& item, const Ref<model_ITEM>& model, Vector3 pos,
                                       Vector3 direct, const Ref<PlaceRoleAIData>& rData);
    /// A fighter's change of hero or form, shown at its place in the formation.
    void ChangeModel(const Ref<PlaceRoleAIData>& data, const Ref<hero_ITEM>& item, const Ref<model_ITEM>& mItem);
    void ChangeMonsterModel(const Ref<PlaceRoleAIData>& data, const Ref<monster_ITEM>& item,
                            const Ref<model_ITEM>& mItem);
    /// The fighter of that object id, with or without a model; null when there is none.
    Ref<PlaceRoleAIData> FindFighter(int id) const;
    const Dict<int, Ref<PlaceRoleAIData>>& roles() const { return _roles; }
    void DestoryStageObj(int id);
    bool GetReadyAddRole(int id, int camp) const;
    Vector3 GetIdToPos(int id) const;
    Ref<PlaceRoleAIData> FindNearTarget(const PlaceRoleAIData& r, bool isSame) const;
    bool fightStart() const { return _fightStart; }
    bool allMoveing() const { return _allMoveing; }
    bool allMonsterShowTime() const { return _allMonsterShowTime; }
    int moveIndex() const { return _moveIndex; }

    // The frame, waves and bullets.
    virtual void _Update(float t);
    void Excute(float t);
    bool CreateMonsters(bool first);
    void FightStart();
    void AllRoleShowTime(Action<> end);
    /// A monster's model, shrunk since its creation outside the idle fields, stands at full size for its entrance.
    static void ShowMonster(const PlaceRoleAIData& fighter);
    /// A monster's entrance on its model, which stands at full size, plays "born_up" and ends its show after a second;
    /// `end` follows.
    void EnterMonster(PlaceRoleAIData& fighter, Action<> end);
    void CreatBullet(const battle::BulletClientData& data, int nodeID);
    int GetNextUseID();
    /// Requests, in the background, what an ultimate of the hero with that painting shows: the cut-in with the first
    /// painting of a battle, then the painting and the hero's ready effect, once each.
    void LoadRoleUltRes(const std::string& roleName);
    /// Appends the effect and sound paths of a skill's actions, the first time the skill comes in a battle, and loads
    /// the definition of the action its move names. The caller loads the paths.
    void LoadSkillRes(const Ref<battle::NewSkillData>& newSkillData, List<std::string>& urls);
    /// Stores the running tweens of a kind, killing those stored before.
    void AddTweens(PlaceTweenType type, List<Ref<Tween>> tweens);
    /// Kills the running tweens of a kind where they stand.
    void RemoveTweens(PlaceTweenType type);
    bool GetNoBullets() const { return bulls.IsEmpty(); }
    void OneFrameForTests(float t) { Excute(t); }

    // Summons, copies, cut-ins and the end.
    int SummonRole(const Ref<PlaceRoleAIData>& roleFight, const Ref<battle::ImpactSummon>& impact, int id);
    void CopyRole(const Ref<battle::ImpactCopyRole>& impact, bool b, int copyID, const Ref<battle::RoleSkill>& fighter);
    void ShowTexie(const std::string& hurl, const Ref<PlaceRoleAIData>& hero, Action<> over);
    void SetAllRoleActive(const Ref<PlaceRoleAIData>& except, bool b);
    /// Every fighter but `except` takes that alpha at once.
    void SetAllRoleAlpha(const Ref<PlaceRoleAIData>& except, float a);
    /// Every fighter but `except` fades out to a tenth, or back in.
    void SetAllRoleFade(const Ref<PlaceRoleAIData>& except, bool aOut);
    /// Hides or shows the battle's effects and the windows' cameras, around a cut-in.
    void SetUIEffectVisible(bool b);
    void DoWin(battle::FightResult camp);
    /// The banner of a battle's start or of a boss wave, for two seconds; `end` runs when it goes, or at once.
    void PlayBanner(bool boss, Action<> end = {});
    bool aiDoing() const { return _aiDoing; }

    // The tutorial's highlight on a fighter: event 6 (fighter id, effect id) makes it, a node's end takes it away.
    void DoGuideEvent(guide::GuideEnum::EventType type, const List<int>& ps);
    void DoGuideNodeEndStepEvent();
    const Ref<stage::EffectController>& guideHighlight() const { return guideEffect; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    // For the idle show fights, which place their fighters themselves.
    /// The fight camera framed on the field; false without one.
    virtual bool SetupCamera();
    void SetIdToPos(int id, Vector3 pos) { idToPos.Set(id, pos); }
    bool isCleared() const { return isClear; }
    /// Stops an advance where it is and counts the field as not advanced.
    void ResetAdvance();
    Ref<stage::FightCamera> fightCamera;

private:
    void InitFormation();
    void EnterTable(int id, const Ref<PlaceRoleAIData>& fighter);
    /// The fighter's model from the presentation, or null after an error line.
    Ref<stage::Role> PopModel(const PlaceRoleAIData& fighter, int modelId, const char* kind);
    Ref<stage::Role> PopModel(const PlaceRoleAIData& fighter, const Ref<model_ITEM>& row, const char* kind);
    /// Both swaps: the new model of `row` shown for the controller at `id`.
    Ref<PlaceRoleAIData> SwapModel(int id, const Ref<hero_ITEM>& hero, const Ref<monster_ITEM>& monster,
                                   const Ref<model_ITEM>& row, Vector3 pos, Vector3 direct,
                                   const Ref<PlaceRoleAIData>& rData, const char* kind);
    Ref<PlaceRoleAIData> Enter(const Ref<PlaceRoleAIData>& fighter, const Ref<battle::PlaceRoleData>& rData,
                               bool isAdd);
    Task<> HideLoading();
    void WaveEnd(bool first);
    void GoOnCreateMonsters(bool first);
    void AllMove();
    void CheckAddMap();
    void AllMonsterShowTime(bool first);
    void CheckAllMonsterShowTime();
    void DoBossAudio();
    void RunBullets(float t);
    /// The sun turns over the field and dims, half a cycle a minute, then rises again.
    void SunCycle(float t);
    static void PauseBullet(const Ref<stage::StageObject>& object, bool pause);
    void AddRoleFight(const Ref<PlaceRoleAIData>& aiData);
    Task<> ShowOver();
    void FightOver();

    struct ReadyAddRoleData {
        Ref<PlaceRoleAIData> role;
        Ref<battle::PlaceRoleData> roleData;
    };

    Ref<Node> fieldRoot;
    Ref<Node> sunObj;
    Ref<Node> sunTransform;
    Ref<Light> sunLight;
    battle::PlaceSceneType m_sceneType = battle::PlaceSceneType::Main;
    bool m_showMap = true;

    Ref<Node> bulletRoot;
    Ref<Node> mapRoot;
    bool _doing = false;
    bool _guidePause = true;
    bool _aiDoing = true;
    int _frame = 0;
    int nextUseID = FirstBulletId;
    List<bool> occupied; // the object table: which ids are taken
    Dict<int, Ref<PlaceRoleAIData>> _roles;
    List<Ref<PlaceRoleAIData>> frameRoles;    // kept, for the walk of a frame
    Dict<int, Ref<PlaceRoleAIData>> fighters; // every fighter's controller by object id, added or not
    Dict<int, Ref<stage::StageObject>> bulls; // bullets and beams in flight
    List<Ref<stage::StageObject>> frameBulls; // kept, for the walk of a frame
    List<int> removeIds;
    List<ReadyAddRoleData> addRoleDatas;
    List<Ref<Node>> removeObjs;
    Ref<battle::PlaceFightData> placeFightData;
    List<Ref<Node>> _maps;
    bool _fightStart = false;
    List<Ref<battle::FightMonsterData>> fightMonsterDatas;
    Dict<std::string, bool> roleUltRess; // paintings whose ultimate was requested
    Dict<int, bool> roleSkillRess;       // skills whose paths were collected
    bool isWhite = true;                 // the day half of the sun's cycle
    float dayAllTime = 60;               // seconds of one half
    float dayTimeing = 0;                // into the current half
    Dict<int, Vector3> idToPos;
    int _moveIndex = 1;
    bool _allMoveing = false;
    bool _allMonsterShowTime = false;
    Ref<IEventHandle> waveEndTime;
    bool waveRemoved = false;
    bool waveFirst = false;
    Dict<int, Ref<PlaceRoleAIData>> noChangeRoles;
    bool isClear = false;
    bool greenCapture = false; // the field shows on green
    Color skyBackground;       // the camera's clear colour before the capture
    Ref<stage::EffectController> guideEffect;
    Dict<PlaceTweenType, List<Ref<Tween>>> typeTweens;
    List<Weak<Camera>> hiddenWindowCameras;
};

} // namespace game::replay
