#pragma once

#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"
#include "modes/tower/BabelLogic.h"
#include "modes/tower/api/Windows.h"
#include "records/tower/Remote.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/tower/TowerAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace game::tower {

/// The stand-in's tower: level 7 of 12 in zones of 4, round limit 10, best climb 21, level 5's reward waiting, and
/// the team A at a half, B fallen and C whole once the first team check has made it.
class TowerTest : public GameTest {
protected:
    static Ref<BabelLogic> Logic() { return BabelLogic::singleton(); }
    static double Share(Guid hero) {
        const auto* entry = Logic()->herosMgr->allHeroPros->allHeroPros.Find(hero);
        return entry ? entry->Get(hero::EPercentType::HP, 1) : 1;
    }
    void SetCures(int count) {
        server.Get<standin::MoneyAnswers>()->Record(money::MoneyEnum::TypeEnum::BabelCureCount)->count = count;
    }
    void OpenTower() {
        EnterGame();
        Tap("MainUI/Trials");
        StepUntil([] { return IsOpen("MainUI_LiLian"); });
        Tap("MainUI_LiLian/Tower");
        StepUntil([] { return IsOpen(BabelName); });
        Step(10);
    }
    Guid Hero(char name) const { return answers->Hero(name); }
    /// The pixels of the frame that a node changes: those that differ when the frame is drawn again without it.
    static int DrawnPixelsOf(const Ref<Node>& node) {
        if (!node || !node->activeInTree())
            return 0;
        const Picture with = OffscreenDrawer().Capture();
        node->SetActive(false);
        const Picture without = OffscreenDrawer().Capture();
        node->SetActive(true);
        int changed = 0;
        for (int y = 0; y < with.height; ++y)
            for (int x = 0; x < with.width; ++x) {
                const Color a = with.At(x, y), b = without.At(x, y);
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.05f ? 1 : 0;
            }
        return changed;
    }

    const Ref<standin::TowerAnswers> answers = server.Get<standin::TowerAnswers>();
};

} // namespace game::tower
