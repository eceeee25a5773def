#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "records/backpack/Enums.h"
#include "records/money/MoneyData.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/server/Answers.h"

#include <map>

namespace game::standin {

/// The player's purse. It starts with the "initValue" of every currency's row. At the times of the refresh row that
/// a currency's "dayReset" names, what is below its "initValue" is filled up to it; at those of each row of its
/// "addDayReset" list ("1#9") it gains its "addRefreshValue", never past its "addLimit"; and at those of its
/// "buyReset" its buys start again from the first tier. The client is told the currency as it then stands.
class MoneyAnswers final : public Answers {
public:
    using Currency = money::MoneyEnum::TypeEnum;

    explicit MoneyAnswers(GameServer& server);
    void PushOnSelection() override;
    void OnRefresh(int refreshId) override;
    /// A money table set anew: the purse keeps an amount of each currency that has a row, and of no other.
    void OnTableSet(const std::string& name) override;

    /// Gives back `amount` of a currency that refills, never past `limit`; one already there keeps what it holds. The
    /// client is told of a change.
    void Refill(Currency type, int64_t amount, int64_t limit);
    /// Adds to an amount, or takes from it, and pushes the change.
    void Add(Currency type, int64_t count);
    /// One price of a spend that names several.
    struct Cost {
        Currency type;
        int64_t count;
    };

    /// One item of a spend, which the bag weighs and takes.
    using Item = BackPackAnswers::Item;

    /// The spend of that one price.
    bool Spend(Currency type, int64_t count);
    /// Takes every price of a spend, or none; diamonds are taken from both kinds. They are weighed in order, each
    /// together with those before it in its currency: the first below 0 refuses the spend with nothing told, the first
    /// that the purse lacks refuses it with the client told what lacks, and one in a currency that the purse keeps no
    /// amount of with nothing told. A price of 0 passes and takes and pushes nothing, whatever its currency.
    bool Spend(const List<Cost>& costs);
    /// Takes every item and every price of a spend, or none. The items are weighed first, with nothing told, by the
    /// bag's rule (BackPackAnswers::Holds), and taken from its stacks in turn; the prices are weighed then as above.
    /// An item's count of 0 passes and takes nothing.
    bool Spend(const List<Cost>& costs, const List<Item>& items);
    /// The same spend, with nothing told of what lacks: for a request whose refusal the client tells in its own way.
    bool SpendSilently(const List<Cost>& costs, const List<Item>& items = {});
    /// Whether Spend would take these prices, or these prices and items, with nothing told.
    bool Holds(const List<Cost>& costs) const;
    bool Holds(const List<Cost>& costs, const List<Item>& items) const;
    /// Whether the purse can add these rewards of currencies, in turn: each in a currency that it keeps an amount of,
    /// and no amount past its 64 bits. A gain of 0 passes, whatever its currency.
    bool Fits(const List<Reward>& gains) const;
    /// The same for a gain of one currency that a reward's 32 bits do not carry, as a sale's proceeds.
    bool Fits(Currency type, int64_t gain) const;
    /// Whether the purse keeps an amount of that currency, which a price or a gain of it needs.
    bool Keeps(Currency type) const { return purse->allMoney.ContainsKey(type); }

    /// After a price is taken, with the currency it was named in and the amount.
    Event<Currency, int64_t> onSpent;

    const Ref<money::SC_Money_Item>& Record(Currency type) const { return purse->allMoney[type]; }
    /// Buys the currency's next tier at its price, as the client's buy of it does; false when none is left or the
    /// price lacks.
    bool BuyNextTier(Currency type, bool buyTip);

private:
    /// Adds a record, at its starting amount, for each currency of the money table that the purse lacks, and drops the
    /// records of those that it has no row of.
    void KeepTheTablesCurrencies();
    /// The index of the first price that the purse refuses, or -1 when it pays them all.
    int Refused(const List<Cost>& costs) const;
    /// Adds a gain to the totals of a weighing, each currency's starting at what is held: false when the purse keeps
    /// no amount of its currency, or the total would pass 64 bits. A gain of 0 passes.
    bool Adds(std::map<Currency, int64_t>& totals, Currency type, int64_t gain) const;
    /// Refuses that price: tells the client that its currency lacks (the diamonds' own push, or tip 1502 with the
    /// currency's name), unless the price is below 0 or in a currency that the purse keeps no amount of, which have
    /// nothing to tell. Gives back false, for the spend to answer.
    bool Refuse(const Cost& cost);
    void Take(Currency type, int64_t count);
    bool Buy(Currency type, int addCount, Currency costType, int cost, bool buyTip);

    const Ref<money::SC_Money_Data> purse = New<money::SC_Money_Data>();
};

} // namespace game::standin
