#pragma once

namespace game::talk {

/// The dialogue; its data is a TalkUIData, which ITalkLogic::ShowTalk makes.
constexpr const char* TalkUIName = "TalkUI";
/// The opening film over everything, with the other sounds muted. Its data is an Action<> run when it ends.
constexpr const char* TalkSceneUIName = "TalkSceneUI";
/// The dialogue options; ITalkLogic::CreateTalkSelectCommonUIAsync opens it.
constexpr const char* TalkSelectCommonUIName = "TalkSelectCommonUI";

} // namespace game::talk
