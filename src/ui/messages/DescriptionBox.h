#pragma once

#include "ui/windows/View.h"

namespace game {

/// Rules and explanations: a title, a text, and room for rows that the caller adds.
class DescriptionBox final : public View {
public:
    static constexpr const char* UIName = "DescriptionBox";
    /// The same above the ordinary windows.
    static constexpr const char* TopUIName = "DescriptionBox_1";

    static void Describe(Class<DescriptionBox>& c);

    /// A message without a row changes nothing.
    void SetData(int msgid);
    void SetData(const std::string& windowTitle, const std::string& title, const std::string& content);
    void AddChild(const Ref<Node>& child);

private:
    Ref<Label> WindowTitle;
    Ref<Label> TitleText;
    Ref<Label> ContentText;
    Ref<Node> ExtraContent;
};

} // namespace game
