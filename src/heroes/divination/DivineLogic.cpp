/*
 * Keeps the number of draws left per hero and answers what the next draw costs and whether it is
 * allowed. Counts arrive whole through SetAllData and are lowered one at a time by
 * DivineCostTimes; a hero without an entry has the full DivineInitTimes. The class also registers
 * itself as a source of hero fragments, which leads the player to the draw window.
 */
#include "heroes/divination/DivineLogic.h"

#include "framework/log/MyLog.h"
#include "heroes/divination/Values.h"
#include "heroes/divination/api/Windows.h"
#include "heroes/hero/api/ItemTables.h"
#include "modes/main_line/api/Tables.h"
#include "records/divination/Remote.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::divination {
namespace {

constexpr int NotEnoughMoneyTip = 700;
constexpr int NoDrawsLeftTip = 701;
constexpr int SourceText = 1307;
constexpr int SSrRarity = 5;

} // namespace

void DivineLogic::BindPushes(PushTable& pushes) {
    pushes.On<&DivineLogic::SetAllData>(IDivineClient::SetAllData);
}

void DivineLogic::Load() {
    PlayerLogicPublic::Load();
    heroLogic = GetPlayerLogic<hero::IHeroLogic>();
    mainLineLogic = GetPlayerLogic<main_line::IMainLineLogic>();
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    rewardLogic = GetPlayerLogic<reward::IRewardLogic>();
    backPackLogic = GetPlayerLogic<backpack::IBackPackLogic>();
    backPackPublicLogic = GetPlayerLogic<backpack::IBackPackPublicLogic>();
    goodsSourceLogic = GetPlayerLogic<goods_source::IGoodsSourceLogic>();
    // Comes last, since it uses the goodsSourceLogic fetched above.
    RegisterGoodsSourceTemplate();
}

void DivineLogic::RegisterGoodsSourceTemplate() {
    const Ref<hero::piece_Table> pieces = hero::piece_Table::singleton();
    if (!pieces)
        return;
    const std::string desc = ClientText(SourceText);
    // Every fragment gets the source, drawable or not; the window only lists the drawable ones.
    for (const Ref<hero::piece_ITEM>& row : pieces->items())
        goodsSourceLogic->RegisterSourceTemplate(goods_source::GoodsType::SystemOutput,
                                                 goods_source::SourceType::ZhanBu, row->id, desc, row->id, this);
}

void DivineLogic::GoToGetGoodsTemplate(const Ref<goods_source::SourceTemplate>&) {
    UIMgr::singleton()->OpenAsync(DivineUIName);
}

bool DivineLogic::IsEnable(const Ref<goods_source::SourceTemplate>& sourceTemplate) {
    return sourceTemplate && sourceTemplate->sourceType == goods_source::SourceType::ZhanBu;
}

// A null push keeps the present counts; any other replaces them whole, local countdowns included,
// before listeners are told.
void DivineLogic::SetAllData(Ref<InitData> data) {
    if (!data) {
        MyLog::Log("DivineClient-SetAllData:data is null");
        return;
    }
    leftCounts = data->herosLeftDivineCount;
    if (SetAllDataAction)
        SetAllDataAction();
}

int DivineLogic::GetLeftDivineCount(int resID) const {
    if (leftCounts)
        if (const int* left = leftCounts->Find(resID))
            return *left;
    return Values::Get().DivineInitTimes;
}

int64_t DivineLogic::GetMyMoneyCount(int moneyType) const {
    if (!moneyLogic)
        return 0;
    const auto type = static_cast<money::Currency>(moneyType);
    // A number that names no currency is counted as SoulPiece.
    return moneyLogic->GetMoneyCount(IsDefined(type) ? type : money::Currency::SoulPiece);
}

std::optional<DivineCost> DivineLogic::NextCost(int resID) const {
    const Ref<hero::piece_ITEM> piece = hero::piece_Table::Find(resID);
    if (!piece)
        return std::nullopt;
    // The count stays 0 when the hero has no row in HeroTable.
    DivineCost cost{piece->zb_currency_tp, 0};
    if (const Ref<hero_ITEM> hero = HeroTable::Find(resID)) {
        // The number of the coming draw, from 1: with 10 initial draws and 8 left it is 3.
        const int number = Values::Get().DivineInitTimes - GetLeftDivineCount(resID) + 1;
        const float rate = Values::Get().GetDivineCostRate(hero->rarity == SSrRarity, number);
        // The cast drops the fraction: a rate of 1.5 on a base of 25 gives 37.
        cost.count = static_cast<int>(rate * static_cast<float>(piece->zb_currency_count));
    }
    return cost;
}

// Not a silent query: running out of draws or money shows a tip, while the other refusals show
// nothing. Draws are checked before money, so a player short of both sees just the first tip.
bool DivineLogic::IsCanDivine(int resID) const {
    const Ref<hero::piece_ITEM> piece = hero::piece_Table::Find(resID);
    if (!piece || piece->isCanDivine == 0)
        return false;
    if (leftCounts)
        if (const int* left = leftCounts->Find(resID); left && *left <= 0) {
            ShowTip(NoDrawsLeftTip);
            return false;
        }
    // NextCost is empty only without a fragment row, which the first check has ruled out.
    const DivineCost cost = *NextCost(resID);
    if (GetMyMoneyCount(cost.currency) < cost.count) {
        ShowTip(NotEnoughMoneyTip);
        return false;
    }
    const Ref<main_line::OnhookTable> stages = main_line::OnhookTable::singleton();
    return stages &&
           stages->CanHeroUnlockByOnHookID(GetPlayerLogic<main_line::IMainLinePublicLogic>()->OnHookStageID(), resID);
}

int DivineLogic::DivineCostTimes(int heroID) {
    if (!leftCounts)
        leftCounts.emplace();
    const int* left = leftCounts->Find(heroID);
    // A first draw starts from the full allowance, so 10 initial draws become 9. The new count is
    // stored before listeners hear of it, so GetLeftDivineCount already agrees with what they are
    // told.
    const int now = (left ? *left : Values::Get().DivineInitTimes) - 1;
    leftCounts->Set(heroID, now);
    if (LeftDivineCountUpdate)
        LeftDivineCountUpdate(heroID, now);
    return now;
}

} // namespace game::divination
