#pragma once

// Turns the game's milestones into analytics events: start-up loaded, a character created, logged in, a purchase
// started and finished, the forced tutorial finished, and each card drawn on a banner. The statistics manager gives
// each event the channel's own name. The plugin makes one, and binds the login's milestones; the player's wrapper
// binds those of the player's logics.

#include "framework/Singleton.h"
#include "records/common/StatisticsTrackEvent.h"

namespace game {
struct ShopItemData;
}

namespace game::platform {
class OrderParamBaseInfo;
}

namespace game::summon {
class GetCardDataItem;
}

namespace game::game_wrapper {

/// The kinds of draw that the analytics tell apart.
enum class GetCardType { Normal = 1, Ten = 2, ChooseTen = 3 };

class DaDianMgr final : public Singleton<DaDianMgr> {
public:
    DaDianMgr() = default;

    void OnGameInit();
    void OnLoadResOver();
    /// The patches have downloaded; the login plugin reports that itself.
    void OnLuaDownload() {}
    void OnRegisterOver();
    void OnLogin();
    void OnStartBuy(const ShopItemData& item);
    void OnBuyOver(const Ref<platform::OrderParamBaseInfo>& info);
    void OnGuideOver();

    /// The event of a drawn card: by its kind, whether its banner is permanent, and whether it came at position 0.
    static StatisticsTrackEvent DrawEvent(GetCardType kind, bool permanent, int position);
    /// Reports a card that the server says was drawn on a banner, `position` being the place that its push gives and
    /// `kind` the banner's kind of draw. Nothing, after an error line, without the data or the banner's activity.
    void OnGetCard(const Ref<summon::GetCardDataItem>& data, int position, GetCardType kind);

private:
    static void Report(StatisticsTrackEvent evt);
};

} // namespace game::game_wrapper
