/*
 * Moves battle field objects through their node's local position, parks them out of sight and
 * hands removal requests to the field by id.
 */
#include "battle/stage/StageObject.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleField.h"
#include "engine/scene/Node.h"

namespace game::stage {

void StageObject::Describe(Class<StageObject>& c) {
    c.Base<UIItemWidget>();
}

void StageObject::OnCreate() {
    UIItemWidget::OnCreate();
    Creation();
}

Ref<Node> StageObject::myTransform() const {
    return node();
}

Vector3 StageObject::GetPos() {
    return myTransform()->localPosition();
}

void StageObject::SetPos(Vector3 vec) {
    myTransform()->SetLocalPosition(vec);
}

// Goes through the virtual SetPos, so overrides see both moves. Parking and return must alternate,
// as each parking overwrites lastPos.
void StageObject::SetOutScreen(bool b) {
    if (b) {
        lastPos = GetPos();
        SetPos(outScreenPos);
    } else {
        SetPos(lastPos);
    }
}

void StageObject::NotidyDestroy() {
    if (const Ref<replay::IBattleField> field = replay::IBattleField::singleton())
        field->ReadyRemove(id);
}

} // namespace game::stage
