#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "modes/challenge/api/ChallengeCommonEnum.h"

#include <optional>

namespace game::challenge {

/// One node of the browser's tree: a fight stage, a piece, a section or a chapter. A node owns its children, which
/// keep the order and the index they were created with; nodes are never removed.
class ChallengeCommonTemplate final : public Object {
public:
    ChallengeCommonTemplate() = default;
    ChallengeCommonTemplate(eChallengeTab tab, int id, int index) : tab(tab), id(id), index(index) {}

    /// The number shown to the player.
    int IndexStartByOne() const { return index + 1; }

    /// The child of that id, made at the end when there is none. Children match by id alone.
    Ref<ChallengeCommonTemplate> GetOrCreateTemplate(eChallengeTab childTab, int key);
    /// The child of that id, or null.
    Ref<ChallengeCommonTemplate> GetTemplate(eChallengeTab childTab, int key) const;
    /// The children, empty while there are none.
    const List<Ref<ChallengeCommonTemplate>>& Children() const;

    eChallengeTab tab = eChallengeTab::None;
    /// At the fight stage the fight type's value, below it the piece, section or chapter id.
    int id = 0;
    /// Among its siblings, from 0.
    int index = 0;
    /// Absent until the first child is added.
    std::optional<List<Ref<ChallengeCommonTemplate>>> items;
};

inline Ref<ChallengeCommonTemplate> ChallengeCommonTemplate::GetOrCreateTemplate(eChallengeTab childTab, int key) {
    if (!items)
        items.emplace();
    if (Ref<ChallengeCommonTemplate> found = GetTemplate(childTab, key))
        return found;
    return items->Add(New<ChallengeCommonTemplate>(childTab, key, items->Count()));
}

inline Ref<ChallengeCommonTemplate> ChallengeCommonTemplate::GetTemplate(eChallengeTab, int key) const {
    if (!items)
        return nullptr;
    for (const Ref<ChallengeCommonTemplate>& child : *items)
        if (child->id == key)
            return child;
    return nullptr;
}

inline const List<Ref<ChallengeCommonTemplate>>& ChallengeCommonTemplate::Children() const {
    static const List<Ref<ChallengeCommonTemplate>> none;
    return items ? *items : none;
}

} // namespace game::challenge
