/*
 * Searches, prunes and visits the tree of a skill's actions. Actions nest in two ways: some carry
 * a list of actions directly, while an impact action lists impacts that each have an action list
 * of their own. The helpers recurse through both, and the SkillData methods start them at the top
 * list.
 */
#include "records/battle/skill/SkillData.h"

#include "records/battle/impact/ImpactData.h"

namespace game::battle {
namespace {

using Actions = List<Ref<ActionData>>;
using ImpactVisitor = std::function<void(const Ref<ImpactData>& impact, const Ref<ActionData>& carrier)>;

Ref<Object> FindNode(const Actions& actions, int id);

Ref<Object> FindBelow(const Ref<ActionData>& action, int id) {
    if (const Actions* carried = action->carriedActions())
        return FindNode(*carried, id);
    if (const auto impacts = As<ImpactActionData>(action)) {
        for (const auto& impact : impacts->m_ImpactList) {
            if (impact->m_ID == id)
                return impact;
            if (const Ref<Object> found = FindNode(impact->m_ActionList, id))
                return found;
        }
    }
    return nullptr;
}

// Goes depth first and tests an action before what lies below it, so of several nodes with the
// same id the first on that path wins.
Ref<Object> FindNode(const Actions& actions, int id) {
    for (const auto& action : actions) {
        if (action->m_ID == id)
            return action;
        if (const Ref<Object> found = FindBelow(action, id))
            return found;
    }
    return nullptr;
}

/// A match ends the visit of its own action list only: a grafted branch may bring an id a second time.
bool RemoveNode(Actions& actions, int id) {
    bool removed = false;
    // Walks a copy of the list, because Remove changes the original while the loop still refers to
    // its element.
    for (const auto& action : Actions(actions)) {
        if (action->m_ID == id)
            return actions.Remove(action);
        if (Actions* carried = action->carriedActions())
            removed |= RemoveNode(*carried, id);
        const auto impacts = As<ImpactActionData>(action);
        if (!impacts)
            continue;
        for (const auto& impact : List(impacts->m_ImpactList)) {
            if (impact->m_ID == id)
                return impacts->m_ImpactList.Remove(impact);
            if (RemoveNode(impact->m_ActionList, id)) {
                impact->ShareActionList();
                removed = true;
            }
        }
    }
    return removed;
}

void VisitImpacts(const Actions& actions, const Ref<ActionData>& carrier, const ImpactVisitor& visit) {
    for (const auto& action : actions) {
        if (const Actions* carried = action->carriedActions()) {
            VisitImpacts(*carried, action, visit);
        } else if (const auto impacts = As<ImpactActionData>(action)) {
            for (const auto& impact : impacts->m_ImpactList) {
                // With a bullet that carries an impact action, the impact gets the bullet; with
                // the impact action alone, it gets that action.
                visit(impact, carrier ? carrier : action);
                // The null carrier starts afresh below an impact, so a bullet further up is not
                // noted for deeper impacts.
                VisitImpacts(impact->m_ActionList, nullptr, visit);
            }
        }
    }
}

} // namespace

Ref<Object> SkillData::FindImpactActionData(int id) const {
    return FindNode(m_ActionList, id);
}

bool SkillData::RemoveImpactData(int id, bool isRemove) {
    return isRemove ? RemoveNode(m_ActionList, id) : static_cast<bool>(FindImpactActionData(id));
}

void SkillData::SetImpactParents(ImpactParents* datas,
                                 const std::function<void(const Ref<ImpactData>&)>& impactA) const {
    VisitImpacts(m_ActionList, nullptr, [&](const Ref<ImpactData>& impact, const Ref<ActionData>& carrier) {
        if (datas)
            datas->Set(impact, carrier);
        if (impactA)
            impactA(impact);
    });
}

// An empty list gives false. Each top action examined needs its m_TargetData, and a single one
// whose target type is not an ActionFriendTargetType value makes the answer false.
bool SkillData::IsFriendSkill() const {
    const auto aimsElsewhere = [](const Ref<ActionData>& action) {
        return !IsDefined(static_cast<ActionFriendTargetType>(action->m_TargetData->m_TargetType));
    };
    return !m_ActionList.IsEmpty() && !m_ActionList.Exists(aimsElsewhere);
}

} // namespace game::battle
