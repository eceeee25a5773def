#pragma once

#include "modes/challenge/api/IChallengeCommonUIItem.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::trial_field {

/// A section of the trial field in the browser: its number, name and finished chapters, and why it is locked.
class TrialFieldSectionItemUI final : public UIItemWidget, public challenge::IChallengeCommonUIItem {
public:
    static void Describe(Class<TrialFieldSectionItemUI>& c);

    void InitUI(const Ref<challenge::ChallengeCommonTemplate>& data,
                Action<const Ref<challenge::ChallengeCommonTemplate>&> action) override;
    void ShowLockTips(const Ref<challenge::ChallengeCommonTemplate>& data) override;

    Ref<Label> indexText;
    Ref<Label> nameTxt;
    Ref<Label> totalText;
    Ref<Label> numText;
    Ref<Label> isfinsh;
};

} // namespace game::trial_field
