/*
 * Keeps a chosen count, a slider and two buttons in step. Buttons and slider alike end in
 * CheckCount, which reads the maximum, limits the count, has the derived class show it and, unless
 * the slider was the source, moves the slider.
 */
#include "economy/backpack/ui/dialogs/CountDialog.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "shell/player/Player.h"
#include "ui/ColorUtils.h"

namespace game::backpack {

void CountDialog::Describe(Class<CountDialog>& c) {
    c.Base<FadingView>();
    c.Field<&CountDialog::itemCountSlider>();
    c.Method<&CountDialog::AddCount>();
    c.Method<&CountDialog::LessCount>();
    c.Method<&CountDialog::OnSlide>();
}

int64_t CountDialog::CountAt(float place) const {
    // Rounds up: with a maximum of 10, place 0.25 gives 2.5 and so 3. Place 0 gives 0, which
    // CheckCount raises to 1.
    return CeilToLong(MaxCount() * place);
}

float CountDialog::SliderPlace() const {
    return MaxCount() > 0 ? static_cast<float>(_nowCount) / MaxCount() : 0;
}

void CountDialog::CheckCount(int64_t now, bool changeSlider) {
    // Has to come first, since the limit, the texts and the slider's place below all use MaxCount.
    ReadMax();
    // The maximum is applied last and so beats the lower limit of 1: with a maximum of 10, 15
    // becomes 10 and 0 becomes 1, but with a maximum of 0 the count is 0.
    _nowCount = static_cast<int>(std::min<int64_t>(std::max<int64_t>(now, 1), MaxCount()));
    ShowCount();
    if (changeSlider) {
        itemCountSlider->SetInteractable(MaxCount() != 1);
        // Silently, since the way back from the slider may round to another count.
        itemCountSlider->SetValueSilently(SliderPlace());
    }
}

std::string CountDialog::ChosenOfMax() const {
    return ColorUtils::GetColorContent(ToText(_nowCount), "#20273e") +
           ColorUtils::GetColorContent(Format("/{0}", MaxCount()), "#616d94");
}

void CountDialog::ShowCell(const Ref<IItem>& item, const Ref<Node>& root) {
    ClearChildren(root);
    const Ref<IItemGrid> grid = GetPlayerLogic<IBackPackLogic>()->CreatGrid(item, root);
    grid->SetTipsVisible(false);
    grid->SyncItemCount(true);
}

} // namespace game::backpack
