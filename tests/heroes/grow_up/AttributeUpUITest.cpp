/*
 * Opens the attribute window with one fixed pair of old and new attribute sets, and checks its
 * rows and title. One helper builds the data and opens the window; another flattens a row into
 * four strings, so a single match covers both the text and which labels are hidden. The tests
 * differ in the form of the rows, final value or increase, and in the kind of title, picture or
 * effect.
 */
#include "tests/heroes/grow_up/GrowTabsTest.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "heroes/grow_up/ui/AttributeUpUI.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/windows/UIMgr.h"

namespace game::grow_up {

using battle::ProType;
using hero::AttributeUpShowTitleType;
using hero::AttributeUpShowType;
using testing::ElementsAre;

namespace {

class AttributeUpUITest : public GrowTabsTest {
protected:
    // Dodge is in the old set alone, so four old attributes give three rows. While a window is
    // already showing, the lookup by name finds that one, not a new one.
    Ref<AttributeUpUI> Show(AttributeUpShowType showType, AttributeUpShowTitleType titleType) {
        const Ref<hero::AttributeUpData> data = New<hero::AttributeUpData>();
        data->oldPro = {{ProType::Attack, 100}, {ProType::HP_Max, 900}, {ProType::Crit, 0.05}, {ProType::Dodge, 0.1}};
        data->newPro = {{ProType::Attack, 130}, {ProType::HP_Max, 1000}, {ProType::Crit, 0.08}};
        data->attributeUpShowType = showType;
        data->attributeUpShowTitleType = titleType;
        data->titlePath = "haogantisheng";
        Await(heroes()->OpenAttributeUpUIAsync(data));
        return UIMgr::singleton()->FindView<AttributeUpUI>(AttributeUpUIName);
    }
    // The order is name, old value, new value, increase. A "-" stands for a hidden label, so
    // leftover text in it cannot pass for a shown value.
    static std::vector<std::string> Row(const Ref<Node>& row) {
        const Ref<AttributeUpItem> item = row->Get<AttributeUpItem>();
        const auto shown = [](const Ref<Label>& label) { return label->node()->active() ? label->text() : "-"; };
        return {item->attrName->text(), item->oldAttrValueTxt->text(), shown(item->newAttrValueTxt),
                shown(item->attrUpValueTxt)};
    }
};

TEST_F(AttributeUpUITest, ListsTheOldAndNewValuesUnderThePictureTitle) {
    EnterGame();
    const Ref<AttributeUpUI> window =
        Show(AttributeUpShowType::ShowFinalValue, AttributeUpShowTitleType::ShowImageTitle);
    ASSERT_TRUE(window);
    StepSeconds(0.5);
    ASSERT_EQ(window->attrContent->children().Count(), 3) << "an attribute that the new set lacks is skipped";
    EXPECT_THAT(Row(window->attrContent->children()[0]), ElementsAre("Attack", "100", "130", "-"));
    EXPECT_THAT(Row(window->attrContent->children()[2]), ElementsAre("", "5%", "8%", "-")) << "no name of its own";
    EXPECT_TRUE(window->titleImg->node()->active());
    EXPECT_FALSE(window->titleEffects->node()->active());
    EXPECT_EQ(PictureOf(window->titleImg), "haogantisheng");
    Screenshot("AttributeUpUI");

    // This asks for the other form and title while the first window is up; three rows rather than
    // six show that nothing was appended.
    Show(AttributeUpShowType::ShowChangeValue, AttributeUpShowTitleType::ShowEffectTitle);
    EXPECT_EQ(window->attrContent->children().Count(), 3) << "a second request while one shows is dropped";
    window->OnClickCloseBtn();
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(AttributeUpUIName));
}

TEST_F(AttributeUpUITest, TheChangeFormShowsTheIncrease) {
    EnterGame();
    const Ref<AttributeUpUI> window =
        Show(AttributeUpShowType::ShowChangeValue, AttributeUpShowTitleType::ShowEffectTitle);
    ASSERT_TRUE(window);
    // The increase is 1000 - 900 = 100, shown with its sign, and the label for the new value is
    // hidden.
    EXPECT_THAT(Row(window->attrContent->children()[1]), ElementsAre("HP", "900", "-", "+100"));
    EXPECT_TRUE(window->titleEffects->node()->active());
    // The same titlePath that names the picture in the other form names the effect here.
    EXPECT_EQ(window->titleEffects->m_effectCustoms[0].path, "haogantisheng");
}

} // namespace
} // namespace game::grow_up
