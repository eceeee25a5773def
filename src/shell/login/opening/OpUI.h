#pragma once

#include "ui/windows/View.h"

namespace game {

/// The opening film, during which the game's own sound is off. It closes when the film ends or cannot be played, and
/// then calls the `Action<>` that it was opened with, if any.
class OpUI final : public View {
public:
    static constexpr const char* UIName = "OpUI";

    static void Describe(Class<OpUI>& c);

private:
    void CreateImp(const Value& val) override;
    void DestroyImp() override;
    void Play();

    Ref<Image> bg;
    Ref<Node> videoRoot;
    Action<> overCallback;
};

} // namespace game
