/*
 * Fills the box's labels from a message row or from given texts, and takes extra rows below them.
 */
#include "ui/messages/DescriptionBox.h"

#include "ui/messages/MessageRows.h"

namespace game {

void DescriptionBox::Describe(Class<DescriptionBox>& c) {
    c.Base<View>();
    c.Field<&DescriptionBox::WindowTitle>();
    c.Field<&DescriptionBox::TitleText>();
    c.Field<&DescriptionBox::ContentText>();
    c.Field<&DescriptionBox::ExtraContent>();
}

void DescriptionBox::SetData(int msgid) {
    // A row has a single title, which serves both the window and the text.
    if (const auto row = MessageRow(msgid))
        SetData(row->m_title, row->m_title, row->m_msg);
}

void DescriptionBox::SetData(const std::string& windowTitle, const std::string& title, const std::string& content) {
    SetText(WindowTitle, windowTitle);
    SetText(TitleText, title);
    SetText(ContentText, content);
}

void DescriptionBox::AddChild(const Ref<Node>& child) {
    if (!child)
        return;
    // Attached first, so that the reset applies to its place under the new parent.
    child->SetParent(ExtraContent);
    child->ResetLocal();
}

} // namespace game
