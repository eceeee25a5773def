#pragma once

// A fighter's slot data as the presentation sees it (`Role.aiData`): who it is, its properties and state, and whom it
// currently targets. The replay's fighter controller implements it.

#include "base/List.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"

namespace game::battle {
class RoleSkill;
class PlaceRoleData;
} // namespace game::battle

namespace game::stage {
class Role;
}

namespace game::replay {

class IFighterAI {
public:
    virtual ~IFighterAI() = default;

    virtual Ref<stage::Role> role() const = 0;
    /// Its slot now, 1-9.
    virtual int GetID() const = 0;
    virtual int camp() const = 0;
    /// The card it started as.
    virtual int startCardId() const = 0;
    /// 0 when absent; dodge is capped.
    virtual double GetProValue(battle::ProType type) const = 0;
    /// A bit of the status word: the FightConst bits and the StateType bits.
    virtual bool GetStatus(int bit) const = 0;
    virtual Ref<battle::PlaceRoleData> roleData() const = 0;
    virtual Ref<battle::RoleSkill> RoleSkill() const = 0;
    // Skill ids from the hero or monster row.
    virtual int speskill() const = 0;
    virtual int askill() const = 0;
    virtual int dskill() const = 0;
    virtual int comboskill() const = 0;
    virtual bool mayUseUlt() const = 0;
    /// Whom its battle state targets now; may be null.
    virtual Ref<stage::Role> target() const = 0;
    /// Readies what the fight keeps of each of these motions of its model (their lengths), and the watches of the
    /// fight's effects on the model's nodes, when the model is set up.
    virtual void ReadyMotions(const List<std::string>& names) = 0;
};

} // namespace game::replay
