#pragma once

// An attribute number that counts to each new value, with the change beside it: the widget's node carries the number's
// label and counting tween, its first child those of the change ("+20" or "-20"), which follows the number's right
// edge as both count.

#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
class UINodeBaseTween;
class UINodeNumberRunTween;
} // namespace game

namespace game::holy_mark {

class UIProsCommonText final : public UIItemWidget {
public:
    static void Describe(Class<UIProsCommonText>& c);

    /// Counts the number to `text` and the change from 0 to |v|. The change shows unless `bChangeVisible` and v is 0.
    void SetData(int64_t text, int64_t v, bool bChangeVisible);
    /// Counts the number to `text`; a change already shown counts on to |v|, a hidden one appears at v at once.
    void SetDataNew(int64_t text, int64_t v, bool bChangeVisible);
    /// As `SetDataNew`, with the number and a change already shown set at once.
    void OnlySetDataNew(int64_t text, int64_t v, bool bChangeVisible);

    void ProgressCallBack(int64_t curV);
    void EndCallBack(const Ref<UINodeBaseTween>& tween);

    /// The change, and the least change that is shown.
    int64_t value = 0;
    double atleast = 0;
    Ref<Label> addText;

private:
    /// The two tweens, with `addText` found; null when any part is missing.
    struct Parts {
        Ref<UINodeNumberRunTween> main;
        Ref<UINodeNumberRunTween> change;
    };
    std::optional<Parts> Find();
    void Remember(int64_t v, bool bChangeVisible);
    void InstallCallbacks(UINodeNumberRunTween& change);
    /// The steps after the number in both newer setters.
    void ShowChange(UINodeNumberRunTween& change, int64_t v, bool countOn);
};

} // namespace game::holy_mark
