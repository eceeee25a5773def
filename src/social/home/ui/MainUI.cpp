#include "social/home/ui/MainUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/TopMoneyItemUI.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "engine/canvas/text/Label.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/trial_field/api/ITrialFieldLogic.h"
#include "social/guide/api/GuideManager.h"
#include "social/home/MainSceneLogic.h"
#include "social/home/Values.h"
#include "social/mail/api/IMailClientLogic.h"
#include "social/offline_report/api/IOffLineReportClientLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/windows/UIMgr.h"

namespace game::home {
namespace {

constexpr int MostMailsShown = 99;
constexpr int TrialFieldSystem = 12;
constexpr int TrialFieldHasOpened = 4004;

} // namespace

void MainUI::Describe(Class<MainUI>& c) {
    c.Base<View>();
    c.Field<&MainUI::notReadMailRoot>();
    c.Field<&MainUI::notReadMailCount>();
    c.Field<&MainUI::transInfoRoot>();
    c.Field<&MainUI::playerRoot>();
    c.Field<&MainUI::moreRoot>();
    c.Field<&MainUI::backPackBtn>();
    c.Field<&MainUI::playerRiskRoot>();
    c.Method<&MainUI::OpenMore>();
    c.Method<&MainUI::CloseMore>();
    c.Method<&MainUI::InitUI>();
    DescribeEntries(c);
}

void MainUI::CreateImp(const Value& /*val*/) {
    const Ref<MainSceneLogic> logic = MainSceneLogic::singleton();
    if (const auto report = logic->offlineReportLogic.Lock()) {
        report->OnShowBackPackIcon.Add<&MainUI::OpenBackPack>(this);
        report->OnCloseBackPackIcon.Add<&MainUI::CloseBackPack>(this);
    }
    if (playerRiskRoot && logic->playerUserLogic)
        logic->playerUserLogic->CreatePlayerRisker(playerRiskRoot);
}

void MainUI::OnStart() {
    ShowBubbles();
    ShowMail();
}

void MainUI::LoseTopView() {
    View::LoseTopView();
    if (playerModel)
        playerModel->StopTalk();
}

void MainUI::ShowModel(const Ref<ICardModel>& model) {
    playerModel = model;
    if (model)
        model->SetAdjustTransformType(AdjustType::HeadGrowUpImage);
}

void MainUI::ShowMail() {
    if (const auto mail = MainSceneLogic::singleton()->mailLogic.Lock()) {
        mail->NotReadMailCountChange.Add<&MainUI::MailCountChange>(this);
        MailCountChange(mail->notReadMailCount());
    }
}

void MainUI::MailCountChange(int count) {
    if (!notReadMailCount)
        return;
    const int shown = std::clamp(count, 0, MostMailsShown);
    SetText(notReadMailCount, shown);
    SetActive(notReadMailRoot, shown != 0);
}

void MainUI::ShowBubbles() {
    if (const auto systems = MainSceneLogic::singleton()->systemOpenLogic.Lock())
        systems->OnSystemOpenEvent.Add<&MainUI::OnSystemOpenEvent>(this);
    if (const auto arena = FindPlayerLogic<arena::IArenaPublicLogic>())
        arena->OpenBubble();
    ShowTrialFieldBubble();
}

void MainUI::OnSystemOpenEvent(int id) {
    if (id == TrialFieldSystem)
        ShowTrialFieldBubble();
}

void MainUI::ShowTrialFieldBubble() {
    const auto trials = FindPlayerLogic<trial_field::ITrialFieldLogic>();
    const auto systems = MainSceneLogic::singleton()->systemOpenLogic.Lock();
    if (!trials || trials->IsSystemOpenBubbleOver() || !systems || !systems->GetOpenState(TrialFieldSystem))
        return;
    using namespace guide;
    GuideManager::singion()->AddGuideBubble(GuideEnum::BubbleType::TrialField_Open, Values::Get().TrialFieldOpenBubble,
                                            ClientText(TrialFieldHasOpened), GuideEnum::Direct::Right);
}

void MainUI::OpenBackPack() {
    if (!backPackBtn)
        return;
    OpenMore();
    for (const Ref<Node>& entry : backPackBtn->parent()->children())
        if (entry != backPackBtn)
            entry->SetActive(false);
}

void MainUI::CloseBackPack() {
    if (!backPackBtn)
        return;
    for (const Ref<Node>& entry : backPackBtn->parent()->children())
        entry->SetActive(true);
    CloseMore();
}

} // namespace game::home
