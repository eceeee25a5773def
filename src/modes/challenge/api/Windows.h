#pragma once

// The challenge browser's window. Opened with a fight type alone it shows the sections of the last unlocked piece;
// with a chapter, the chapter page of that chapter's section:
//
//     const auto data = New<ChallengeCommonWindowData>();
//     data->fightType = eChallengeCommonFightType::Training;
//     data->chapterID = chapter;
//     UIMgr::singleton()->OpenAsync(ChallengeCommonName, data);

#include "modes/challenge/api/ChallengeCommonEnum.h"
#include "ui/windows/WindowData.h"

namespace game::challenge {

constexpr const char* ChallengeCommonName = "ChallengeCommon";

/// Which mode the browser shows, and where. The window changes the ids as the player moves through its pages.
struct ChallengeCommonWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override {
        m.Add(fightType, 1);
        m.Add(pieceID, 2);
        m.Add(sectionID, 3);
        m.Add(chapterID, 4);
    }

    eChallengeCommonFightType fightType = eChallengeCommonFightType::None;
    int pieceID = -1;
    int sectionID = -1;
    int chapterID = -1;
};

} // namespace game::challenge
