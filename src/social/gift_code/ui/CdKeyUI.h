#pragma once

#include "ui/windows/View.h"

namespace game {
class InputField;
}

namespace game::gift_code {

/// Sends a typed gift code to the server, which alone decides what it is worth, and shows its answer as a tip. The
/// window stays open and keeps the text.
class CdKeyUI final : public View {
public:
    static void Describe(Class<CdKeyUI>& c);

    static constexpr const char* UIName = "cdkUI";

    void OnBtnGetReward();

private:
    Ref<InputField> inputTxt;
};

} // namespace game::gift_code
