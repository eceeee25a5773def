/*
 * Introduces the challenge browser to the client: its widget classes, the tuning values with the
 * talk lists, the player logic under ChallengeCommonLogicId, and the full-screen window that is
 * opened by ChallengeCommonName with a ChallengeCommonWindowData.
 */
#include "modes/challenge/ChallengeCommonClientPlugin.h"

#include "modes/challenge/ChallengeCommonLogic.h"
#include "modes/challenge/Values.h"
#include "modes/challenge/api/Windows.h"
#include "modes/challenge/ui/ChallengeCommonUI.h"
#include "modes/challenge/ui/ChallengeFrames.h"

namespace game::challenge {

void ChallengeCommonClientPlugin::DeclareClasses() {
    RegisterClasses<ChallengeCommonUI, SectionUIItem, ChapterUIItem>();
}

Task<> ChallengeCommonClientPlugin::ReadyResources() {
    Values::Init();
    return {};
}

Task<> ChallengeCommonClientPlugin::Create() {
    RegTemplate<ChallengeCommonLogic>(ChallengeCommonLogicId);
    RegUI<ChallengeCommonWindow, ChallengeCommonWindowData>(
        UIConfig(ChallengeCommonName, "UI/ChallengeCommon/ChallengeCommonUI").MakeFullScreen());
    return {};
}

} // namespace game::challenge
