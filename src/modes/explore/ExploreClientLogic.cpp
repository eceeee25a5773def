/*
 * Checks and sends exploration requests, keeps the storehouse state from the answers, and offers
 * each chapter as a source of its drops. Load fetches the neighbouring logics as weak references,
 * and OnStart then registers the chapters with this object as their action, so the goods source
 * side can come back through IsEnable and GoToGetGoodsTemplate. The storehouse queries read
 * publicData, which Explore updates only after the server has accepted a request.
 */
#include "modes/explore/ExploreClientLogic.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserPublicPlugin.h"
#include "economy/reward/api/IRewardLogic.h"
#include "modes/explore/Tables.h"
#include "modes/explore/ui/ExploreMainUI.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "records/explore/Remote.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

#include <charconv>

namespace game::explore {
namespace {

constexpr int RefusedMsg = 4815;
constexpr int GroupClosedMsg = 4808;
constexpr int SourceText = 304300;
// Compared with the balance as the price of a multiple exploration: one unit of currency for each.
constexpr int MoreCount = 5;

} // namespace

bool GetItemState(const ExplorePublicDatas& data, int group, int storeHouseID) {
    const Ref<StoreHouseGroupData> found = data.groupData.Get(group);
    return found && found->Items.Get(storeHouseID);
}

// The record is replaced whole, not merged: if the old one held items 1 and 2 and the new one only
// 3, then 1 and 2 read as not collected.
void ClientUpdateStoreHouseGroupData(ExplorePublicDatas& data, const Ref<StoreHouseGroupData>& group) {
    if (group)
        data.groupData.Set(group->group, group);
}

// Must run before OnStart, which finds no goods source logic otherwise and registers nothing. The
// references are weak, so their users lock them and check for null.
void ExploreClientLogic::Load() {
    ExplorePublicClientLogic::Load();
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    mainLineLogic = GetPlayerLogic<main_line::IMainLineLogic>();
    rewardLogic = GetPlayerLogic<reward::IRewardLogic>();
    systemOpenLogic = GetPlayerLogic<system_open::ISystemOpenClinetLogic>();
    goodsSourceLogic = GetPlayerLogic<goods_source::IGoodsSourceLogic>();
    backPackLogic = GetPlayerLogic<backpack::IBackPackLogic>();
    playerUserLogic = GetPlayerLogic<profile::IPlayerUserLogic>();
}

void ExploreClientLogic::OnStart() {
    ExplorePublicClientLogic::OnStart();
    RegisterGoodsSourceTemplate();
}

void ExploreClientLogic::RegisterGoodsSourceTemplate() {
    const Ref<goods_source::IGoodsSourceLogic> sources = goodsSourceLogic.Lock();
    const Ref<explore_Table> chapters = explore_Table::singleton();
    if (!sources || !chapters)
        return;
    // Chapters without a text row are left out. The chapter ID becomes the source ID, which
    // IsEnable later uses to find the row again.
    for (const Ref<explore_ITEM>& row : chapters->items()) {
        if (!row)
            continue;
        if (const Ref<explore_s_ITEM> texts = explore_s_Table::Find(row->ID))
            sources->RegisterSourceTemplate(goods_source::GoodsType::Drop, goods_source::SourceType::Explore, row->ID,
                                            ClientText(SourceText) + "-" + texts->name, row->dropID, this);
    }
}

// Every failure returns null, but not every one tells the player: an unknown chapter is only
// logged and a closed system is silent, while too little money and a refusal show a tip.
Task<Ref<ExploreResultData>> ExploreClientLogic::Explore(int chapterID, ExploreTypeEnum exploreEnum) {
    const Ref<explore_ITEM> row = explore_Table::Find(chapterID);
    if (!row) {
        MyLog::LogError("explore_ITEM error chapterID:{0}", chapterID);
        co_return nullptr;
    }
    const Ref<system_open::ISystemOpenClinetLogic> systems = systemOpenLogic.Lock();
    if (!systems || !systems->GetOpenState(row->systemOpenID))
        co_return nullptr;
    // With a balance of 4, a single exploration passes and a multiple one stops here. The balance
    // is only compared; nothing is deducted in this method.
    const int need = exploreEnum == ExploreTypeEnum::More ? MoreCount : 1;
    const Ref<money::IMoneyLogic> money = moneyLogic.Lock();
    const auto currency = static_cast<money::Currency>(row->moneyType);
    if (!money || money->GetMoneyCount(currency) < need) {
        if (money)
            money->ShowMoneyNotEnoughTips(currency);
        co_return nullptr;
    }
    const Ref<ExploreResultData> answer = co_await SendAsync(IExploreServer::Explore, chapterID, exploreEnum);
    if (!answer || !answer->isScucess) {
        ShowTip(RefusedMsg);
        co_return nullptr;
    }
    // Reached only after an accepted answer, so a refusal leaves the storehouse untouched. Groups
    // that the answer does not name keep their records.
    publicData->curGroup = answer->newestGroup;
    for (const auto& [group, data] : answer->shgDatas)
        ClientUpdateStoreHouseGroupData(*publicData, data);
    co_return answer;
}

// Groups open in the order of their numbers. With curGroup 3, groups 2 and 3 pass, while 4 is
// refused with a tip that carries 3, the group before it.
bool ExploreClientLogic::CanShowAndTips(int group) const {
    if (publicData->curGroup >= group)
        return true;
    ShowTip(GroupClosedMsg, group - 1);
    return false;
}

bool ExploreClientLogic::GetItemCollectState(int storehouseID) const {
    const Ref<storehouse_ITEM> row = storehouse_Table::Find(storehouseID);
    if (!row) {
        MyLog::LogError("storehouse_ITEM is null storehouseID:{0}", storehouseID);
        return false;
    }
    // The caller knows only the item, so its group comes from the table row.
    return GetItemState(*publicData, row->group, storehouseID);
}

bool ExploreClientLogic::LevelIsOk(int level) const {
    return baseInfo()->level >= level;
}

bool ExploreClientLogic::StageIsOk(int stage) const {
    return GetPlayerLogic<main_line::IMainLinePublicLogic>()->isMainLineStageOver(stage);
}

bool ExploreClientLogic::RiskIsOk(int risk) const {
    const Ref<profile::IPlayerUserLogic> users = playerUserLogic.Lock();
    return users && users->CheckPlayerRisk(risk);
}

// Section 2, level 5 gives "2-5"; a stage without data gives an empty string.
std::string ExploreClientLogic::GetStageName(int stage) const {
    const Ref<main_line::IMainLineLogic> mainLine = mainLineLogic.Lock();
    const Ref<main_line::OnhhokLevelData> data = mainLine ? mainLine->GetOnhookLevelData(stage) : nullptr;
    return data ? Format("{0}-{1}", data->section, data->level) : std::string();
}

std::string ExploreClientLogic::GetRiskName(int riskLevel) const {
    const Ref<profile::IRiskerTemplate> row = profile::PlayerUserPublicPlugin::GetRiskerTemplate(riskLevel);
    return row ? ClientText(row->I_name()) : std::string();
}

// Zero stands for "not found yet", so a found ID is kept while a failed search is repeated on the
// next call.
int ExploreClientLogic::GetMoneyRefreshId() {
    if (moneyRef_Id != 0)
        return moneyRef_Id;
    const Ref<money::IMoneyTemplate> row = money::MoneyPublicPlugin::GetMoneyTemplate(money::Currency::ExplorePoint);
    if (!row)
        return moneyRef_Id;
    const std::string text = row->I_addDayReset();
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be one number: "12" gives 12, but an empty text, "12;5", " 12" or a
    // value too large for int gives 0.
    moneyRef_Id = error == std::errc() && end == text.data() + text.size() ? id : 0;
    return moneyRef_Id;
}

// The window opens asynchronously, so the chapter and the wanted item travel in the data object.
void ExploreClientLogic::GoToGetGoodsTemplate(const Ref<goods_source::SourceTemplate>& sourceTemplate) {
    if (!sourceTemplate)
        return;
    const auto data = New<ExploreChapterSelectData>();
    data->id = sourceTemplate->sourceID;
    data->itemData = sourceTemplate->itemData;
    UIMgr::singleton()->OpenAsync(ExploreMainName, data);
}

// The type is checked first, because the source ID is a chapter ID only for this type. The open
// state is tested as in Explore, but the money is not, so an enabled source can still be
// unaffordable.
bool ExploreClientLogic::IsEnable(const Ref<goods_source::SourceTemplate>& sourceTemplate) {
    if (!sourceTemplate || sourceTemplate->sourceType != goods_source::SourceType::Explore)
        return false;
    const Ref<explore_ITEM> row = explore_Table::Find(sourceTemplate->sourceID);
    const Ref<system_open::ISystemOpenClinetLogic> systems = systemOpenLogic.Lock();
    return row && systems && systems->GetOpenState(row->systemOpenID);
}

} // namespace game::explore
