/*
 * Keeps the time group of a held seat current, frame by frame. The bar shows the time passed since
 * the seat was taken, while the text and the three segments show how far protection reaches.
 * SafeTime in the window is the end of protection on the server's clock, and isPlaySafeTimeEffect
 * is a flag that lets the next newly protected segment announce itself once.
 */
#include "modes/rift/ui/room/RoomTimeBar.h"

#include "engine/canvas/controls/Slider.h"
#include "modes/rift/ShiKongLieXiLogic.h"
#include "modes/rift/Tables.h"
#include "modes/rift/api/IShiKongLieXiClientLogic.h"
#include "modes/rift/api/RiftRules.h"
#include "modes/rift/ui/ShiKongLieXiRoomUI.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/widgets/buttons/SoundAudio.h"

#include <cmath>

namespace game::rift {

void RoomTimeBar::ShowHoursLeft() {
    if (const Ref<ShiKongLieXiRoomUI> ui = Room())
        SetText(ui->CanUseTimeText, GetPlayerLogic<IShiKongLieXiClientLogic>()->GetLeftTime());
}

void RoomTimeBar::ShowHoursLeft(int subTime) {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    // A label that still reads "time" is left alone, so the overload without an argument has to
    // set it first.
    if (ui && ui->CanUseTimeText && ui->CanUseTimeText->text() != "time")
        SetText(ui->CanUseTimeText, GetPlayerLogic<IShiKongLieXiClientLogic>()->GetLeftTime() - subTime);
}

int RoomTimeBar::RoundedSafeTime(int safeTime) {
    const Ref<ShiKongLieXiRewardItem> held = room::Held();
    return held ? CountedSafeTime(safeTime, held->startTime, held->endTime, room::Now()) : safeTime;
}

void RoomTimeBar::Update() {
    const Ref<ShiKongLieXiRoomUI> ui = Room();
    if (!ui)
        return;
    const Ref<IShiKongLieXiClientLogic> logic = GetPlayerLogic<IShiKongLieXiClientLogic>();
    if (!ui->isSuccess || !logic->IsOnHook()) {
        // Only a missing isSuccess hides the group; when just the seat is missing, the group is
        // left as it stands.
        if (!ui->isSuccess && ui->TimeInfoObj && ui->TimeInfoObj->active())
            SetActive(ui->TimeInfoObj, false);
        return;
    }
    // Total_time is the divisor of everything below, so it must be above zero.
    if (!ui->map_item || ui->map_item->Total_time <= 0)
        return;
    const int start = room::Held()->startTime;
    SetActive(ui->TimeInfoObj, true);
    const int now = room::Now();
    // Once the end of protection has passed, it is replaced by the counted value and the effect is
    // armed for a segment that this may turn protected.
    if (ui->SafeTime < now) {
        ui->SafeTime = RoundedSafeTime(ui->SafeTime);
        ui->isPlaySafeTimeEffect = true;
    }
    // Minutes to seconds: 480 minutes make 28800 seconds, and a third of that is 9600.
    const int total = ui->map_item->Total_time * 60;
    const int elapsed = std::max(0, now - start);
    SetBar(ui->TimeSlider, static_cast<double>(elapsed) / total);
    // Measured from the start of the seat, not from now. A span of 10000 seconds with 4000 elapsed
    // leaves 6000 on the text, and never less than 0.
    const int span = ui->SafeTime - start;
    SetText(ui->TimeSlideText, TransTimeUtils::TransTimeSecondIntToString(std::max(0, span - elapsed)));
    const int third = total / 3;
    // Rounds to the nearest whole segment: with a third of 9600, a span of 10000 gives 1 and one
    // of 15000 gives 2.
    const int subTime = third > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(span) / third)) : 0;
    ShowHoursLeft(subTime);
    for (int k = 0; k < 3; ++k) {
        const Ref<Node> normal = ui->TimeNormalImg.HasIndex(k) ? ui->TimeNormalImg[k] : nullptr;
        const Ref<Node> safe = ui->TimeSafeImg.HasIndex(k) ? ui->TimeSafeImg[k] : nullptr;
        if (k < subTime) {
            // Read before the segment is switched on below, so it catches only the change to
            // protected. The first such segment clears the flag, and if two change in the same
            // frame only the lower one plays.
            if (safe && !safe->active() && ui->isPlaySafeTimeEffect) {
                if (ui->TimeSafeAudio.HasIndex(k) && ui->TimeSafeAudio[k])
                    ui->TimeSafeAudio[k]->Play();
                UIEffectMgr::singleton()->CreateEffect("Ui_seduan_01", safe);
                ui->isPlaySafeTimeEffect = false;
            }
            SetActive(normal, false);
            SetActive(safe, true);
        } else {
            SetActive(normal, true);
            SetActive(safe, false);
        }
    }
}

} // namespace game::rift
