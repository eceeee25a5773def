#pragma once

#include "ui/windows/View.h"

namespace game::guild {

class ClientUnion;
class UnionInfoPageUI;

/// Another guild's details, opened from a list or the ranking. It closes when the player joins a guild.
class LookUnionInfoUI final : public View {
public:
    static void Describe(Class<LookUnionInfoUI>& c);

    /// Null leaves it unfilled.
    void SetData(const Ref<ClientUnion>& clientUnion);
    void OnClickCloseBtn();

private:
    void CreateImp() override { Listen(); }
    void CreateImp(const Value&) override { Listen(); }
    void Listen();

    Ref<UnionInfoPageUI> unionInfoUI;
};

} // namespace game::guild
