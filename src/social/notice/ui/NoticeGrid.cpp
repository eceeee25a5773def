/*
 * Fills one notice tab and turns its toggle into a selection event that carries the notice's GUID.
 */
#include "social/notice/ui/NoticeGrid.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "social/notice/api/INoticeLogic.h"

namespace game::notice {

void NoticeGrid::Describe(Class<NoticeGrid>& c) {
    c.Base<UIItemWidget>();
    c.Field<&NoticeGrid::desc>();
    c.Field<&NoticeGrid::img_type>();
    c.Field<&NoticeGrid::toggle>();
    c.Field<&NoticeGrid::typeObj>();
}

void NoticeGrid::OnCreate() {
    toggle->onValueChanged.Add<&NoticeGrid::OnToggleChange>(this);
}

void NoticeGrid::Init(const Ref<NoticeInfo>& info) {
    noticeGuid = info->guid;
    SetText(desc, info->desc.str());
    SetActive(img_type, NoticeMType{info->mtype} == NoticeMType::Game);
    // The type is the index of its badge: type 1 shows only the second one, and a type beyond the
    // list shows none.
    for (int kind = 0; kind < typeObj.Count(); ++kind)
        SetActive(typeObj[kind], kind == info->atype);
}

void NoticeGrid::ActiveToggle() {
    toggle->SetOn(true);
    // Raised by hand so that OnToggleChange runs whether or not SetOn changed the state.
    toggle->onValueChanged.Raise(true);
}

void NoticeGrid::OnToggleChange(bool isOn) {
    // A tab that is switched off stays silent; only the newly selected one announces itself.
    if (isOn)
        INoticeLogic::RefreshNotice(noticeGuid);
}

} // namespace game::notice
