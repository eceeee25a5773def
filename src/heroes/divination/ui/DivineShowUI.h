#pragma once

// The talk box of the draw window: an idle line of the diviner, or the selected hero's line followed by what the
// player owns of the hero, the price of the next draw and the draws left. And the rules panel.

#include "base/Callback.h"
#include "records/divination/DivineData.h"
#include "records/reward/RewardSet.h"
#include "ui/core/UIItemWidget.h"

#include <optional>

namespace game {
class Label;
class Tween;
} // namespace game

namespace game::divination {

class DivineCard_3D;

class DivineShowUI final : public UIItemWidget {
public:
    static void Describe(Class<DivineShowUI>& c);

    /// A text of L characters is written out in L / txtCount * txtTime seconds.
    static constexpr float txtTime = 0.5f;
    static constexpr int txtCount = 20;

    void NormalTalk();
    void TalkHero(const Ref<DivineCard_3D>& card);
    void ShowDivineMsg();
    void ShowResult(const Ref<PieceData>& piece);
    void ShowReward();
    void ClearResult(bool showReward);
    void ClearTalk();

    bool talkingHero() const { return isTalkHero; }

    Ref<Node> pieceRoot;
    Ref<Label> talkTxt;
    Ref<Node> DivineTxtRoot;
    Ref<Node> canDivineTxtRoot;
    Ref<Label> nowPieceCount;
    Ref<Label> leftDivineCountTxt;
    Ref<Label> Cost;
    Ref<Node> limitDivineTxtRoot;
    Ref<Label> nowPieceCount_2;
    Ref<Node> divineQiu;

    Action<> CloseMaskCallback;

private:
    void Write(const std::string& text, Action<> complete);

    Ref<DivineCard_3D> nowCard;
    bool isTalkHero = false;
    Ref<Tween> tween;
    std::optional<Reward> pieceReward;
};

/// The rules of divination; the template binds Show and Hide to its controls.
class DivineRegularUI final : public UIItemWidget {
public:
    static void Describe(Class<DivineRegularUI>& c);

    void InitMsg() {}
    void Show();
    void Hide();
};

} // namespace game::divination
