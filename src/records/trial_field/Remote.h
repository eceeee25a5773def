#pragma once

#include "base/Dict.h"
#include "records/remote/Method.h"
#include "records/trial_field/TrialFieldData.h"

namespace game::trial_field {

struct ITrialFieldServer {
    static constexpr RemoteInterface info{"Game.TrialField.NetInterfaces.ITrialFieldServer",
                                          "F8E61F1E-5AD2-4D95-A20C-082CF4242EE8",
                                          remote::LimitedTo(SystemOpenTypeID::Training)};

    static constexpr Method<Task<Ref<TrialFieldFightData>>(int resChapterID)> StartFight{info, 1, "StartFight"};
    static constexpr Method<bool(int chapterID)> FetchReward{info, 3, "FetchReward"};
    /// Clears the unlock bubble.
    static constexpr Method<void()> RemoveBubble{info, 4, "RemoveBubble"};

    using Methods = MethodList<StartFight, FetchReward, RemoveBubble>;
};

struct ITrialFieldClient {
    static constexpr RemoteInterface info{"Game.TrialField.NetInterfaces.ITrialFieldClient",
                                          "9F6A5B44-B2FC-4B81-86C3-753C39876764"};

    static constexpr Method<void(Dict<int, Ref<TrialFieldChapterData>> ChaptersFinished,
                                 Dict<int, Ref<TrialFieldChapterChallengeData>> ChaptersChallengeDic,
                                 bool IsBubbleOver)>
        SetAllInitData{info, 1, "SetAllInitData"};
    static constexpr Method<void(int chapterID, int number)> ResetChallengeNumber{info, 2, "ResetChallengeNumber"};
    static constexpr Method<void()> ResetAllChallengeNumber{info, 3, "ResetAllChallengeNumber"};

    using Methods = MethodList<SetAllInitData, ResetChallengeNumber, ResetAllChallengeNumber>;
};

} // namespace game::trial_field
