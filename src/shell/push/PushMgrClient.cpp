/*
 * Hands reminders to NotifiSDKMgr, which Init creates. Until then each operation finds no manager,
 * writes a log line and does nothing else, so callers need not check for the login themselves.
 */
#include "shell/push/PushMgrClient.h"

#include "framework/log/MyLog.h"
#include "shell/platform/notifications/NotifiSDKMgr.h"

namespace game::push {

namespace {

// The operation's name only marks the log line, to show which call came too early.
Ref<NotifiSDKMgr> NotificationsFor(std::string_view operation) {
    const Ref<NotifiSDKMgr> notifications = NotifiSDKMgr::singleton();
    if (!notifications)
        MyLog::Log("{0} NotifiSDKMgr is null", operation);
    return notifications;
}

} // namespace

void PushMgrClient::Init() {
    MyLog::LogDebug("{0}:PushMgrClient init", *this);
    New<NotifiSDKMgr>()->Init();
}

// The final 0 takes the place of the interval that AddRepeatPushMessage passes, so this reminder
// comes once. The returned Guid is empty whether or not the reminder was handed on.
Guid PushMgrClient::AddPushMessage(const std::string& title, const std::string& contnet, int64_t delay) {
    if (const auto notifications = NotificationsFor("AddPushMessage"))
        notifications->AddPushMessage(title, contnet, delay, 0);
    return {};
}

Guid PushMgrClient::AddPushMessage(const std::string& title, const std::string& contnet, DateTime date) {
    if (const auto notifications = NotificationsFor("AddPushMessage"))
        notifications->AddPushMessage(title, contnet, date, 0);
    return {};
}

Guid PushMgrClient::AddRepeatPushMessage(const std::string& title, const std::string& contnet, DateTime date,
                                         int64_t interval) {
    if (const auto notifications = NotificationsFor("AddRepeatPushMessage"))
        notifications->AddPushMessage(title, contnet, date, interval);
    return {};
}

// True means that a manager was there to clear, not that any reminder was pending.
bool PushMgrClient::ClearAllPushMessage() {
    const auto notifications = NotificationsFor("ClearAllPushMessage");
    if (notifications)
        notifications->Clear();
    return static_cast<bool>(notifications);
}

} // namespace game::push
