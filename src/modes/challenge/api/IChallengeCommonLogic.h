#pragma once

// The challenge browser shows a game mode as a tree of fight stage, pieces, sections and chapters. The browser owns no
// content: a mode registers its paths and row lookups with `ChallengeCommonPublicPlugin`, and answers locks, finishes
// and collected rewards through a data interface that it registers here when its own logic starts:
//
//     if (const auto browser = FindPlayerLogic<challenge::IChallengeCommonLogic>())
//         browser->RegisterGetDataInterface(eChallengeCommonFightType::Training, this);

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "modes/challenge/api/ChallengeCommonTemplate.h"

namespace game::challenge {

constexpr Guid ChallengeCommonLogicId{"D59FEA63-3FE8-4647-8280-07A5A7BB5FB1"};

/// What a mode answers about its nodes.
class IChallengeCommonGetDataInterface {
public:
    virtual ~IChallengeCommonGetDataInterface() = default;

    virtual bool IsLock(const Ref<ChallengeCommonTemplate>& node) = 0;
    /// The chapters whose rewards show grey, because they are all collected.
    virtual List<int> GrayRewardGridChapters() = 0;
    virtual bool IsFinished(const Ref<ChallengeCommonTemplate>& node) = 0;

    /// Raised by the mode when that list changes.
    Event<> OnGrayChaptersUpdate;
};

class IChallengeCommonLogic {
public:
    virtual ~IChallengeCommonLogic() = default;

    /// Replaces an earlier interface of the type.
    virtual void RegisterGetDataInterface(eChallengeCommonFightType type,
                                          const Ref<IChallengeCommonGetDataInterface>& dataInterface) = 0;
    // False for a super player, and for a type that registered no interface.
    virtual bool IsLock(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& node) = 0;
    virtual bool IsFinished(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& node) = 0;
    /// Null for a type that registered none.
    virtual Ref<IChallengeCommonGetDataInterface> GetDataInterface(eChallengeCommonFightType type) const = 0;

    /// The window refreshes on it while it is shown.
    Event<> OnGrayGridUpdate;
};

} // namespace game::challenge
