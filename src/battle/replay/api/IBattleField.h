#pragma once

// The battlefield as the presentation below it sees it. The replay's field implements it; there is one at a time,
// from the battle scene's load until the field is cleared, and none outside a battle.
//
//     if (const Ref<IBattleField> field = IBattleField::singleton())
//         target = field->GetBulletTargetPos(slot, enemyCamp);
//
// Formation keys: slot for camp 1, slot + 9 x (camp - 1) for the others. A fighter's object id is its key; bullets
// take free ids from 100 up.

#include "base/List.h"
#include "base/Ref.h"
#include "engine/math/Vector.h"
#include "records/battle/Enums.h"

namespace game {
class Node;
}

namespace game::stage {
class Role;
class FightCamera;
class StageObject;
} // namespace game::stage

namespace game::replay {

class IRoundSequencer;

class IBattleField {
public:
    virtual ~IBattleField() = default;

    /// Null outside a battle.
    static Ref<IBattleField> singleton() { return Slot().Lock(); }

    virtual battle::PlaceSceneType sceneType() const = 0;
    /// The field's root: bullets, map and effects hang below it.
    virtual Ref<Node> root() const = 0;
    virtual Ref<stage::FightCamera> mainCamera() const = 0;
    /// The map model and, after an advance, its copy.
    virtual const List<Ref<Node>>& maps() const = 0;
    /// The round sequencer of this battle, or null.
    virtual Ref<IRoundSequencer> sequencer() const = 0;

    /// Null when absent or not a fighter.
    virtual Ref<stage::Role> FindRole(int id) const = 0;
    /// Null outside the object table.
    virtual Ref<stage::StageObject> FindObject(int id) const = 0;
    /// The position of formation key slot + 9 x (camp - 1), zero when absent.
    virtual Vector3 GetBulletTargetPos(int slot, int camp) const = 0;
    /// Destroyed at the start of the next frame.
    virtual void ReadyRemove(int id) = 0;

    /// Pauses bullets, beams and effects together, and every battle step.
    virtual void SetPause(bool pause) = 0;
    /// The frame loop runs.
    virtual bool doing() const = 0;
    virtual int frame() const = 0;
    /// The engine's time scale: the battle's speed-up.
    virtual float timeScale() const = 0;

    virtual void ClearData() = 0;
    /// Runs once: leaves the battle for the main scene, except on the idle fields.
    virtual void Clear() = 0;

protected:
    // The field registers itself here.
    static Weak<IBattleField>& Slot() {
        static Weak<IBattleField> current;
        return current;
    }
};

} // namespace game::replay
