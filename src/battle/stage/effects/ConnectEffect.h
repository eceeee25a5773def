#pragma once

// A beam: a line from an attacker to its target whose head travels there, runs the skill's bullet actions on arrival
// and then at even intervals while it holds, and at the end pulls back or runs after its head and removes itself.
// EffectConnect is the same line between two fixed nodes of an effect resource.

#include "base/List.h"
#include "battle/rules/fighter/RoleSkillDelegate.h"
#include "battle/stage/StageObject.h"

namespace game {
struct FightEffect_TableItem;
class Animation;
class LineRenderer;
class ParticleSystem;
} // namespace game

namespace game::battle {
class BulletActionData;
}

namespace game::stage {

/// Appends to `points` the start of every piece of a line from `startPos` to `destPos` whose midpoints are shifted at
/// random by up to half of `displace`, halving it until it falls below `detail`. The caller appends the end.
void CollectLinPos(List<Vector3>& points, Vector3 startPos, Vector3 destPos, float displace, float detail);

class ConnectEffect final : public StageObject {
public:
    static void Describe(Class<ConnectEffect>& c);

    void SetRoleData(const battle::BulletClientData& data, const Ref<Node>& o);
    void SetData(const Ref<battle::BulletActionData>& data, int oId, int tId, const Ref<Node>& o);
    const battle::BulletClientData& bulletClientData() const { return _bulletClientData; }
    void Excute(float t) override;
    void DoAction();
    void NotidyDestroy() override;
    void Destory() override;
    void Pause();
    void Resume();

    float detail = 1;
    float displacement = 0;
    Ref<Node> target;
    Ref<Node> start;
    float yOffset = 0;
    Ref<LineRenderer> _lineRender;
    List<Vector3> _linePosList;
    Ref<FightEffect_TableItem> effectData;
    Ref<Animation> anime;
    List<Ref<ParticleSystem>> particles;
    bool isPause = false;
    battle::BulletClientData _bulletClientData;
    bool doAction = false;
    int ownerId = -1;
    int targetId = -1;
    Ref<battle::BulletActionData> bulletData;
    float speed = 10;
    Vector3 nowPos;
    bool isBack = false;
    float connectTime = 0;
    float playSpeed = 1;
    int doNum = 1;
    float doOffsetTime = 0;
    float baseDoOffsetTime = 0;

protected:
    void Creation() override;

private:
    Vector3 StartPoint() const;
    Vector3 TargetPoint() const;
    void Draw(Vector3 from, Vector3 to);
};

class EffectConnect final : public Component {
public:
    static void Describe(Class<EffectConnect>& c);

    float detail = 1;
    float displacement = 0;
    Ref<Node> target;
    Ref<Node> start;
    Ref<LineRenderer> _lineRender;
    List<Vector3> _linePosList;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

} // namespace game::stage
