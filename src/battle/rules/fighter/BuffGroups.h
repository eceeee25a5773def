#pragma once

#include "base/List.h"
#include "records/battle/action/ListEntries.h"

namespace game::battle {

using BuffGroups = List<Ref<BuffGroupData>>;

/// A group's bit in a status word. An id that does not fit has none, and so matches nothing.
constexpr int GroupBit(int id) {
    return id >= 0 && id <= 30 ? 1 << id : 0;
}

/// For a list of groups or of reject groups.
template <class Group>
int GroupBits(const List<Ref<Group>>& groups) {
    int bits = 0;
    for (const auto& group : groups)
        bits |= GroupBit(group->m_ID);
    return bits;
}

inline bool ShareGroup(const BuffGroups& a, const BuffGroups& b) {
    return (GroupBits(a) & GroupBits(b)) != 0;
}

} // namespace game::battle
