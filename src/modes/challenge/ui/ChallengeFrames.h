#pragma once

#include "base/Callback.h"
#include "modes/challenge/api/ChallengeCommonEnum.h"
#include "modes/challenge/api/ChallengeCommonTemplate.h"
#include "records/common/PointType.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
}

namespace game::challenge {

class IChallengeCommonUIItem;

using NodeAction = Action<const Ref<ChallengeCommonTemplate>&>;

/// The frame of one section on the section page: its picture, lock mark and red point, around the mode's widget.
class SectionUIItem final : public UIItemWidget {
public:
    static void Describe(Class<SectionUIItem>& c);

    void InitUI(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& data, NodeAction _action);
    void RegRedPointParentID(RedPointEnum::PointType type, int id);
    /// Explains the lock, or opens the section.
    void Enter();

    Ref<ChallengeCommonTemplate> Data;
    Ref<Node> contentRoot;
    Ref<Image> backgroundImg;
    Ref<Node> LockObj;
    Ref<Node> redPointParent;
    NodeAction action;
    bool isLocked = true;
    Ref<IChallengeCommonUIItem> challengeCommonUIItem;
};

/// The frame of one chapter on the chapter page: the mode's widget and the chapter's rewards.
class ChapterUIItem final : public UIItemWidget {
public:
    static void Describe(Class<ChapterUIItem>& c);

    void InitUI(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& sectionData,
                const Ref<ChallengeCommonTemplate>& data);
    /// Handed to the mode's widget: refills the entry once a reward was collected.
    void RefreshAfterGetReward(const Ref<ChallengeCommonTemplate>& data);

    Ref<ChallengeCommonTemplate> Data;
    Ref<Node> contentRoot;
    Ref<Node> RewardContent;
    Ref<IChallengeCommonUIItem> challengeCommonUIItem;
};

} // namespace game::challenge
