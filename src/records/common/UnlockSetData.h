#pragma once

#include "base/List.h"
#include "base/Ref.h"

namespace game {

/// The stored state of an unlock set.
class UnlockSetData : public Object {
public:
    static void Describe(Class<UnlockSetData>& c);

    List<int> FinilFinishStages; // the last finished stages; those before them follow from these
};

} // namespace game
