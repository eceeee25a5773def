#pragma once

// A fighter on the field: the model of one combatant while a record is replayed. It lives on an empty node of its own
// with the model below it, faces left or right by mirroring the model along x, and is scaled by two factors, its row's
// and the one effects and entrances set.

#include "battle/stage/StageObject.h"

namespace game {
struct model_ITEM;
class BindRoleNode;
} // namespace game

namespace game::stage {

class Role : public StageObject {
public:
    static void Describe(Class<Role>& c);

    /// Its facing; the model always keeps a half turn about y and faces left or right by its x scale.
    Vector3 moveDirection() const { return _moveDirection; }
    void SetMoveDirection(Vector3 direction);
    void SetDirect(Vector3 vec) { SetMoveDirection(vec); }

    float fScale() const { return _fScale; }
    void ScaleModle(float fScale, float t);
    void ScaleTmpModle(float fScale);
    void ShowModle(float t);

    /// Of the model row, 1.7 and 0.7 without one; the scale plays no part.
    float GetHeight() const;
    float GetRadius() const;
    /// Null for an empty or unknown name, for B_GROUND (the fighter's own place) and without a BindRoleNode.
    Ref<Node> GetBindNode(const std::string& k) const;

    int camp = 1;
    std::string modelId;
    std::string roleName;
    Ref<model_ITEM> modelItem;
    Ref<BindRoleNode> bindRoleNode;

    Vector3 baseScale{1, 1, 1};

protected:
    void Creation() override;

private:
    float _fScale = 1;
    Vector3 _moveDirection;
    float _modleScale = 1;
    float _modleTmpScale = 1;
};

} // namespace game::stage
