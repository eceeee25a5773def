#pragma once

#include "social/notice/ui/NoticeView.h"

namespace game {
class Sprite;
class Toggle;
} // namespace game

namespace game::notice {

class INoticeLogic;

/// The notices that the game server has pushed, with their banners and links. It gives way to a running guide.
class GameNoticeUI final : public NoticeView {
public:
    static void Describe(Class<GameNoticeUI>& c);

private:
    using NoticeView::CreateImp;
    void CreateImp() override;
    void OnStart() override;
    void OnUpdate() override;

    const List<Ref<NoticeInfo>>& list() const override;
    void ShowNotice(const Ref<NoticeInfo>& info) override;
    void ShowBanner(const NoticeInfo& info);
    void GotoLink();
    void SkipChange(bool isOn);

    Ref<Image> img_notice;
    Ref<Button> btn_link;
    Ref<Toggle> toggleSkipPop;
    List<Ref<UINodeBaseTween>> uINodeBaseTween; // of the opening

    Ref<INoticeLogic> notices;
    Ref<NoticeInfo> curInfo;
    Ref<Sprite> defaultBanner;  // that of the template
    Weak<Node> curHeadInstance; // a banner that is a template
};

} // namespace game::notice
