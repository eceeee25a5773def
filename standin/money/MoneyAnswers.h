#pragma once

#include "base/Event.h"
#include "records/money/MoneyData.h"
#include "standin/server/Answers.h"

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

    /// Gives back `amount` of a currency that refills, never past `limit`; one already there keeps what it holds. The
    /// client is told of a change.
    void Refill(Currency type, int64_t amount, int64_t limit);
    /// Adds to an amount, or takes from it, and pushes the change.
    void Add(Currency type, int64_t count);
    /// Takes a price if the player has it; diamonds are taken from both kinds. Otherwise the client is told what lacks.
    /// A price below 0 is refused, with nothing told.
    bool Spend(Currency type, int64_t count);

    /// After a price is taken, with the currency it was named in and the amount.
    Event<Currency, int64_t> onSpent;

    const Ref<money::SC_Money_Item>& Record(Currency type) const { return purse->allMoney[type]; }
    /// Buys the currency's next tier at its price, as the client's buy of it does; false when none is left or the
    /// price lacks.
    bool BuyNextTier(Currency type, bool buyTip);

private:
    bool Buy(Currency type, int addCount, Currency costType, int cost, bool buyTip);

    const Ref<money::SC_Money_Data> purse = New<money::SC_Money_Data>();
};

} // namespace game::standin
