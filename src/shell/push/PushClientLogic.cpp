/*
 * Connects a player to the device's push SDK and answers lookups in the reminder tables. Load
 * creates PushMgrClient, and OnLogin finds the SDK, asks it for a token and initializes that
 * manager, so Load must come first. A token arrives through OnPushTokenGet, which requests the
 * topics that SubscribeTopics sets.
 */
#include "shell/push/PushClientLogic.h"

#include "base/Log.h"
#include "framework/log/LogQuote.h"
#include "records/push/Remote.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/sdk/Capabilities.h"
#include "shell/push/PushMgrClient.h"

namespace game::push {

Ref<push_s_ITEM> PushClientLogic::GetPushMessage_s(int id) const {
    const Ref<push_s_ITEM> row = push_s_Table::singleton()->GetItemByID(id);
    if (!row)
        MyLog::LogError("push_s item is null,id:{0}", id);
    return row;
}

Ref<push_ITEM> PushClientLogic::GetPushMessage(int id) const {
    const Ref<push_ITEM> row = push_Table::singleton()->GetItemByID(id);
    if (!row)
        MyLog::LogError("push item is null,id:{0}", id);
    return row;
}

// The result is dropped because OnLogin reaches the instance through singleton().
void PushClientLogic::Load() {
    New<PushMgrClient>();
}

void PushClientLogic::OnLogin() {
    pushSdk = FindSdk<ISDKPush>();
    MyLog::LogDebug("{0}:pushSdk is {1}", *this, pushSdk);
    if (pushSdk) {
        pushSdk->Init();
        if (!pushSdk->UseSystemPush())
            pushSdk->Clear();
        // The callback is added before the token is requested, so that a token given at once is
        // not missed.
        pushSdk->GetPushTokenCallBack.Add<&PushClientLogic::OnPushTokenGet>(this);
        pushSdk->GetDeviceToken();
    }
    OnPushTokenGet(""); // asks for the topics, also where no token ever comes
    PushMgrClient::singleton()->Init();
}

void PushClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&PushClientLogic::PushMessage>(IPushClient::PushMessage);
}

// Every call asks for the topics, but only a new token goes further: the same token twice gives
// two topic requests and at most one UpdatePushToken.
void PushClientLogic::OnPushTokenGet(const std::string& token) {
    console::Info("###logic OnPushTokenGet:");
    SendR(IPushServer::AskPushTopic).SetCallback(Bind<&PushClientLogic::SubscribeTopics>(this));
    if (token.empty() || token == mDeviceToken)
        return;
    mDeviceToken = token;
    if (pushSdk && pushSdk->UpdatePushTokenToServer())
        SendR(IPushServer::UpdatePushToken, token);
}

// Without an answer or an SDK, nothing is subscribed.
void PushClientLogic::SubscribeTopics(bool answered, const List<std::string>& topics) {
    if (!answered || !pushSdk)
        return;
    console::Info(Format("###logic AskPushTopic result length:{0}", topics.Count()));
    for (const std::string& topic : topics) {
        console::Info("###logic AskPushTopic settopic:" + LogQuote(topic));
        pushSdk->SetTopic(topic);
    }
}

// A message from the server is shown through the SDK only where it does not use the system's push.
void PushClientLogic::PushMessage(const std::string& title, const std::string& pushContent, DateTime pushTime) {
    if (pushSdk && !pushSdk->UseSystemPush())
        pushSdk->PushMessage(title, pushContent, pushTime, 0);
}

} // namespace game::push
