#pragma once

#include "base/Ref.h"

namespace game {

/// The base of the block in which a feature saves its part of the player.
class PlayerLogicDataBase : public Object {
public:
    static void Describe(Class<PlayerLogicDataBase>& c);

    /// Fills a new block with its starting values.
    virtual void Create() {}
};

} // namespace game
