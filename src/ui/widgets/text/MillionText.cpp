/*
 * Replaces the label's number by its short form, keeping the full value in `textValue`.
 */
#include "ui/widgets/text/MillionText.h"

#include "base/Parse.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "ui/text/ClientString.h"

namespace game {

std::string MillionText::GetMillionValue(int64_t val) {
    constexpr int TenThousandsText = 2;
    constexpr int64_t Tenth = Unit / 10;
    if (val < Million)
        return ToText(val);
    // Rounds half up in whole tenths: 1'234'567 gives 1234 and a remainder of 567, hence 1235,
    // written as "123.5".
    const int64_t tenths = val / Tenth + (val % Tenth >= Tenth / 2);
    return ClientText(TenThousandsText, Format("{0}.{1}", tenths / 10, tenths % 10));
}

void MillionText::OnCreate() {
    m_text = node()->Get<Label>();
}

void MillionText::Refresh(bool) {
    if (int64_t value = 0; m_text && TryParseLong(m_text->text(), value) && value >= 1) {
        textValue = value;
        m_text->SetText(GetMillionValue(value));
    }
}

} // namespace game
