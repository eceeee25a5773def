#pragma once

// The display model that screens outside battle show: a hero or monster model in a window's 3D corner. It plays
// named actions, faces left or right by mirroring, fades, greys or darkens through its shader stack, carries an
// optional ground shadow, walks to a point, and takes a collider and small effects. Made only through the role
// manager's display-model loads.

#include "ui/core/UIItemWidget.h"

namespace game {
struct model_ITEM;
struct monster_ITEM;
class Animation;
class AnimationClip;
class TrailRenderer;
} // namespace game

namespace game::stage {

class RoleEditorAction;
class RoleShaders;

class RoleSimple final : public UIItemWidget {
public:
    static void Describe(Class<RoleSimple>& c);

    RoleSimple();

    Vector3 moveDirection() const { return _moveDirection; }
    void SetMoveDirection(Vector3 direction);
    void SetData(const Ref<model_ITEM>& row);
    void ScaleTmpModle(float s);
    void ScaleModle(float s, float t);
    void ShowModle();
    void SetAction(const std::string& id, bool loop);
    Task<> PlayActionOnceAsync(std::string id);
    float GetActionTime(const std::string& id);
    Ref<AnimationClip> LoadRoleAnimation(const std::string& model, const std::string& action);
    void SetAlpha(float v);
    bool Gray() const { return _gray; }
    void SetGray(bool b);
    void ShowShadow();
    void SetShadowAngle(float angle);
    void MoveToPos(Vector3 target, float speed, Action<> overCallback, bool isRun);
    void AddController();
    Ref<Node> AddEffect(const std::string& name, float time);
    void BindMonsterItem(const Ref<monster_ITEM>& row);
    Ref<Node> myTransform() const { return node(); }

    Vector3 baseScale{1, 1, 1};
    Ref<RoleEditorAction> editorAction;
    Ref<model_ITEM> model;
    float _fScale = 1;
    Ref<Animation> m_animation;
    std::string actionName;
    Ref<RoleShaders> roleShaders;
    float _alpha = 0;
    int _alphaShaderIndex = -1;
    Ref<TrailRenderer> trail;
    bool trailShown = false;
    bool _gray = false;
    int _grayShaderIndex = -1;
    float _modleScale = 1;
    float _modleTmpScale = 1;
    Ref<Node> shadowObj;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Ref<AnimationClip> Clip(const std::string& id);
    Routine ShowTrailLater();

    Vector3 _moveDirection;
};

} // namespace game::stage
