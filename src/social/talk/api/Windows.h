#pragma once

namespace game::talk {

constexpr const char* TalkUIName = "TalkUI";
constexpr const char* TalkSceneUIName = "TalkSceneUI";

} // namespace game::talk
