/*
 * Puts a count into a badge's label and switches between number, dot and nothing.
 */
#include "ui/red_points/RedPointUI.h"

#include "base/Parse.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"

namespace game {

void RedPointUI::Describe(Class<RedPointUI>& c) {
    c.Base<Component>();
    c.Field<&RedPointUI::m_text>();
    c.Field<&RedPointUI::m_img>();
    c.Field<&RedPointUI::showText>();
}

void RedPointUI::ShowCount(int count) {
    // Spares the label a new text when the number is unchanged; text that is not a number reads as
    // 0.
    if (ParseIntOr(m_text->text(), 0) != count)
        m_text->SetText(std::to_string(count));
    m_text->SetEnabled(showText);
    m_img->node()->SetActive(!showText);
    node()->SetActive(count > 0);
}

} // namespace game
