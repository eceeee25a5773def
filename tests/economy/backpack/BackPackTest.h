#pragma once

#include "economy/backpack/BackPackClientLogic.h"
#include "economy/backpack/api/Windows.h"
#include "records/backpack/Remote.h"
#include "standin/backpack/BackPackAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::backpack {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ItemType;

// Of the sample content.
constexpr int IronOre = 2001, Timber = 2002, Moonpetal = 2003, StarShard = 2004, OldKey = 2005, Letter = 2006;
constexpr int FadedSigil = 2011, SwornSigil = 2013, DawnCrystal = 2021, DuskCrystal = 2022, DuskEssence = 2024;
constexpr int SupplyCrate = 10001, ChoosersCasket = 10004;

/// The player starts with an empty bag, which a test stocks before it enters the game.
class BackPackTest : public GameTest {
protected:
    BackPackTest() { answers->bag->items.Clear(); }

    // Returns the new stack's UUID, by which pushes and expected calls name it; two stacks of one
    // id differ only there.
    Guid Stock(ItemType kind, int id, int count) { return answers->Stock(kind, id, count)->UUID; }
    static Ref<BackPackClientLogic> bag() { return BackPackClientLogic::singleton(); }

    void OpenBag(int tab = 0) {
        EnterGame();
        const Ref<BackPackWindowData> data = New<BackPackWindowData>();
        data->index = tab;
        Open(BackPackUIName, data);
    }

    // Initialised before the constructor's body runs, which already uses it.
    const Ref<standin::BackPackAnswers> answers = server.Get<standin::BackPackAnswers>();
};

} // namespace game::backpack
