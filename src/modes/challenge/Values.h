#pragma once

#include "base/Dict.h"
#include "modes/challenge/api/ChallengeCommonEnum.h"
#include "tables/values/TuningValues.h"

namespace game::challenge {

struct Values : TuningValues<Values> {
    static constexpr int Zero = 0;
    /// The keys of the talk lists are the fight type above this.
    static constexpr int TalkKeyBase = 2800;

    /// The string ids of the window's talk line, by fight type.
    Dict<eChallengeCommonFightType, List<int>> Normal_Talks = ReadTalks();

    /// Null when the fight type has none.
    const List<int>* GetNormal_Talks(eChallengeCommonFightType type) const { return Normal_Talks.Find(type); }

private:
    Dict<eChallengeCommonFightType, List<int>> ReadTalks() const {
        Dict<eChallengeCommonFightType, List<int>> talks;
        for (const int key : {2801, 2802})
            talks.Set(static_cast<eChallengeCommonFightType>(key - TalkKeyBase), Ints(key, ""));
        return talks;
    }
};

} // namespace game::challenge
