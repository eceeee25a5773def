#pragma once

// The visible flight of a skill's bullet from its attacker to its target. It carries an effect, flies by one of five
// kinds (from the caster, from the sky, an arc, standing, out and back), and when it arrives, runs out of time or is
// told to stop, runs the skill's bullet actions once and asks the field to remove it. Positions are in the effect
// root's frame.

#include "battle/rules/fighter/RoleSkillDelegate.h"
#include "battle/stage/Bezier.h"
#include "battle/stage/StageObject.h"

namespace game {
struct FightEffect_TableItem;
}

namespace game::battle {
class BulletActionData;
}

namespace game::stage {

class EffectController;

class BulletObj final : public StageObject {
public:
    static void Describe(Class<BulletObj>& c);

    void SetRoleData(const battle::BulletClientData& data);
    void SetData(const Ref<battle::BulletActionData>& data, int oId, int tId);
    const battle::BulletClientData& bulletClientData() const { return _bulletClientData; }
    void Excute(float fixDeltaTime) override;
    void SetPos(Vector3 vec) override;
    Vector3 GetOwnerEffectPos();
    Vector3 GetTargetPos();
    void DoAction();
    void NotidyDestroy() override;
    void Destory() override;
    void EffectDestory(const Ref<EffectController>& e);
    void Pause();
    void Resume();

    int ownerId = -1;
    int targetId = -1;
    Ref<GameobjBezier> bezier;
    Ref<battle::BulletActionData> bulletData;
    float time = -1;
    float doActionTime = -1;
    Vector3 targetPos;
    bool isRund = false;
    Ref<EffectController> effect;
    Ref<FightEffect_TableItem> fightEffect;
    float offsetY = 0.5f;
    battle::BulletClientData _bulletClientData;
    bool doAction = false;
    float moveDelays = 0;
    Ref<Node> ownerNodeTransform;
    bool isPause = false;

private:
    void BaseMove(float t);
    /// Moves towards `p` by `distance`; true on arrival.
    bool MoveToward(Vector3 p, float distance);
};

} // namespace game::stage
