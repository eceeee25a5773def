/*
 * Keeps the currency records that the server sends and offers them to the client as amounts,
 * cells, rewards and buys. Record leads from a currency to its record, for GetMoneyDBData as well
 * as for the buying methods, and it reads the one shared field, allMoney. Since that field starts
 * out null, each user of a record has to cope with getting none.
 */
#pragma once

#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/RewardHandlers.h"
#include "shell/channels/IMoneyBalance.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::money {

// One object behind several interfaces, so money's users, balance readers and the reward code
// share the same records. MoneyClientPlugin registers it under MoneyLogicId. Code that may run
// without it, such as BuyMoneyData, tests singleton() for null first.
class MoneyClientLogic final : public PlayerLogicPublicSingleton<MoneyClientLogic>,
                               public IMoneyLogic,
                               public IMoneyBalance,
                               public reward::IRewardPublicClient {
public:
    int64_t GetMoneyCount(Currency t) const override;
    Ref<IMoney> GetMoneyItem(int tID, int count) const override;
    // Hands out the record itself and no copy, so a holder sees the flag that SyncMoneyBuyTip
    // writes into it.
    Ref<IMoneyDBData> GetMoneyDBData(Currency t) const override { return Record(t); }
    float GetPlayerLvGoldFix() const;

    Ref<IMoneyGrid> CreatGrid(const Ref<IMoney>& item, const Ref<Node>& parent) override;
    Ref<ITopMoneyTitle> CreateTopMoneyTitle(const Ref<ResourceSet>& res, const Ref<Node>& parent,
                                            const std::string& title, Action<> returnEvent) override;

    Ref<ICountableGrid> CreateReward(const Reward& reward, const Ref<Node>& root, bool, bool) override;
    std::optional<reward::SimpleRewardData> GetSimpleRewardData(const Reward& reward) override;
    void LoadImg(const Reward& reward, const Ref<Image>& img) override;

    // In MoneyClientLogicBuying.cpp.
    using IMoneyLogic::BuyMoney;
    // The using line keeps the base's shorter BuyMoney visible; these overrides would otherwise
    // hide it from callers that hold a MoneyClientLogic.
    Task<> BuyMoney(Currency t, bool onlyShow, Action<bool> result) override;
    Task<> BuyMoney(Currency t, int addCount, Currency costT, int costCount, bool onlyShow,
                    Action<bool> result) override;
    Task<> SendBuyMoney(Currency t, bool buyTip, Action<bool> result) override;
    Task<> SendBuyMoney(Currency t, int addCount, Currency costT, int costCount, bool buyTip,
                        Action<bool> result) override;
    BuyMoneyNowData GetBuyMoneyData(Currency t) const override;
    bool GetMoneyTip(Currency type) const override;
    void SyncMoneyBuyTip(Currency type, bool buyTip) override;
    void TryYBCostConfirm(const std::string& content, Action<bool> callback) override;
    void ShowMoneyNotEnoughTips(Currency t) const override;

    Event<const Ref<SC_Money_Data>&> AllMoneyAction;

private:
    void Load() override;

    void BindPushes(PushTable& pushes) override;
    void AllMoney(const Ref<SC_Money_Data>& data);
    void ChangeMoney(const Ref<SC_Money_Item>& data);
    void ChangeMoneyCount(Currency t, int64_t count);
    Task<> YBNotEnough();

    /// Null while the server has sent none.
    Ref<SC_Money_Item> Record(Currency t) const { return allMoney ? allMoney->allMoney.Get(t) : nullptr; }

    // Read it through Record, which covers both gaps: no data at all, and data without that
    // currency.
    Ref<SC_Money_Data> allMoney;
};

} // namespace game::money
