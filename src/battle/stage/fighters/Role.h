#pragma once

// A fighter on the field: the model of one combatant while a record is replayed. It lives on an empty node of its own
// that the role manager makes, loads its model below it, and advances and samples the model's clips itself in every
// battle step, so that pausing, freezing and the battle's speed stay under its control.
//
// Actions: `SetAction` plays one once or looped, through the per-fighter renaming of base actions and the table of
// which action may follow which; a missing clip falls back to "stand". Colours: every tint is a request in
// `colorCtrls`, multiplied from white and applied at most once a frame; an alpha below 1 swaps the toon materials to
// the transparent shader. Placement: the fighter faces left or right by mirroring the model along x, moves in timed
// straight lines or arcs, and is scaled by its row's factor times the one effects set.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Enum.h"
#include "battle/stage/Bezier.h"
#include "battle/stage/StageObject.h"
#include "battle/stage/fighters/ColorCtrlSet.h"
#include "engine/scene/Routine.h"
#include "records/battle/Enums.h"

namespace game {
struct model_ITEM;
struct hero_ITEM;
struct monster_ITEM;
class Animation;
class AnimationClip;
class BindRoleNode;
class CapsuleCollider;
class Material;
class Renderer;
class Shader;
} // namespace game

namespace game::battle {
class PlayerSync;
}

namespace game::replay {
class IFighterAI;
}

namespace game::stage {

class ModelSpeakData;
class RoleEditorAction;
class RoleShaders;

GAME_ENUM(RoleColorType, EffectAlpha = 0, EffectColor = 1, AnimColor = 2, ImpactColor = 3, SoulColor = 4);

class Role : public StageObject {
public:
    static void Describe(Class<Role>& c);

    using RoleColorType = stage::RoleColorType;
    enum class RoleActiveType { AlphaActive = 0 };

    Role();
    ~Role() override;

    // Loading
    void LoadAsync(const std::string& id);
    virtual void Create();
    virtual void SetDataOver();
    const std::string& prefabName() const;

    // Actions
    void SetAction(const std::string& id, bool loop);
    void SetAction(const std::string& id, float t);
    void SetLoopAction(const std::string& id, float t);
    void SetOneceLoopAction(const std::string& oneceid, const std::string& loopid);
    void AniPlay(const std::string& id, bool loop);
    void SetBaseActionName(const std::string& key, const std::string& v) { baseActions.Set(key, v); }
    void RecoverBaseActionName(const std::string& key) { baseActions.Set(key, key); }
    const std::string& ActionName() const { return actionName; }
    float ActionTime() const { return actionTime; }
    float ActionLenght() const { return actionEndTime; }
    float GetActionLeftTime(const std::string& id) const;
    void SetAniPlay(bool v) { _aniplay = v; }
    void Push() { isPause = true; }
    void Resume() { isPause = false; }

    // Clips
    Ref<AnimationClip> LoadRoleAnimation(const std::string& id, const std::string& actionId);
    void LoadAniAsync(const std::string& pName, const std::string& aName);
    void PreLoadAnis();
    /// The motions of its model, by name; empty until the model has loaded.
    const List<std::string>& MotionNames() const;
    Ref<AnimationClip> GetAnimationClip(const std::string& id) const;
    void AddAnimationClip(const Ref<AnimationClip>& clip);
    void AddAnimationClip(const Ref<AnimationClip>& clip, const std::string& animationClipName);
    void RemoveAnimationClip(const Ref<AnimationClip>& clip);

    // The battle step
    void Excute(float t) override;
    virtual void AniUpdate(float t);
    void AniSample(float t, float addt);
    virtual void BaseMove(float t);
    void DoAniEvent(std::string msg);
    bool dead() const { return _dead; }
    void SetDead(bool value) { _dead = value; }

    // Colours and alpha
    void CreateColor(Color c, RoleColorType t);
    void CreateBaseColor(Color c);
    void CreateHitColor(Color c);
    void CreateAlpha(float alpha, bool force);
    float GetAlpha() const;
    void RemoveAlpha();
    void AlphaFade(float f, bool aOut, Action<> callback);
    void DoHitFlash(Color c, float f);
    void AddStatusColor(int status, Color c);
    void CreateActive(bool b, RoleActiveType t);
    void SortStencil();
    void ShowShiHuaMaterials(bool b);
    int AddShader(const Ref<Shader>& shader, float t, Action<int> removeCallBack);

    // Placement
    Vector3 moveDirection() const { return _moveDirection; }
    void SetMoveDirection(Vector3 direction);
    void SetDirect(Vector3 vec) { SetMoveDirection(vec); }
    void Move(Vector3 vec);
    void MoveTo(Vector3 pos, float time, int t, const std::string& moveAction);
    bool Moveing() const { return moveing; }
    void SetMoveing(bool value) { moveing = value; }
    void SetServerOffsetPos(Vector3 v);
    /// A skill of the real-time fight by id. The model shows no skill of its own: the fight plays the action.
    void UseSkill(int id) {}
    float fScale() const { return _fScale; }
    void ScaleModle(float fScale, float t);
    void ScaleTmpModle(float fScale);
    void ShowModle(float t);
    void AddController();
    void UpdateController();
    /// Of the model row, 1.7 and 0.7 without one; the scale plays no part.
    float GetHeight() const;
    float GetRadius() const;
    /// Null for an empty or unknown name, for B_GROUND (the fighter's own place) and without a BindRoleNode.
    Ref<Node> GetBindNode(const std::string& k) const;
    void SyncOrigin();

