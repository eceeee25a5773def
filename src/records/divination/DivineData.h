#pragma once

#include "base/Dict.h"
#include "base/Ref.h"

namespace game::divination {

/// The divinations left for each hero.
class InitData : public Object {
public:
    static void Describe(Class<InitData>& c);

    Dict<int, int> herosLeftDivineCount;
};

/// The pieces that a divination gave.
class PieceData : public Object {
public:
    static void Describe(Class<PieceData>& c);

    int resID = 0;
    int count = 0;
};

} // namespace game::divination
