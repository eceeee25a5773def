#pragma once

#include "ui/windows/View.h"

namespace game {

class ScrollView;

/// A long text, which is part of the template and opens at its top.
class AgreementView : public View {
public:
    static void Describe(Class<AgreementView>& c);

private:
    void CreateImp(const Value& val) override;

    Ref<Label> content;
    Ref<ScrollView> scroll;
};

class PlayerAgreement final : public AgreementView {
public:
    static constexpr const char* UIName = "PlayerAgreement";

    static void Describe(Class<PlayerAgreement>& c) { c.Base<AgreementView>(); }
};

class PrivacyAgreement final : public AgreementView {
public:
    static constexpr const char* UIName = "PrivacyAgreement";

    static void Describe(Class<PrivacyAgreement>& c) { c.Base<AgreementView>(); }
};

} // namespace game
