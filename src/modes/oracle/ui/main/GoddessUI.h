#pragma once

// The goddess who hands out the run's weapons: her opening talk, the weapon offer, and her closing talk. The board
// starts her after a boss and when her item is used; the weapon screens end her.

#include "base/Event.h"
#include "base/List.h"
#include "base/Task.h"

namespace game::oracle {

class GoddessUI final : public Object {
public:
    /// A talk of -1 is none.
    void Start(int starTalk, int endTalk, bool isFree);
    Task<> OpenChooseUI();
    /// The choice is over.
    void InvokeEnd();

    Event<> End;
    int starTalk = -1;
    int endTalk = -1;
    List<int> weaponList;
    bool isFree = false;
};

} // namespace game::oracle
