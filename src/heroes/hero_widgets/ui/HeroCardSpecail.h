/*
 * Adapts a plain picture of a rewarded hero to the wide head card interface. The few working
 * members rest on two stored values, the reward and the original parent, while the tap goes out
 * through the inherited events. The remaining interface members end in Unsupported, which throws,
 * so a caller that treats this as a full head card fails at once instead of getting a made-up
 * result.
 */
#pragma once

#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "records/reward/Reward.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class RawImage;
}

namespace game::hero_widgets {

/// The card art of the hero that a reward grants. It stands where head cards do, but supports only its hero, its
/// parent, its events and the tap: every other member fails as not implemented.
class HeroCardSpecail final : public UIItemWidget, public IHeroHeadCard {
public:
    static void Describe(Class<HeroCardSpecail>& c);

    // Can be called again to show another reward; hero() follows the latest one.
    void SetData(const Reward& value);
    /// Wired to the card's button: the click-only action when it has handlers, else onClick.
    void OnClickOpenTip();

    /// A new temporary hero of the reward's template at star 1, on every read.
    Ref<hero::IHero> hero() const override;
    // Only a remembered node: setting it does not move the card in the scene.
    Ref<Node> OriParent() const override { return _oriParent; }
    void OriParent(const Ref<Node>& parent) override { _oriParent = parent; }
    // Accepts the text and drops it, so code that labels its grids with a count can pass this card
    // without an exception.
    void SetCountText(const std::string&) override {}

    // The body needs no return value because Unsupported never returns; the same holds for the
    // other getters below.
    Ref<HeroHeadData> headData() const override { Unsupported("headData"); }
    int relationValue() const override { Unsupported("relationValue"); }
    void CloseOnClickEvent() override { Unsupported("CloseOnClickEvent"); }
    void SwitchFightState(bool) override { Unsupported("SwitchFightState"); }
    void HighLight() override { Unsupported("HighLight"); }
    void HighLightOff() override { Unsupported("HighLightOff"); }
    void ShowRelation() override { Unsupported("ShowRelation"); }
    void SetParentObj(const Ref<Node>&) override { Unsupported("SetParentObj"); }
    void SetLocalPostion(Vector3) override { Unsupported("SetLocalPostion"); }
    void ChangeBGImg(HeroHeadBgImg) override { Unsupported("ChangeBGImg"); }
    void OpenRaycast() override { Unsupported("OpenRaycast"); }
    void CloseRaycast() override { Unsupported("CloseRaycast"); }
    // Show and Hide throw as well, so code that toggles head cards through the interface must not
    // be given this one.
    void Show() override { Unsupported("Show"); }
    void Hide() override { Unsupported("Hide"); }
    void ScaleSelf(float) override { Unsupported("ScaleSelf"); }
    void ShowCloseIcon() override { Unsupported("ShowCloseIcon"); }
    void SetDeadState(bool) override { Unsupported("SetDeadState"); }
    void ShowBattleValueForMyCard() override { Unsupported("ShowBattleValueForMyCard"); }
    void HideBattleValueShow() override { Unsupported("HideBattleValueShow"); }
    void ShowBattleValueForOtherPlayerCard(int64_t) override { Unsupported("ShowBattleValueForOtherPlayerCard"); }
    void Clear() override { Unsupported("Clear"); }
    void ShowHpMsg(float, float, bool) override { Unsupported("ShowHpMsg"); }
    void ShowLowHpEffect(int) override { Unsupported("ShowLowHpEffect"); }
    void SetEffectInRect(const Ref<Camera>&, const Ref<Node>&) override { Unsupported("SetEffectInRect"); }
    void ShowSpecial(bool) override { Unsupported("ShowSpecial"); }
    void ChangeHeadNameColor(Color) override { Unsupported("ChangeHeadNameColor"); }
    void ShowMpMsg(float, bool) override { Unsupported("ShowMpMsg"); }
    Ref<Node> GetTransform() const override { Unsupported("GetTransform"); }
    Ref<Node> GetChildItemRoot() const override { Unsupported("GetChildItemRoot"); }
    // Reading the count throws, even though SetCountText is silently accepted.
    int Count() const override { Unsupported("Count"); }
    void SetCountVisible(bool) override { Unsupported("SetCountVisible"); }
    void SetRectBoardVisible(bool) override { Unsupported("SetRectBoardVisible"); }
    void OnlyShowIcon() override { Unsupported("OnlyShowIcon"); }
    void SetIconTip(const std::string&) override { Unsupported("SetIconTip"); }
    void SetPos(Vector2) override { Unsupported("SetPos"); }
    void SetWH(Vector2) override { Unsupported("SetWH"); }
    void SetScale(Vector2) override { Unsupported("SetScale"); }

    // May be null; SetData then keeps the reward and loads no picture.
    Ref<RawImage> HeroCardImg;
    // Until SetData runs this is a default reward, and hero() would build from its id.
    Reward reward;

private:
    // Must stay noreturn: the getters above rely on it to compile cleanly without a return
    // statement.
    [[noreturn]] static void Unsupported(const char* member);

    Ref<Node> _oriParent;
};

} // namespace game::hero_widgets
