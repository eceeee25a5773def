#pragma once

#include "ui/windows/WindowData.h"

namespace game::summon {

constexpr const char* GetCardUIName = "GetCardUI";
constexpr const char* GetCardMsgUIName = "GetCardMsgUI";
constexpr const char* GetCardRuleUIName = "GetCardRuleUI";
constexpr const char* GetCardActivityUIName = "GetCardActivityUI";
constexpr const char* PublicityUIName = "PublicityUI";

/// Opens the summon window at one banner.
struct GetCardUIWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override {
        m.Add(index, 1);
        m.Add(id, 2).Tab(0);
    }

    int index = 0; // 1 starts a draw on the banner
    int id = 0;    // the banner's `getCard` row; below 1 for none
};

} // namespace game::summon
