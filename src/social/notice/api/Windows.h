#pragma once

namespace game::notice {

/// Opened with OpenAsync, and a NoticeWindowData.
constexpr const char* GameNoticeUIName = "GameNoticeUI";

} // namespace game::notice
