/*
 * Declares the cell that shows one item. SetData gives it the item, and the other setters switch
 * single parts on or off: the frame, the backgrounds, the overlays and the marks. A count can be
 * followed in two independent ways, for the bag and for the item; both go through the same Sync
 * and Poll, and each has a CountSync of its own, so that starting or stopping one leaves the
 * other's timer and callback alone. What a tip needs, namely its type, its rectangle and whether
 * it may show, is only stored by the setters and has to be set before the tip is opened.
 */
#pragma once

#include "economy/backpack/api/IItemGrid.h"
#include "economy/reward/api/CountableGrid.h"

namespace game::backpack {

class IITemTemplate;

/// Its rarer marks are templates of their own, which are made when they are first needed.
class ItemGrid final : public CountableGrid<IItemGrid> {
public:
    static void Describe(Class<ItemGrid>& c);

    void SetData(const Ref<IItem>& data) override;
    Ref<IItem> GetData() const override { return IData; }
    void SetPos(Vector2 pos) override { node()->SetAnchoredPosition(pos); }

    // A cell without an item counts as 0, so callers need no null check of their own.
    int Count() const override { return IData ? IData->I_count() : 0; }
    /// A text that reads as 1 is left out.
    void SetCountText(const std::string& countStr) override;
    void SetCountText(int num, int needNum) override;
    void SetBottomCountVisible(bool b) override;
    void SetBottomCountText(int num, int needNum) override;
    void SyncBagItemCount(bool b, Action<int> callback) override { Sync(bagSync, b, std::move(callback)); }
    void SyncItemCount(bool b, Action<int> callback) override { Sync(itemSync, b, std::move(callback)); }

    void SetQualityVisible(bool b) override { SetActive(qualityFrameimg, b); }
    // Works on the same frame as SetQualityVisible, so the later of the two calls wins.
    void SetRectBoardVisible(bool b) override { SetQualityVisible(b); }
    void SetNameVisible(bool b, bool isTop) override;
    void SetLockVisible(bool b) override { ShowOverlay(lockUI, "UI/BackPack/ItemLock", b); }
    void SetGrayMaskVisible(bool b) override { ShowOverlay(grayMaskUI, "UI/BackPack/ItemGrayMask", b); }
    void SetCollectRootShowState(bool isShow) override { SetActive(CollectStateObj, isShow); }
    void ShowIconB() override;
    void LoadIconBg(const std::string& path) override;
    void SetBgShow(bool show) override { SetActive(bgIcon2, show); }
    void SetTongYongBgVisible(bool show) override { SetActive(tongyongBg, show); }
    void OnlyShowIcon() override;

    void ShowTip() override;
    void SetTipsVisible(bool b) override { bTipsVisible = b; }
    void SetTipShowType(TipType t) override { _showTipUiType = t; }
    void SetTipRect(const Ref<Node>& rectangle) override { _tipRect = rectangle; }
    // Turns the weak reference into a strong one, which is null once the node is gone; check it
    // before use.
    Ref<Node> tipRect() const { return _tipRect; }

    void OnPointerClick(const PointerEvent&) override;

private:
    // The state of one way of following a count. Timer, callback and last count belong together
    // and must not be shared between the two.
    struct CountSync {
        bool decidesVisibility = false;
        Ref<IEventHandle> timer;
        Action<int> callback;
        // No owned count is -1, so even a first count of 0 differs from it.
        int reported = -1;
    };

    void OnMarkedDestroyed() override;
    void Sync(CountSync& sync, bool on, Action<int> callback);
    void Poll(CountSync& sync);

    /// Makes the overlay at the first call, whether it is to show or not.
    void ShowOverlay(Ref<Node>& overlay, std::string_view path, bool shown, const Ref<Node>& mount = {});
    /// `prefix` and the number of the item's quality name the picture.
    /// In the buffer of Joined.
    std::string_view QualityPicture(std::string_view prefix) const;
    void ShowPictures(const IITemTemplate& row);
    void SetLevelVisible(bool b);
    void SetEquipVisible(bool b);
    void ShowYinZiBg(bool b);
    void ShowHolyMark(bool b);
    void ShowJueXing(const Ref<IITemTemplate>& row);
    void ShowRune(bool b);

    Ref<Image> qualityFrameimg;
    Ref<Image> iconBG;
    Ref<Image> bgIcon2;
    Ref<Image> YinZiBg;
    Ref<Node> tongyongBg;
    Ref<Node> CollectStateObj;
    Ref<Node> HolyMarkTrans;
    Ref<Node> JueXingTrans;
    Ref<Node> ItemLevelTrans;

    Ref<Node> levelUI;
    Ref<Node> equipUI;
    Ref<Node> bottomCountUI;
    Ref<Node> nameUI;
    Ref<Node> lockUI;
    Ref<Node> grayMaskUI;

    Ref<IItem> IData;
    bool bTipsVisible = true;
    TipType _showTipUiType = TipType::Simple;
    // Weak, since the rectangle belongs to whoever passed it in and the cell must not keep it
    // alive.
    Weak<Node> _tipRect;
    CountSync bagSync;
    // Names only the flag; the other members keep their defaults, `reported` at -1 included.
    CountSync itemSync{.decidesVisibility = true};
};

} // namespace game::backpack
