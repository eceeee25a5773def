/*
 * Builds the tabs of a notice window and shows the selected notice. A tab raises the shared change
 * event with its GUID; OnNoticeChange plays the change tweens and Refresh looks the notice up in
 * list() and hands it to the virtual ShowNotice.
 */
#include "social/notice/ui/NoticeView.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "social/notice/api/INoticeLogic.h"
#include "social/notice/ui/NoticeGrid.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game::notice {

void NoticeView::Describe(Class<NoticeView>& c) {
    c.Base<View>();
    c.Field<&NoticeView::title>();
    c.Field<&NoticeView::content>();
    c.Field<&NoticeView::noticeRoot>();
    c.Field<&NoticeView::toggleGroup>();
    c.Field<&NoticeView::obj_empty>();
    c.Field<&NoticeView::obj_content>();
    c.Field<&NoticeView::changeTween>();
    c.Field<&NoticeView::scrollContent>();
    c.Method<&NoticeView::OnClickClose>();
}

void NoticeView::CreateImp(const Value& /*val*/) {
    Throw(ErrorKind::NotSupported, "a notice window needs its window data");
}

void NoticeView::BuildTabs(const std::string& selected) {
    const auto grids = ShowWidgets<NoticeGrid>("UI/Notice/NoticeGrid", noticeRoot, list(), &NoticeGrid::Init);
    for (const Ref<NoticeGrid>& grid : grids)
        grid->toggle->SetGroup(toggleGroup);
    // Must come before ActiveToggle below, or this window would miss its own first selection.
    INoticeLogic::onNoticeChangeEvent().Add<&NoticeView::OnNoticeChange>(this);
    SetActive(obj_content, !grids.IsEmpty());
    SetActive(obj_empty, grids.IsEmpty());

    const auto isWanted = [&](const Ref<NoticeGrid>& grid) {
        return selected.empty() || grid->GUID().ToString() == selected;
    };
    // A GUID that matches no tab selects nothing, as does an empty list.
    if (const Ref<NoticeGrid> first = grids.Find(isWanted))
        first->ActiveToggle();
}

void NoticeView::OnNoticeChange(Guid guid) {
    // The GUID of a tab that has not been given its notice yet.
    if (guid == Guid())
        return;
    for (const Ref<UINodeBaseTween>& tween : changeTween)
        tween->RunTween();
    Refresh(guid);
}

void NoticeView::Refresh(Guid guid) {
    Ref<NoticeInfo> last;
    for (const Ref<NoticeInfo>& notice : list())
        if (notice->guid == guid)
            last = notice;
    if (last)
        ShowNotice(last);
    ResetScrollRect();
}

void NoticeView::ShowNotice(const Ref<NoticeInfo>& info) {
    SetText(title, info->title.str());
    SetText(content, info->content.str());
}

// Keeps a new notice from opening at the place to which the last one was scrolled.
void NoticeView::ResetScrollRect() {
    scrollContent->SetNormalizedPosition({1, 1});
}

} // namespace game::notice
