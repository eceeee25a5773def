#pragma once

// The time card of a held seat: the cards held beside their icon, and the use of cards to lengthen the seat's
// protection, bought first when too few are held.

#include "modes/rift/ui/room/RoomPart.h"

namespace game::rift {

class UseTimeCardResult;

class RoomTimeCard final : public RoomPart {
public:
    using RoomPart::RoomPart;

    /// The card's icon under its root.
    void ShowIcon();
    /// "x{0}" of the cards held, once the player has a record of them.
    void ShowCount();
    /// Checks the mode, the seat and the day's cap, then confirms the use or the purchase of the missing cards.
    void Use();
    /// The server's answer to a use.
    void OnUsed(const Ref<UseTimeCardResult>& result);

private:
    void BuyAndUse(int need);
};

} // namespace game::rift
