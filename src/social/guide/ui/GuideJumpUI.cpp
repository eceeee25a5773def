#include "social/guide/ui/GuideJumpUI.h"

#include "base/Class.h"
#include "social/guide/api/GuideManager.h"

namespace game::guide {

void GuideJumpUI::Describe(Class<GuideJumpUI>& c) {
    c.Base<View>();
    c.Method<&GuideJumpUI::JumpGuide>();
}

void GuideJumpUI::JumpGuide() {
    if (const Ref<GuideManager> manager = GuideManager::singion())
        manager->GuideUINotFindDoNextID();
    Close();
}

} // namespace game::guide
