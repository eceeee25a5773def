#pragma once

#include "ui/windows/View.h"

namespace game {

class Slider;
class UINodeNumberRunTween;

/// The base of the loading screens: a percentage as text and as a bar. UILoadingMgr drives it.
class LoadingUI : public View {
public:
    static constexpr int Complete = 100;

    static void Describe(Class<LoadingUI>& c);

    void SetProgress(int v);
    /// Called whenever the number that is shown is Complete or more.
    void SetLoadEnd(Action<> endCallback) { LoadEnd = std::move(endCallback); }
    void SetDestroyAction(Action<> destroyCallback) { DestroyAction = std::move(destroyCallback); }
    /// The seconds that the number needs to catch up.
    float tweenTime() const;
    void Stop();

    bool OnBack() override { return false; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ResetTween();
    void UpdateProcess(int pv);
    void UpdateText();

    Ref<Label> msg;
    Ref<Slider> slider;
    Ref<UINodeNumberRunTween> numberTween; // without one the number jumps
    int nowProgress = 0;                   // shown
    int showProgress = 0;                  // aimed at
    Action<> LoadEnd;
    Action<> DestroyAction;
};

} // namespace game
