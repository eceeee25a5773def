/*
 * Turns pressing, dragging and releasing one button into a voice recording, which UIChatRoom
 * starts, sends or cancels. A press that passes the level check starts the recording and notes its
 * time and place; drags then compare the pointer with that place and set isCancel; the release
 * decides by the time held and that flag. startRecTime links the steps: below 0 there is no
 * recording, and drag and release do nothing to one. A routine calls the release itself when the
 * time limit is reached.
 */
#include "social/chat/ui/VoiceMsgBehaviour.h"

#include "base/Class.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Input.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "social/chat/ChatValues.h"
#include "social/chat/api/IChatLogic.h"
#include "social/chat/ui/AlertPanel.h"
#include "social/chat/ui/UIChatRoom.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"

namespace game::chat {
namespace {

constexpr int LevelText = 7221;

} // namespace

void VoiceMsgBehaviour::Describe(Class<VoiceMsgBehaviour>& c) {
    c.Base<Component>();
    c.Field<&VoiceMsgBehaviour::recordImage>();
    c.Field<&VoiceMsgBehaviour::cancelRecordImage>();
    c.Field<&VoiceMsgBehaviour::shortTimeTips>();
    c.Field<&VoiceMsgBehaviour::tipsMask>();
    c.Method<&VoiceMsgBehaviour::OnRecButtonDown>();
    c.Method<&VoiceMsgBehaviour::OnRecButtonDrag>();
    c.Method<&VoiceMsgBehaviour::OnRecButtonUp>();
    c.Method<&VoiceMsgBehaviour::OnDisableRecordButton>();
}

Vector3 VoiceMsgBehaviour::PointerWorld() const {
    const Vector2 screen = Input::Current().pointerPosition();
    // If the screen point cannot be converted, the zero vector stands in for it.
    return ScreenToWorld(*node(), screen, CanvasCameraOf(*node())).value_or(Vector3{});
}

void VoiceMsgBehaviour::OnRecButtonDown() {
    const int limit = ChatValues::Get().chatLvLimit;
    if (GetPlayerLogic<IChatLogic>()->Level() < limit) {
        AlertPanel::Instance()->ForceShowAlert(ClientString::GetClientString(LevelText, limit));
        return;
    }
    // Queued voices are silenced before the recording starts, so they do not play into it. A press
    // refused for the level leaves them playing.
    if (const Ref<UIChatRoom> room = UIChatRoom::Instance())
        room->StopAndClearQuen();
    // Reset first: if the start fails, the value stays at -1 and the later drag and release find
    // nothing to do.
    startRecTime = -1;
    StartRecord();
}

void VoiceMsgBehaviour::StartRecord() {
    const Ref<UIChatRoom> room = UIChatRoom::Instance();
    if (!room || room->StartRecordVoiceMessage() != im::ImCode::Success)
        return;
    startRecTime = GameTime::real();
    isCancel = false;
    downPoint = PointerWorld();
    ShowRecStatus();
    limitRoutine = StartRoutine(Limit());
}

// Ends a long hold as if the button had been released, so the voice is sent or cancelled by the
// same rules.
Routine VoiceMsgBehaviour::Limit() {
    co_await Seconds(LimitSeconds);
    // Cleared before the call, since OnRecButtonUp would otherwise stop the very routine it is
    // running in.
    limitRoutine = nullptr;
    OnRecButtonUp();
}

void VoiceMsgBehaviour::OnRecButtonDrag() {
    if (startRecTime < 0)
        return;
    const Vector3 now = PointerWorld();
    const Vector3 moved{now.x - downPoint.x, now.y - downPoint.y, now.z - downPoint.z};
    // Compares squares, which spares the root: 1.1 gives 1.21. A move of (1, 0.5, 0) makes 1.25
    // and arms the cancel; (1, 0.4, 0) makes 1.16 and does not. Moving back disarms it.
    if (moved.x * moved.x + moved.y * moved.y + moved.z * moved.z > CancelDistance * CancelDistance) {
        isCancel = true;
        ShowCancelRecStatus();
    } else {
        ShowRecStatus();
        isCancel = false;
    }
}

void VoiceMsgBehaviour::OnRecButtonUp() {
    // The limit must not outlive its recording, or it would release a later one too early.
    if (limitRoutine) {
        StopRoutine(limitRoutine);
        limitRoutine = nullptr;
    }
    if (startRecTime < 0)
        return;
    const Ref<UIChatRoom> room = UIChatRoom::Instance();
    const double held = GameTime::real() - startRecTime;
    // A hold of 0.4 seconds is cancelled with a notice, whatever isCancel says; one of 5 seconds
    // is sent, or cancelled if the pointer was dragged away.
    if (held < ShortSeconds) {
        MyLog::Log("录音时间太短:{0}", held);
        ShowRecTimeShort();
        if (room)
            room->CancelVoiceMessage();
        CloseStatusDisplay();
        isCancel = false;
    } else if (held >= 60) {
        MyLog::Log("时间已经超长:{0}", held);
        CloseStatusDisplay();
    } else {
        CloseStatusDisplay();
        if (room) {
            if (isCancel)
                room->CancelVoiceMessage();
            else
                room->SendVoiceMessageNow();
        }
        isCancel = false;
    }
    // Marks the recording as over, so a second release, such as the player's own after the limit,
    // returns early.
    startRecTime = -1;
}

void VoiceMsgBehaviour::ShowRecStatus() {
    SetActive(recordImage, true);
    SetActive(cancelRecordImage, false);
}

void VoiceMsgBehaviour::ShowCancelRecStatus() {
    SetActive(recordImage, false);
    SetActive(cancelRecordImage, true);
}

void VoiceMsgBehaviour::CloseStatusDisplay() {
    SetActive(recordImage, false);
    SetActive(cancelRecordImage, false);
}

// Swaps the recording pictures for the notice and its mask, which HideShortNotice takes away after
// 1.3 seconds.
void VoiceMsgBehaviour::ShowRecTimeShort() {
    CloseStatusDisplay();
    SetActive(shortTimeTips, true);
    SetActive(tipsMask, true);
    StartRoutine(HideShortNotice());
}

Routine VoiceMsgBehaviour::HideShortNotice() {
    co_await Seconds(ShortNoticeSeconds);
    SetActive(shortTimeTips, false);
    SetActive(tipsMask, false);
}

} // namespace game::chat
