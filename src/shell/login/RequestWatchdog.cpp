/*
 * Runs an overlay and a one-shot timer side by side, and swaps the overlay for a box when the
 * timer fires. OnAnswer ends whatever is showing; OK in the box goes back to AddMsgEvent, which
 * starts both again. Whether timeHandle is null decides if Watch does anything.
 */
#include "shell/login/RequestWatchdog.h"

#include "framework/time/TimeMgr.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game {
namespace {

constexpr int ServerNotAnswering = 8;
constexpr double PatienceSeconds = 5;

} // namespace

void RequestWatchdog::Watch(HttpMsgType type) {
    if (timeHandle.IsNull())
        AddMsgEvent(type);
}

void RequestWatchdog::OnAnswer(HttpMsgType type) {
    answered.Add(type);
    if (timeHandle)
        timeHandle->Cancle();
    if (const auto box = std::exchange(netMsg, nullptr))
        box->End();
    HideOverlay();
}

void RequestWatchdog::AddMsgEvent(HttpMsgType type) {
    ShowOverlay();
    timeHandle = TimeMgr::singleton()->AddOnceEvent(PatienceSeconds, Bind(this, [this, type] { OnTimeOut(type); }));
}

void RequestWatchdog::OnTimeOut(HttpMsgType type) {
    // With the handle cleared here, a later Watch can start a timer again; OnAnswer cancels the
    // timer but leaves the handle set, so Watch then does nothing.
    timeHandle = nullptr;
    if (answered.Contains(type))
        return;
    HideOverlay();
    netMsg = New<MessgeBoxRequest>(ServerNotAnswering, false);
    netMsg->MessageBoxEvent.Add(this, [this, type](eEvent result) {
        if (result == eEvent::eEventOK)
            AddMsgEvent(type);
    });
    MessageBoxMgr::singleton()->Open(netMsg);
}

void RequestWatchdog::ShowOverlay() {
    if (openLoadFlg.IsNull())
        openLoadFlg = ConnectingUIMgr::singleton()->Open();
}

void RequestWatchdog::HideOverlay() {
    if (!openLoadFlg.IsNull())
        std::exchange(openLoadFlg, nullptr)->Dispose();
}

} // namespace game
