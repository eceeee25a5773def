#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"

namespace game::team {

/// A stored team.
class DBTeam : public Object {
public:
    static void Describe(Class<DBTeam>& c);

    int TeamID = 0;
    NullableString TeamName;
    List<Guid> TeamHero; // one for each slot; the empty GUID where there is none
};

} // namespace game::team
