#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

class Label;

/// Shortens a large count that is written into its label, late in the same frame.
class MillionText final : public Component {
public:
    static constexpr int64_t Million = 1'000'000;
    static constexpr int64_t Unit = 10'000;

    /// From a million on, in ten thousands with one decimal.
    static std::string GetMillionValue(int64_t val);

    void Refresh(bool isForce = false);

    /// The last positive number that the label held.
    int64_t textValue = 0;

private:
    void OnCreate() override;
    void OnLateUpdate() override { Refresh(); }

    Ref<Label> m_text;
};

} // namespace game
