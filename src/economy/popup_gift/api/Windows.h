#pragma once

// The pop-up gifts: a time-limited offer of the shop that the server makes once a condition of the player's
// statistics is met. It pops up once over the hub or the main line, and stays on the hub's gift button while it lasts.
// What the hub asks of it is activity::IEjectGiftClientLogic.

#include "base/Guid.h"
#include "base/List.h"
#include "records/popup_gift/EjectGiftData.h"
#include "ui/windows/WindowData.h"

namespace game::popup_gift {

constexpr Guid EjectGiftLogicId{"5446B25E-93AE-43AD-8187-FC7A82901E61"};

constexpr const char* EjectGiftName = "EjectGift";

/// The gift to show; the logic gives exactly one.
struct EjectGiftWindowData final : WindowData {
    static void Describe(Class<EjectGiftWindowData>& c) {
        c.Base<WindowData>();
        c.Field<&EjectGiftWindowData::ejectGifts>();
    }

    List<Ref<EjectGiftData>> ejectGifts;
};

} // namespace game::popup_gift
