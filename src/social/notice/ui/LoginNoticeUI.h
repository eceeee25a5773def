#pragma once

#include "shell/login/api/NoticeWindowData.h"
#include "social/notice/ui/NoticeView.h"

namespace game::notice {

/// The notices that came with the login service's answer, in its order.
class LoginNoticeUI final : public NoticeView {
public:
    static void Describe(Class<LoginNoticeUI>& c) { c.Base<NoticeView>(); }

private:
    using NoticeView::CreateImp;
    void CreateImp() override { BuildTabs(); }
    const List<Ref<NoticeInfo>>& list() const override { return Data<NoticeWindowData>()->list; }
};

} // namespace game::notice
