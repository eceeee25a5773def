/*
 * Checks how a label gets its font: the Title style wins over a path, Custom takes the path, and
 * Custom without a path logs the style and changes nothing.
 */
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Label.h"
#include "resources/fonts/FontManager.h"
#include "tests/resources/support/ResourceTest.h"

namespace game {
namespace {

using Fonts = ResourceTest;

TEST_F(Fonts, AStyleBeatsAPathAndALabelKeepsItsFontWhenThereIsNeither) {
    const auto fonts = New<FontManager>();
    fonts->LoadFontSetting();
    const auto label = Node::Create()->Add<Label>();
    fonts->SetFont(label, TextStlye::Title, "Font/Regular");
    EXPECT_EQ(label->font()->name, "Bold");
    // The label has Bold from the Title call, so the same name afterwards means that its font was
    // kept.
    fonts->SetFont(label, TextStlye::Custom, "");
    EXPECT_EQ(label->font()->name, "Bold");
    EXPECT_TRUE(log.Saw("style= Custom"));
    fonts->SetFont(label, TextStlye::Custom, "Font/Regular");
    EXPECT_EQ(label->font()->name, "Regular");
}

} // namespace
} // namespace game
