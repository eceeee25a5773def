/*
 * Copies the alignment of `target` each time the label outgrows the recorded height, which only
 * rises, so a label that shrinks again keeps its alignment.
 */
#include "ui/widgets/text/AText.h"

#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"

namespace game {

void AText::Describe(Class<AText>& c) {
    c.Base<Component>();
    c.Field<&AText::target>();
}

void AText::OnCreate() {
    mText = node()->GetBelow<Label>();
    textHeight = target ? target->preferredHeight() : 0;
}

void AText::OnUpdate() {
    if (!target || !mText)
        return;
    // Zero means that `target` had no height yet, so it is measured again.
    if (textHeight == 0) {
        textHeight = target->preferredHeight();
    } else if (mText->preferredHeight() > textHeight) {
        mText->SetAlign(target->align());
        textHeight = mText->preferredHeight();
    }
}

} // namespace game
