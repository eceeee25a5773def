/*
 * Registers a player logic that hands general pushes from the server to the client's managers.
 * BindPushes ties each IPublicClient push to a handler, and each handler looks its manager up at
 * the time of the push and passes the arguments on unchanged. The logic keeps no state of its own.
 */
#include "shell/plugins/PublicClientPlugin.h"

#include "records/player/Remote.h"
#include "shell/player/PlayerLogicPublic.h"
#include "shell/services/StatisticsMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"

namespace game {
namespace {

constexpr Guid PublicClientLogicId{"BAEF763C-CF6A-432C-A67D-D0D4EEDF11E2"};

/// A push whose manager does not exist is dropped.
class PublicClientLogic final : public PlayerLogicPublic {
    // A handler's parameters have to fit the push it is bound to; a new push needs a line here as
    // well as its handler.
    void BindPushes(PushTable& pushes) override {
        pushes.On<&PublicClientLogic::ShowTipMsg>(IPublicClient::ShowTipMsg);
        pushes.On<&PublicClientLogic::ShowTipValueMsg>(IPublicClient::ShowTipValueMsg);
        pushes.On<&PublicClientLogic::RedPointData>(IPublicClient::RedPointData);
        pushes.On<&PublicClientLogic::ShowSmallTipMsg>(IPublicClient::ShowSmallTipMsg);
        pushes.On<&PublicClientLogic::SendTrackEvent>(IPublicClient::SendTrackEvent);
    }

    void ShowTipMsg(int msgid, const List<std::string>& pars) {
        // The manager is looked up for each push, not kept, so one that is created later is found
        // by the next push.
        if (const Ref<MessageBoxMgr> boxes = MessageBoxMgr::singleton())
            boxes->ShowTipMsg(msgid, pars);
    }

    // Takes the text itself where ShowTipMsg takes a message id; both end in the same-named method
    // of MessageBoxMgr.
    void ShowTipValueMsg(const std::string& text, const List<std::string>& pars) {
        if (const Ref<MessageBoxMgr> boxes = MessageBoxMgr::singleton())
            boxes->ShowTipMsg(text, pars);
    }

    void ShowSmallTipMsg(int msgid, const List<std::string>& pars) {
        if (const Ref<MessageBoxMgr> boxes = MessageBoxMgr::singleton())
            boxes->ShowSmallTipMsg(msgid, pars);
    }

    void RedPointData(RedPointEnum::PointType type, int count) {
        if (const Ref<RedPointManager> redPoints = RedPointManager::singleton())
            redPoints->ServerRedPointData(type, count);
    }

    void SendTrackEvent(StatisticsTrackEvent evt) {
        if (const Ref<StatisticsMgr> statistics = StatisticsMgr::singleton())
            statistics->AddStatistics(evt);
    }
};

} // namespace

Task<> PublicClientPlugin::Create() {
    RegTemplate<PublicClientLogic>(PublicClientLogicId);
    return {};
}

} // namespace game
