#pragma once

// The sounds and effects that belong to a model's animations rather than to a skill, and the model's own lasting
// effect, which stays on it but in the actions its row lists. The model row names timelines of the skill data; each
// fires its events at frames of an animation, on a clock of its own in frames of 0.0333 s.

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"

namespace game {
struct model_ITEM;
class Node;
} // namespace game

namespace game::battle {
class NewSkillActionData;
class SkillActionData;
} // namespace game::battle

namespace game::stage {

class RoleEditorAction final : public Object {
public:
    static constexpr float FrameTime = 0.0333f;

    RoleEditorAction();

    void SetUI(bool ui) { _ui = ui; }
    void SetModelData(const Ref<model_ITEM>& v, const Ref<Node>& owner);
    void SetAction(const std::string& id);
    void Excute(float t);

    Ref<model_ITEM> m_model;
    Ref<battle::NewSkillActionData> nowSkillActionData;
    Dict<std::string, Ref<battle::SkillActionData>> actionDatas;
    Weak<Node> myTransform;
    /// An effect the action started; `id` is its runtime id when the effect manager made it, which tells it from a
    /// later effect that reuses the same node.
    struct ActionEffect {
        Weak<Node> node;
        int id = -1;
    };
    List<ActionEffect> actionEffects;
    float actionTime = 0;

private:
    void DoFrame(int nowFrame);
    void AddEffect(int id);

    bool _ui = false;
};

} // namespace game::stage
