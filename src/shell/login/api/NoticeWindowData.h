#pragma once

#include "records/login/NoticeInfo.h"
#include "ui/windows/WindowData.h"

namespace game {

/// The login registers and opens this window; its view and its template are the notice feature's.
constexpr const char* LoginNoticeUIName = "LoginNoticeUI";

/// What both notice windows are opened with.
class NoticeWindowData : public WindowData {
public:
    static void Describe(Class<NoticeWindowData>& c) { c.Base<WindowData>(); }

    /// For the login's window.
    List<Ref<NoticeInfo>> list;
    // For the one in the game: whether it opens with its tweens, and the notice to select, or none for the first.
    bool openAnim = false;
    std::string guid;
};

} // namespace game
