/*
 * Passes a node's clicks to its subscribers, and greys the node through the effect manager when
 * one exists.
 */
#include "ui/widgets/buttons/AClickWidget.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "framework/log/TestSpeed.h"
#include "resources/config/GameConfig.h"
#include "ui/effects/UIEffectMgr.h"

namespace game {

void AClickWidget::OnPointerClick(const PointerEvent&) {
    constexpr double SlowSeconds = 0.05;
    // Stays empty unless the setting is on; otherwise it lives until the handlers have returned,
    // so it spans their work.
    std::optional<TestSpeed> timing;
    if (GameConfig::Current().isOutPutCheckSpeed)
        timing.emplace(Format("click {0} , action{1}", node()->name(), clickCallBack.Count()), SlowSeconds);
    clickCallBack.Raise(this);
}

void AClickWidget::ShowGray(bool gray) const {
    if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
        effects->ShowGray(node(), gray);
}

} // namespace game
