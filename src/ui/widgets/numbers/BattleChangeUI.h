#pragma once

#include "framework/Singleton.h"
#include "ui/windows/View.h"

namespace game {

class UINodeNumberRunTween;

/// The pop-up that counts the combat power from its old value to the new, and then closes itself. Its template offers
/// it a few spots, in order; it shows at the first one that covers none of the texts, icons and buttons of the windows
/// below it, as each window lays out its title bar and its own panels differently, or else at the first that covers
/// none of those of the window on top and of the title bars below it, or else none of those of the window on top, or
/// else none of those below the title bars. None of these covers a tip or a box shown over the windows.
class BattleChangeUI final : public View {
public:
    static void Describe(Class<BattleChangeUI>& c);

    static constexpr const char* UIName = "BattleChangeUI";

    /// Starts over if it is already counting.
    void SetData(int64_t preBattle, int64_t curBattle);

private:
    friend class BattleChangeMgr;

    Routine Count(int64_t curBattle, Ref<UINodeNumberRunTween> difference);
    /// At the first spot that covers least; or, once placed, only when another covers less than where it is.
    void Place(bool onlyOffWhatItCovers);
    void UpdateView(const FrameTimer& ft) override;

    Ref<UINodeNumberRunTween> BattleNumberRunTween;
    Ref<UINodeNumberRunTween> BattleUpNumberRunTween;
    Ref<UINodeNumberRunTween> BattleDownNumberRunTween;
    Ref<Node> BattleUp;
    Ref<Node> BattleDown;
    Ref<Node> plate;
    Ref<Node> spots;
    float WaitNumberRunTweenTime = 0.5f;
    float NumberRunTweenTime = 0.4f;
    float WaitDisappearTime = 0.5f;
    Ref<RoutineHandle> counting;
    bool placed = false;
};

/// Made after the window manager, with which it registers the pop-up.
class BattleChangeMgr final : public Singleton<BattleChangeMgr> {
public:
    BattleChangeMgr();

    /// Shows nothing for equal values.
    void CreateBattleChangeUI(int64_t preBattle, int64_t curBattle);

private:
    Weak<BattleChangeUI> curBattleChangeUI;
};

} // namespace game
