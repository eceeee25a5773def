#pragma once

// The windows at the end of a room's boss: the confirmation of its fight, the loss with its two ways on (try again,
// give up), and the report of a room that left the player's list: how far its waves got and what it earned.

#include "base/List.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowData.h"

namespace game {
class Slider;
}

namespace game::dungeon {

class ReportBossItem;

/// "ChallengeBossConfirm": its confirm button fights the boss of the room being edited.
class BossBattleConfirmUI final : public View {
public:
    static void Describe(Class<BossBattleConfirmUI>& c);

    void Confirm();
};

/// "DiXiaChengChallengeFail", after a lost boss.
class DiXiaChengChallengeFail final : public View {
public:
    static void Describe(Class<DiXiaChengChallengeFail>& c);

    /// Closes the window whatever the server answers.
    Task<> GiveUpClick();
    /// The boss's pre-battle window again, without its return button; this window stays.
    void ReChallengeClick();
};

class DiXiaChengReportController final : public Window {
public:
    class CreateData final : public WindowData {
    public:
        Ref<ChallengeRoomData> roomData;
    };

    Task<> PrepareData() override;

    Ref<CreateData> data;
};

/// "DiXiaChengReport": one boss mark for each wave of the stage along the bar, which ends at the current wave's
/// boss, and the rewards the room collected.
class DiXiaChengReport final : public View {
public:
    static void Describe(Class<DiXiaChengReport>& c);

    Ref<DiXiaChengReportController> controller;
    Ref<Slider> process;
    List<Ref<ReportBossItem>> bosss;
    Ref<Node> rewardRoot;

private:
    void CreateImp() override;
};

} // namespace game::dungeon
