#pragma once

// The gifts of a visit: the gifts held as cards, the favour that the chosen one, or a tray of them, would bring, and
// whether that raises the hero's relation. One gift is given from here, several through the batch window; then the
// hero thanks, the reward window shows the favour, and the keepsakes the hero gave back follow.

#include "base/Dict.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Routine.h"
#include "records/city_walk/Results.h"
#include "ui/core/UIItemWidget.h"

#include <optional>

namespace game {
class Slider;
}

namespace game::city_walk {

class BatchGiftsUI;
class CityWalkActionMainUI;
class CityWalkGiftCardUI;
class CityWalkGiftTipUI;
struct mood_bonus_ITEM;

class CityWalkSendGiftMgrUI final : public UIItemWidget, public IPointerClickHandler {
public:
    static void Describe(Class<CityWalkSendGiftMgrUI>& c);
    static constexpr const char* Path = "UI/CityWalk/SendGiftMgr";

    void Show(int heroID, const Ref<CityWalkActionMainUI>& actionMain);
    void SendGiftToHero();
    void OpenBatchGiftUI();
    void OnGiftCardClick(const Ref<CityWalkGiftCardUI>& card);
    void OnSelectGiftClick(int giftID);
    void SendGiftsToHero(const List<Ref<SendGiftResult>>& results);
    void OnPointerClick(const PointerEvent& event) override;
    void CloseUI();
    /// The favour of the gifts (id to count) for this hero now, before the server's say.
    int calculateLikeValue(const Dict<int, int>& gifts) const;

    /// The favour that the preview shows now.
    int NowAddValue() const { return nowAddValue; }
    const List<Ref<CityWalkGiftCardUI>>& Cards() const { return giftList; }
    bool IsInBatchGifts() const { return inBatch; }

    Ref<Node> GiftRoot;
    Ref<Node> noGiftSign;
    Ref<CityWalkGiftTipUI> giftTipMgr;
    Ref<Node> TipObj;
    Ref<Node> BatchMask;
    Ref<Label> relationLevelTxt;
    Ref<Slider> relationSlider;
    Ref<Label> relationSliderTxt;
    Ref<Label> RelationJieDuanTxt;
    Ref<Label> LevelTxt;
    Ref<Image> moodImg;
    Ref<Label> moodScaleAdd;
    Ref<Slider> WillToSlider;
    List<Ref<Node>> WillLevelUpObjs;
    Ref<Label> WillToLevelTxt;
    Ref<Label> willToSliderTxt;
    Ref<Label> oriSliderTxt;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowAllGift(int heroID);
    void InitRelationMsg();
    void InitMsg(int heroID, int value);
    void RefreshWillRelationLevelUpMsg(int addValue);
    void RefreshBatchGiftMsg();
    void UpdateTipMsg(int giftID);
    void ClearSelection();
    void OnBatchClosed();
    void SendGiftOver(const List<Ref<SendGiftResult>>& results, int relationV);
    void TopHeroMsgShow();
    Task<> SendOneAsync(int giftID);
    Task<> OpenBatchAsync();
    Routine ThanksOver(List<Ref<SendGiftResult>> results, int relationV);
    /// The bonus of the hero's mood now; 1 without a band row.
    double MoodBonus(int& mood, int& level) const;
    /// The band of the hero's mood now, null without one; gives the mood, and the band's level, -1 without the table.
    Ref<mood_bonus_ITEM> MoodBand(int& mood, int& level) const;

    int heroID = 0;
    Weak<CityWalkActionMainUI> ActionMain;
    List<Ref<CityWalkGiftCardUI>> giftList;
    Ref<CityWalkGiftCardUI> HighLightGiftCard;
    bool inBatch = false;
    Ref<BatchGiftsUI> batchGiftUI;
    int moodValue = 0;
    int nowAddValue = 0;
    std::optional<Vector3> GiftRootPos;
};

} // namespace game::city_walk
