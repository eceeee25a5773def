#pragma once

#include "battle/replay/api/Windows.h"
#include "engine/scene/Routine.h"
#include "ui/windows/View.h"

namespace game {
class UINodeChildsTween;
class UINodeListTween;
} // namespace game

namespace game::results {

/// Shows what the server granted for a win and the mode's widget, plays its entrance and lets the player continue
/// once the buttons' tween has ended. Closing it ends the battle.
class BattleVictoryUI final : public View, public replay::IBattleVictoryUI {
public:
    static void Describe(Class<BattleVictoryUI>& c);

    void SetData(const Ref<battle::PlaceFightData>& data, const Ref<drop::DropData>& drop) override;
    void SetData(const Ref<battle::PlaceFightData>& data, const Ref<RewardSet>& reward) override;
    void SetData(const Ref<battle::PlaceFightData>& data, const Ref<RewardGroupSet>& reward) override;
    void SetData(const Ref<battle::PlaceFightData>& data, const Ref<drop::DropNetData>& drop,
                 const List<int>& rewardIDs) override;
    /// Places the mode's widget once.
    void AddWidget();

    void GoOn();
    void StopTweenOnClick();
    void Close() override;
    void Show() override;

    bool mayClose() const { return closable; }
    const Ref<battle::PlaceFightData>& placeFightData() const { return record; }
    const Ref<Node>& itemParent() const { return m_itemParent; }

private:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
    void OnCreate() override;
    Routine Entrance();
    void FitBand(bool widgetPlaced);

    Ref<battle::PlaceFightData> record;
    Ref<Node> m_itemParent;
    Ref<Node> goOnObj;
    Ref<Node> victoryNode;
    Ref<Node> victoryLightBg;
    Ref<Node> m_goOnTxt;
    float m_effectTime = 0.4f;
    bool closable = false;
    bool contentStarted = false;
    Ref<UINodeChildsTween> childsTween;
    Ref<UINodeListTween> btnBackTween;
    Ref<Node> stopTweenBtn;
    Ref<Node> resultObj;
    Ref<Node> widgetRoot;
};

} // namespace game::results
