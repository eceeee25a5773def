#pragma once

// The player's side of the pop-up gifts. When the hub or the main line comes on top, or the player levels up, the
// first row whose condition is met and that has no gift yet is asked of the server; the gifts it makes are kept in
// the saved list, and the first one not shown yet pops up. Closing the pop-up marks its gift as shown. While a gift's
// offer lasts and is not sold out, the hub's gift button opens it again.

#include "economy/popup_gift/api/IEjectGiftLogic.h"
#include "records/popup_gift/EjectGiftData.h"
#include "records/shop/ShopData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::popup_gift {

class EjectGiftClientLogic final : public PlayerLogicPublicSingleton<EjectGiftClientLogic>, public IEjectGiftLogic {
public:
    static constexpr std::string_view repeatError = "Game.EjectGift.EjectGiftClientLogic repeat s_singleton error!";

    Ref<activity::EjectGiftData> MainGift() override;
    void ShowMainEjectGift() override;
    /// Asks for a gift or shows one; nothing while a guide runs.
    void TryOpenEjectGift();
    void CheckLevel(int level, int oldLevel);
    void ConfirmPopGift(const Ref<EjectGiftData>& data) override;
    void CloseEjectGift() {}

    const Ref<EjectGiftPublicDatas>& data() const { return publicData; }
    /// The first gift whose offer is valid, lasts and is not sold out; raises OnEjectGiftOpenEvent with it.
    Ref<EjectGiftData> GetGiftAvaliable();

private:
    void Load() override;
    void RefreshEject();
    void ShowEjectGift();
    /// Whether the home screen or the main line is the window on top.
    static bool IsHubOnTop();
    void Open(const Ref<EjectGiftData>& gift);
    bool OnSale(const EjectGiftData& gift) const;
    void OnShopitemBought(const Ref<shop::ShopItem>& item);
    void OnShopitemRemove(const Ref<shop::ShopItem>& item);
    Task<> RequestGifts();

    SavedData<EjectGiftPublicDatas> publicData{this, New<EjectGiftPublicDatas>()};
};

} // namespace game::popup_gift