    battle::RoleType roleType = battle::RoleType::Player;
    int camp = 1;
    List<std::string> animationNames;
    Ref<Animation> animation;
    std::string modelId;
    std::string roleName;
    std::string actionName;
    bool actionLoop = true;
    float actionTime = 0;
    float actionEndTime = 0;
    Action<const Ref<Role>&> actionEndBack;
    Weak<replay::IFighterAI> aiData;
    Ref<model_ITEM> modelItem;
    Dict<std::string, std::string> baseActions;
    Ref<BindRoleNode> bindRoleNode;
    Ref<RoleEditorAction> editorAction;
    Ref<ModelSpeakData> modelSpeakData;
    std::string oneceLoopID;
    std::string oneceID;
    Ref<RoleShaders> roleShaders;
    Action<std::string> aniEventCallBack;
    Action<const Ref<Role>&> destoryCallBack;
    bool isPause = false;
    bool isShow = true;
    Action<bool> showChange;

    // Colours
    Ref<ColorCtrlSet> colorCtrls = New<ColorCtrlSet>(Color::White);
    Ref<ValueCrtl<Color>> m_alpha_color_crtl;
    Ref<ValueCrtl<Color>> m_hit_color_crtl;
    Ref<ValueCrtl<Color>> m_base_color_crtl;
    List<Ref<Renderer>> m_renderers;
    bool hasRenderers = false; // a model without BindRoleNode has no renderer list
    struct ChangeInfo {
        Weak<Renderer> renderer;
        Weak<Material> material;
        Ref<Shader> shader;
    };
    List<ChangeInfo> changeInfos;
    float _aalpha = 1;
    float _aalphaMax = 0;
    bool _fadeOut = false;
    Action<> _alphaEnd;
    Dict<int, Ref<ValueCrtl<Color>>> typeColors;
    Dict<int, bool> typeActives;
    bool _isActive = true;
    float _hitColorTime = 0;
    List<Color> m_renderers_hit_color, m_renderers_hlight_color, m_renderers_handle_color,
        m_renderers_handleEmissive_color, m_renderers_tint_color;
    List<float> m_renderers_rampThreshold;
    struct StatusColor {
        int status = 0;
        Color color;
    };
    List<StatusColor> statusColors;

    // Placement
    Vector3 baseScale{1, 1, 1};
    float moveSpeed = 4;
    float nowMoveSpeed = 0;
    Ref<CapsuleCollider> myController;
    float speedRate = 1;
    Vector3 flashVec;
    Ref<StageObject> pxeRole; // the real-time fight's prediction body, when one is given
    float moveTime = 0;
    float moveingTime = 0;
    int moveType = 0;
    Vector3 moveEndPos;
    Vector3 moveStartPos;
    Action<const Ref<Role>&> moveEndBack;
    Ref<GameobjBezier> bezier = New<GameobjBezier>();

    /// Shared by all fighters, set when the first model arrives; forgotten at a relogin.
    static Ref<Shader>& shader();
    static Ref<Shader>& transparentShader();
    static void ClearShared();

protected:
    bool created() const { return _create; }
    void Creation() override;
    void OnDestroy() override;
    /// Plays `played` from its start; false when there is no clip of that name.
    bool StartClip(const std::string& played, bool loop);

private:
    void Attach(const Ref<Node>& model);
    void ApplyPendingAction();
    void MixColor(Color old, Color color);
    void HitColor(Color c, float t);
    void HLightColor(Color c);
    void InitStartHitColor();
    void FadeStep(float t);
    void HitStep(float t);
    Ref<ValueCrtl<Color>> Request(Ref<ValueCrtl<Color>>& slot, Color c);

    bool _loadOver = false;
    bool _create = false;
    bool _preLoadAnisFlag = false;
    bool _setDataOver = false;
    bool _aniplay = true;
    bool _dead = false;

    float _fScale = 1;
    Vector3 _moveDirection;
    Vector3 _serverOffsetPos;
    Vector3 _frameFixPos;
    int offsetNum = 0;
    float _modleScale = 1;
    float _modleTmpScale = 1;
    bool moveing = false;
};

/// Tints its fighter with a colour that clips animate.
class AnimRoleColor final : public Component {
public:
    static void Describe(Class<AnimRoleColor>& c);

    Weak<Role> m_role;
    Color m_color = Color::White;
    Color m_last_color = Color::White;

private:
    void OnCreate() override { m_role = node()->Get<Role>(); }
    void OnStart() override { m_role = node()->Get<Role>(); }
    void OnUpdate() override;
};

class PlayerRole final : public Role {
public:
    static void Describe(Class<PlayerRole>& c);

    void Create() override;
    Ref<hero_ITEM> HeroItem() const { return heroItem; }
    void SetHeroItem(const Ref<hero_ITEM>& item);
    /// A sync of the real-time fight for this player's hero, `all` for one of the whole scene. The hero keeps to its
    /// own keys: the sync changes nothing on it.
    void DoSyncPlayer(const Ref<battle::PlayerSync>& data, bool all) {}

    Ref<hero_ITEM> heroItem;
    std::string guid;
};

class MonsterRole final : public Role {
public:
    static void Describe(Class<MonsterRole>& c);

    Ref<monster_ITEM> MonsterItem() const { return monsterItem; }
    void SetMonsterItem(const Ref<monster_ITEM>& item);
    void InitShowTime();
    Routine DoShowTime(float t, Action<> end);
    /// Puts on the dark look of the monsters whose row asks for it.
    void Darken();
    bool showTime() const { return _isShowTime; }

    std::string guid;
    Ref<monster_ITEM> monsterItem;

protected:
    void Creation() override;

private:
    bool _isShowTime = true;
};

} // namespace game::stage
