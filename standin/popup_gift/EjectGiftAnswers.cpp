/*
 * Turns rows of the EjectGift table into gifts backed by goods in the gift shop. conditionFinished
 * holds all gifts made so far: it answers GetEjectGift, receives the poped mark and keeps
 * MakeGifts from making a row twice.
 */
#include "standin/popup_gift/EjectGiftAnswers.h"

#include "records/popup_gift/Remote.h"
#include "records/shop/Remote.h"
#include "standin/shop/ShopAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"

namespace game::standin {

using namespace popup_gift;

namespace {

constexpr Guid EjectGiftLogicId{"5446B25E-93AE-43AD-8187-FC7A82901E61"};
constexpr int GiftShop = 6;
constexpr int OfferSeconds = 3600;

} // namespace

EjectGiftAnswers::EjectGiftAnswers(GameServer& server)
    : Answers(server), db(Save<EjectGiftPublicDatas>(EjectGiftLogicId)) {
    gate.On(IEjectGiftServer::TryGetEjectGift, [this] { return MakeGifts(); });
    gate.On(IEjectGiftServer::GetEjectGift, [this] { return db->conditionFinished; });
    gate.On(IEjectGiftServer::ConfirmPopGift, [this](const Ref<EjectGiftData>& shown) {
        // Matched by ejectId, as the client sends its own copy; a null or unknown gift leaves kept
        // null and answers false.
        const Ref<EjectGiftData> kept = db->conditionFinished.Find(
            [&](const Ref<EjectGiftData>& gift) { return shown && gift->ejectId == shown->ejectId; });
        if (kept)
            kept->poped = true;
        return static_cast<bool>(kept);
    });
}

// Returns just the gifts made by this call, so a second request with no newly met condition gets
// an empty list.
List<Ref<EjectGiftData>> EjectGiftAnswers::MakeGifts() {
    const SampleTable& rows = server.Table("EjectGift");
    const Ref<ShopAnswers> shops = server.Get<ShopAnswers>();
    List<Ref<EjectGiftData>> made;
    if (!offers)
        return made;
    const Ref<StatisticsAnswers> conditions = server.Get<StatisticsAnswers>();
    for (const int row : rows.ids()) {
        if (db->conditionFinished.Exists([&](const Ref<EjectGiftData>& gift) { return gift->ejectId == row; }) ||
            !conditions->Finished(rows.Int(row, "Achievement_condition")))
            continue;
        const Ref<shop::ShopItem> offer = shops->Stock(GiftShop, rows.Int(row, "shop_item_id"), 1, 0, 0, OfferSeconds);
        const auto gift = made.Add(New<EjectGiftData>());
        gift->ejectId = row;
        // Ties the gift to its goods in the shop by their GUID.
        gift->giftUID = offer->dbItem->guid;
        db->conditionFinished.Add(gift);
    }
    // Sent before the answer so that the client already has the goods that each giftUID names.
    if (!made.IsEmpty())
        gate.Push(shop::IShopClient::GetShopList, List<Ref<shop::ShopData>>{shops->Shop(GiftShop)});
    return made;
}

} // namespace game::standin
