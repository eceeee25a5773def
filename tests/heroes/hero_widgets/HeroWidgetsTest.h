#pragma once

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/core/UIItemWidget.h"

#include <gmock/gmock.h>

namespace game::hero_widgets {

using testing::ElementsAre;

// Of the sample content.
constexpr int Brann = 1001, Isolt = 1002, Wren = 1003, Odo = 1004, Sable = 1005, Corvin = 1006;

class HeroWidgetsTest : public GameTest {
protected:
    static Ref<hero::IHeroLogic> heroes() { return Player::Me()->GetPlayerLogic<hero::IHeroLogic>(); }
    /// The hub's view, to hold the widgets of a test.
    static Ref<UIItemWidget> Holder() { return At<UIItemWidget>("MainUI"); }
    /// A template's widget on the hub.
    template <class T>
    static Ref<T> Make(std::string_view path) {
        return Holder()->AddWidget<T>(path, Holder()->node());
    }
    /// The name of the picture that an image shows, "" for none.
    static std::string PictureOf(const Ref<Image>& image) {
        return image && image->sprite() ? image->sprite()->name : "";
    }

    const Ref<standin::HeroAnswers> answers = server.Get<standin::HeroAnswers>();
};

} // namespace game::hero_widgets
