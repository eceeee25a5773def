#pragma once

#include "framework/Singleton.h"
#include "ui/windows/View.h"

namespace game {

class UINodeNumberRunTween;

/// The pop-up that counts the combat power from its old value to the new, and then closes itself.
class BattleChangeUI final : public View {
public:
    static void Describe(Class<BattleChangeUI>& c);

    static constexpr const char* UIName = "BattleChangeUI";

    /// Starts over if it is already counting.
    void SetData(int64_t preBattle, int64_t curBattle);

private:
    friend class BattleChangeMgr;

    Routine Count(int64_t curBattle, Ref<UINodeNumberRunTween> difference);

    Ref<UINodeNumberRunTween> BattleNumberRunTween;
    Ref<UINodeNumberRunTween> BattleUpNumberRunTween;
    Ref<UINodeNumberRunTween> BattleDownNumberRunTween;
    Ref<Node> BattleUp;
    Ref<Node> BattleDown;
    float WaitNumberRunTweenTime = 0.5f;
    float NumberRunTweenTime = 0.4f;
    float WaitDisappearTime = 0.5f;
    Ref<RoutineHandle> counting;
};

/// Made after the window manager, with which it registers the pop-up.
class BattleChangeMgr final : public Singleton<BattleChangeMgr> {
public:
    BattleChangeMgr();

    /// Shows nothing for equal values.
    void CreateBattleChangeUI(int64_t preBattle, int64_t curBattle);

private:
    friend class BattleChangeUI;

    Weak<BattleChangeUI> curBattleChangeUI;
};

} // namespace game
