#pragma once

#include "records/backpack/IItem.h"
#include "ui/windows/FadingView.h"

namespace game::backpack {

/// Lets the player choose how many of an item to give up, with a slider and two buttons.
class CountDialog : public FadingView {
public:
    static void Describe(Class<CountDialog>& c);

protected:
    virtual int MaxCount() const = 0;
    /// Reads again what the maximum is drawn from, before each choice; the slider meanwhile keeps the one last read.
    virtual void ReadMax() {}
    /// Shows `_nowCount` and what it brings.
    virtual void ShowCount() = 0;
    // From the slider's place to a count, and back.
    virtual int64_t CountAt(float place) const;
    virtual float SliderPlace() const;

    /// Chooses `now`, as far as that lies between 1 and the maximum.
    void CheckCount(int64_t now, bool changeSlider = true);
    /// "3/10", in two colours.
    std::string ChosenOfMax() const;
    /// A cell without a tip, whose count is how many the player owns.
    static void ShowCell(const Ref<IItem>& item, const Ref<Node>& root);

    int _nowCount = 1;

private:
    // In 64 bits, so that a stack of the largest int stays chosen whole.
    void AddCount() { CheckCount(int64_t{_nowCount} + 1); }
    void LessCount() { CheckCount(int64_t{_nowCount} - 1); }
    void OnSlide(float place) { CheckCount(CountAt(place), false); }

    Ref<Slider> itemCountSlider;
};

} // namespace game::backpack
