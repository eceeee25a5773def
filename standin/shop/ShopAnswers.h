#pragma once

#include "base/Event.h"
#include "economy/shop/api/ShopRules.h"
#include "records/platform/OrderParam.h"
#include "records/shop/Purchases.h"
#include "records/shop/ShopData.h"
#include "standin/server/Answers.h"
#include "standin/shop/ShopRows.h"

#include <functional>
#include <optional>

namespace game::standin {

/// The player's shops, stocked from their shelves. A shop sells the goods of the shelves that its rule lists, each made
/// by its row as the server makes goods, with a discount drawn from the row's discounts. A random shop draws its
/// shelves each time that it puts up a shelf. Purchases charge and grant; trades for real money are settled when the
/// pay service reports the payment. A shop whose rule names a row of the refresh table puts up a new shelf at that
/// row's times, and goods whose own row names one are sold afresh at its times.
///
/// The shelves go up when they are first asked for once the client's tables are loaded (ShopRows says why); goods that
/// other answers stock before then come after them. A new shelf whose time passes while no goods can be made (the
/// client in this process between two starts) goes up when the shops are next asked for, drawn as it would have been.
class ShopAnswers final : public Answers {
public:
    /// The longest countdown that a shop is sent: one whose row comes back later, or not at all, is asked for again
    /// when it ends.
    static constexpr int64_t LongestCountdown = 400 * 86400;
    /// The most shelves of a shop's rule that are read; those listed after them are left off.
    static constexpr int MostShelves = 64;
    /// The seed of the first shelf put up; each shelf after it draws from the next.
    static constexpr uint64_t FirstSeed = 1;

    explicit ShopAnswers(GameServer& server);
    void PushOnSelection() override;
    void OnRefresh(int refreshId) override;
    void OnTableSet(const std::string& name) override;
    /// Nothing has been bought: the first shelves go up without the sample's purchases.
    void OnNewCharacter(DateTime named) override;

    /// The shop of that id, or null.
    Ref<shop::ShopData> Shop(int shopId);
    /// The first goods of that "shop_item" row, or null.
    Ref<shop::ShopItem> Goods(int templateId);
    /// For the tests: puts goods on a shelf, as the next selection sends them. Goods with a time left are sold until it
    /// runs out, from the selection for those stocked before it, and every list sent says what is left of it.
    Ref<shop::ShopItem> Stock(int shopId, int templateId, int canBuyCount, int buyCount = 0, float discount = 0,
                              int leftTime = 0);

    List<Ref<shop::ShopData>> shops;
    List<Ref<shop::ShopRecord>> records;
    uint64_t seed = FirstSeed;
    /// Before the answer to a purchase, with the goods and the count.
    Event<const Ref<shop::ShopItem>&, int> onBought;
    /// A rule of the feature whose goods a shop sells: the message of its refusal of a purchase of `count` of the goods
    /// now, RefusedUntold to refuse it with no message, or 0 to sell.
    static constexpr int RefusedUntold = -1;
    void Restrict(int shopId, std::function<int(const shop::ShopItem&, int count)> refusal) {
        restrictions.Set(shopId, std::move(refusal));
    }
    /// A shop whose goods are a right that its feature pays out later: a purchase charges and counts it, and grants
    /// none of the goods, which only show what the right is worth.
    void SellRights(int shopId) { rights.Add(shopId); }
    /// What a purchase of `count` grants, worked out in 64 bits: none when it passes an int's range or would take a
    /// stack of the bag past the largest int, or when a reward of the row is below 0.
    std::optional<List<Reward>> Granted(const shop::ShopItem& item, int count) const;
    /// What one of the goods gives, as its row names it.
    List<Reward> GoodsOf(const shop::ShopItem& item) const;

private:
    ShopRows rows{server};
    /// The goods that came from the shops' shelves, which a new shelf replaces.
    List<Ref<shop::ShopItem>> shelved;
    bool stocked = false;
    /// Whether the first shelves go up with what the sample player has bought of them.
    bool samplePurchases = true;
    /// The shops whose new shelves fell due while no goods could be made, in the order of their times.
    List<int> due;
    uint64_t shelvesPutUp = 0;
    Dict<int, std::function<int(const shop::ShopItem&, int)>> restrictions;
    List<int> rights;
    /// When the goods on sale for a time stop being sold.
    Dict<Ref<shop::ShopItem>, DateTime> endsAt;
    bool selected = false;

    /// Sets the time left of the goods on sale for a time, before a list is sent.
    void CountDown();
    bool Ended(const Ref<shop::ShopItem>& item) const;

    Ref<shop::ShopData> NewShop(int shopId, int type, int refreshId);
    /// The shop of that id, or null, without putting up the shelves.
    Ref<shop::ShopData> Record(int shopId) const;
    /// Puts up every shop's first shelf, unless that has been done, and the new shelves that fell due meanwhile.
    void Shelve();
    /// The goods rows of the shelves that the shop's rule lists, in their order: of a random shop, a draw of them.
    List<int> GoodsOnShelves(int shopId);
    /// Replaces the goods of the shop's shelves by new goods of the shelves that it has now, ahead of any other goods.
    void PutUpShelf(shop::ShopData& shop);
    /// Sends the shops, each with the seconds until its row's next time, and what is left of their goods' time.
    void Send(const List<Ref<shop::ShopData>>& sent);
    /// The whole seconds from now until the next time of that row of the refresh table, at most LongestCountdown.
    int64_t SecondsToRefresh(int refreshId) const;
    /// A new shelf: every goods a new identity, and what was bought of those that no row of their own resets cleared.
    void Renew(shop::ShopData& shop);
    /// The goods as new goods of their row: none bought, and as many left as the row's limit allows new goods.
    void Restock(shop::ShopItem& item);
    /// The row of the refresh table that the goods' own row names; 0 for none.
    int OwnRefresh(const shop::ShopItem& item);
    int OwnRefresh(int templateId);
    Ref<shop::ShopBuyResult> Buy(Guid guid, int count);
    /// The goods as the shop's rules see them: their row, their stored state and, for card points, their ladder. None
    /// where a cell of the price (the currency, the price, a step of the ladder) is no number, which is told of.
    std::optional<shop::GoodsState> StateOf(const shop::ShopItem& item) const;
    /// A refresh that the player pays for: a new shelf, whose countdown goes on.
    void Refresh(int shopId);
    void Deliver(const Ref<platform::OrderParamBaseInfo>& order);
    std::pair<Ref<shop::ShopData>, Ref<shop::ShopItem>> Find(Guid guid);
};

} // namespace game::standin
