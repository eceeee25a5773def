#pragma once

#include "records/backpack/IItem.h"
#include "ui/windows/FadingView.h"

namespace game::backpack {

/// The detailed tip of an item. A side panel slides out with where to get it, or with what a box holds.
class ItemGridTip final : public FadingView {
public:
    static void Describe(Class<ItemGridTip>& c);

    /// An item without texts leaves the tip as it was.
    void SetData(const Ref<IItem>& data);
    void Close1() override;

private:
    static constexpr int NoSide = 0;
    static constexpr int SourcesSide = 1; // any higher one is the preview

    void Reset();
    void ShowDetails();
    void ShowSources();
    /// Mounts the widget that explains one kind of item, in place of the description unless `newP` is given.
    Ref<Node> AddOther(std::string_view url, const Ref<Node>& newP = {});

    void ClickLook() { SetActive(lookTrans, true); }
    /// Slides the panel out with that side, or back in when it shows that side already.
    void ClickSource(int type);
    void Slide(const Ref<Node>& panel, float x) const;
    void UseClick();

    Ref<Label> itemName;
    Ref<Label> msg;
    Ref<Label> funcMsg;
    Ref<Node> msgObj;
    Ref<Node> itemBgObj;
    Ref<Node> itemRoot;
    Ref<Node> rootTrans;
    Ref<Node> downTrans; // the side panel
    Ref<Node> lookRootTrans;
    Ref<Node> GetSourceBtn;
    Ref<Node> lookBtn;
    Ref<Node> useBtn;
    float DownTransMoveDis = 140;
    float RootTransMoveDis = 140;
    float moveTime = 0.3f;

    Ref<IItem> _item;
    Ref<Node> details;
    Ref<Node> lookTrans;
    Ref<Node> goodsTrans;
    std::string useCaption; // as the template has it
    bool _showSource = false;
    int _showType = NoSide;
};

} // namespace game::backpack
