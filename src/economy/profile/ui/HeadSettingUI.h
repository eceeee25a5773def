#pragma once

#include "records/player/PlayerInfo.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
}

namespace game::profile {

struct Headportrait_ITEM;

/// Lets the player look through all portraits and frames, and put on those that can be used.
class HeadSettingUI final : public View {
public:
    static void Describe(Class<HeadSettingUI>& c);

    /// Selects that entry, and shows its details.
    void UpdateIntroMsg(int id);
    bool IsSelected(int id) const { return id == portraits.selected || id == frames.selected; }

private:
    struct Page {
        List<int> ids; // those that can be used come first
        int selected = -1;
    };

    void CreateImp() override;
    void SetHeadIconShow();
    void SetHeadFrameShow();
    void ConfirmSet();

    void ShowPage(int type);
    void BindList(int type, bool resetPos);
    void ShowUseButton(const Headportrait_ITEM& row);
    void InfoChange(const Ref<PlayerInfo>& info, eAsyncPlayerStateType changeType, const Ref<AsyncValueBase>& value);
    Page& PageOf(int type);

    Ref<Image> nowFrame;
    Ref<Image> nowIcon;
    Ref<Label> HeadNameTxt;
    Ref<Label> timeLimit;
    Ref<Label> getPath;
    Ref<ALoopList> HeadIconRoot;
    Ref<ALoopList> HeadFrameRoot;
    Ref<Node> HeadIconParentRoot;
    Ref<Node> HeadFrameParentRoot;
    Ref<Node> HeadIconBtnSelect;
    Ref<Node> HeadFrameBtnSelect;
    Ref<Node> SetUseBtn;
    Ref<Label> BtnTxt;

    Page portraits;
    Page frames;
    int nowID = -1;   // in the details
    int showType = 0; // a HeadType, once a page is shown
};

} // namespace game::profile
