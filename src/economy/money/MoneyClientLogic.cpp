/*
 * Keeps the player's money as the server pushes it and serves it to the rest of the client. A full
 * push replaces the whole set, while the smaller ones change a single record, and each raises an
 * action so that displays can follow. The class also registers itself as the handler of money
 * rewards, which is how the reward code reaches the grid, icon and picture methods at the end.
 * Money ids are looked up in the money table throughout, and an id without a row gives an empty
 * result.
 */
#include "economy/money/MoneyClientLogic.h"

#include "economy/money/MoneyClientPlugin.h"
#include "economy/money/Tables.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/templates/Template.h"
#include "records/money/Remote.h"
#include "ui/core/Instances.h"

namespace game::money {
namespace {

// The limit comes from the client's table and overwrites the pushed one. Without a row the record
// keeps the limit it came with.
void CopyLimitFromRow(SC_Money_Item& record) {
    if (const Ref<money_ITEM> row = moneyTable::Find(ToNumber(record.mType)))
        record.mLimit = row->mLimit;
}

} // namespace

void MoneyClientLogic::Load() {
    AllMoneyAction.Raise(allMoney);
    GetPlayerLogic<reward::IRewardPublicLogic>()->RegisterRewardPublic(eRewardType::Money, this);
}

void MoneyClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&MoneyClientLogic::AllMoney>(IMoneyClient::AllMoney);
    pushes.On<&MoneyClientLogic::ChangeMoney>(IMoneyClient::ChangeMoney);
    pushes.On<&MoneyClientLogic::ChangeMoneyCount>(IMoneyClient::ChangeMoneyCount);
    pushes.On<&MoneyClientLogic::YBNotEnough>(IMoneyClient::YBNotEnough);
}

void MoneyClientLogic::AllMoney(const Ref<SC_Money_Data>& data) {
    // Limits are filled in before the set is stored and announced, so listeners see complete
    // records.
    for (const auto& [type, record] : data->allMoney)
        if (record)
            CopyLimitFromRow(*record);
    allMoney = data;
    AllMoneyAction.Raise(data);
}

void MoneyClientLogic::ChangeMoney(const Ref<SC_Money_Item>& data) {
    CopyLimitFromRow(*data);
    // Before the first full set there is nothing to store the record in, but listeners still hear
    // of the change.
    if (allMoney)
        allMoney->allMoney.Set(data->mType, data);
    ChangeMoneyAction.Raise(data);
}

void MoneyClientLogic::ChangeMoneyCount(Currency t, int64_t count) {
    // Only the count arrives here, so the existing record is changed in place and keeps its limit.
    // A currency without a record is ignored, and no action is raised.
    if (const Ref<SC_Money_Item> record = Record(t)) {
        record->count = count;
        ChangeMoneyAction.Raise(record);
    }
}

int64_t MoneyClientLogic::GetMoneyCount(Currency t) const {
    const Ref<SC_Money_Item> record = Record(t);
    if (!record)
        return 0;
    // SystemYB is counted together with RechargeYB: 30 of one and 20 of the other give 50. The
    // inner call asks for RechargeYB, which adds nothing more, so the recursion ends after one
    // step.
    return record->count + (t == Currency::SystemYB ? GetMoneyCount(Currency::RechargeYB) : 0);
}

Ref<IMoney> MoneyClientLogic::GetMoneyItem(int tID, int count) const {
    // An id without a table row gives null, which CreatGrid passes on as a null grid.
    if (!moneyTable::Find(tID))
        return nullptr;
    const Ref<MoneyItemData> item = New<MoneyItemData>();
    item->templateID = tID;
    item->mType = Currency{tID};
    item->count = count;
    return item;
}

float MoneyClientLogic::GetPlayerLvGoldFix() const {
    // With no listener the factor is 1, which leaves a gold amount unchanged.
    return GetPlayerLvGoldFixEvent.IsEmpty() ? 1 : GetPlayerLvGoldFixEvent.Raise(baseInfo()->level);
}

Ref<IMoneyGrid> MoneyClientLogic::CreatGrid(const Ref<IMoney>& item, const Ref<Node>& parent) {
    const Ref<IMoneyGrid> grid = item ? CreateWidget<IMoneyGrid>("UI/Money/MoneyGrid", parent) : nullptr;
    if (grid)
        grid->SetData(item);
    return grid;
}

Ref<ITopMoneyTitle> MoneyClientLogic::CreateTopMoneyTitle(const Ref<ResourceSet>& res, const Ref<Node>& parent,
                                                          const std::string& title, Action<> returnEvent) {
    if (!res || !parent)
        return nullptr;
    // The template belongs to the plugin and is only instantiated here, so each caller gets a bar
    // of its own below its parent.
    const Ref<Template> source = Cast<MoneyClientPlugin>(MoneyPublicPlugin::singleton())->TitleBarTemplate();
    if (!source) {
        MyLog::LogError(" _ResourceMgr.singleton.ResourceLoad(UI/Money/TopTitle) is null");
        return nullptr;
    }
    const Ref<ITopMoneyTitle> bar = source->Instantiate(parent)->Get<ITopMoneyTitle>();
    if (!bar) {
        MyLog::LogError("ITitle is null");
        return nullptr;
    }
    bar->ReInit();
    bar->SetTitle(title);
    bar->RegisterReturnAction(std::move(returnEvent));
    return bar;
}

Ref<ICountableGrid> MoneyClientLogic::CreateReward(const Reward& reward, const Ref<Node>& root, bool, bool) {
    // For a money reward the id is the currency's table id. Both flags are ignored, so the grid
    // looks the same whatever the caller passes.
    return CreatGrid(GetMoneyItem(reward.id, reward.count), root);
}

std::optional<reward::SimpleRewardData> MoneyClientLogic::GetSimpleRewardData(const Reward& reward) {
    if (const Ref<money_ITEM> row = moneyTable::Find(reward.id))
        return reward::SimpleRewardData{row->iconimg, row->iconset, reward.count};
    return {};
}

void MoneyClientLogic::LoadImg(const Reward& reward, const Ref<Image>& img) {
    if (const Ref<money_ITEM> row = moneyTable::Find(reward.id))
        SetPicture(img, row->iconPath());
}

} // namespace game::money
