#pragma once

#include "base/Guid.h"
#include "ui/windows/View.h"

namespace game {
class NoticeInfo;
class ScrollView;
class ToggleGroup;
class UINodeBaseTween;
} // namespace game

namespace game::notice {

class NoticeGrid;

/// What the two notice windows share: a tab for each notice, and the title and text of the selected one. They can only
/// be opened with OpenAsync.
class NoticeView : public View {
public:
    static void Describe(Class<NoticeView>& c);

    void OnClickClose() { Close(); }

protected:
    /// The tabs are built from it once; every selection is looked up in it anew.
    virtual const List<Ref<NoticeInfo>>& list() const = 0;
    virtual void ShowNotice(const Ref<NoticeInfo>& info);

    /// Selects the notice of that GUID, or for an empty text the first.
    void BuildTabs(const std::string& selected = {});
    using View::CreateImp;
    void CreateImp(const Value& val) final;
    void OnStart() override { ResetScrollRect(); }

private:
    void OnNoticeChange(Guid guid);
    void Refresh(Guid guid);
    void ResetScrollRect();

    Ref<Label> title;
    Ref<Label> content;
    Ref<Node> noticeRoot;
    Ref<ToggleGroup> toggleGroup;
    Ref<Node> obj_empty;
    Ref<Node> obj_content;
    List<Ref<UINodeBaseTween>> changeTween;
    Ref<ScrollView> scrollContent;
};

} // namespace game::notice
