/*
 * Declares a component whose pointer events go straight to the OnRecButton methods, which can also
 * be called directly. They share startRecTime, downPoint and isCancel, set afresh by each
 * recording that starts.
 */
#pragma once

// The hold-to-talk button: press to record, drag away to arm the cancel, release to send.

#include "engine/input/PointerEvents.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game::chat {

class VoiceMsgBehaviour final : public Component,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IDragHandler {
public:
    static void Describe(Class<VoiceMsgBehaviour>& c);

    // Measured between world points, not in screen pixels.
    static constexpr float CancelDistance = 1.1f;
    // Below the 60 seconds at which OnRecButtonUp no longer sends, so a release by the limit can
    // still send.
    static constexpr float LimitSeconds = 59;
    static constexpr float ShortSeconds = 1;
    static constexpr float ShortNoticeSeconds = 1.3f;

    void OnRecButtonDown();
    void OnRecButtonDrag();
    void OnRecButtonUp();
    // Hiding the button counts as a release, so a recording long enough is sent, not dropped.
    void OnDisableRecordButton() { OnRecButtonUp(); }
    void StartRecord();
    void ShowRecStatus();
    void ShowCancelRecStatus();
    void CloseStatusDisplay();
    void ShowRecTimeShort();
    bool recording() const { return startRecTime >= 0; }

    void OnPointerDown(const PointerEvent&) override { OnRecButtonDown(); }
    void OnPointerUp(const PointerEvent&) override { OnRecButtonUp(); }
    void OnDrag(const PointerEvent&) override { OnRecButtonDrag(); }

    Ref<Node> recordImage;
    Ref<Node> cancelRecordImage;
    Ref<Node> shortTimeTips;
    Ref<Node> tipsMask;
    Vector3 downPoint;
    bool isCancel = false;
    // -1 means that no recording runs.
    double startRecTime = -1;

private:
    Vector3 PointerWorld() const;
    Routine Limit();
    Routine HideShortNotice();

    Ref<RoutineHandle> limitRoutine;
};

} // namespace game::chat
