/*
 * Splits the text at slashes, puts blanks where a picture belongs, and lays image nodes over those
 * blanks. `ShowImg` does it all anew on each change: it measures the blanks, builds the text, sets
 * it, and only then asks the label where each gap landed.
 */
#include "ui/widgets/text/TextImage.h"

#include "base/Text.h"
#include "tables/rows/texts/textImg_Table.h"

namespace game {

namespace {

constexpr Vector2 UpperLeft{0, 1};

void AnchorUpperLeft(Node& node) {
    // Read before the anchors change, since they can affect the size, and restored afterwards.
    const Vector2 size = node.size();
    node.SetAnchors(UpperLeft, UpperLeft);
    node.SetPivot(UpperLeft);
    node.SetSize(size);
}

/// The picture whose key the text begins with, or the empty text.
std::string PictureOf(const std::string& text) {
    const Ref<textImg_Table> table = textImg_Table::singleton();
    return table ? table->GetKeyImgUrl(Left16(text, textImg_Table::KeyLength)) : "";
}

} // namespace

void TextImage::Describe(Class<TextImage>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TextImage::m_v>();
    c.Field<&TextImage::m_imagesWidth>();
    c.Field<&TextImage::m_imagesHeight>();
    c.Field<&TextImage::m_imageOffsetPos>();
    c.Field<&TextImage::m_parentCenter>();
}

void TextImage::OnCreate() {
    // Content set before this hook has already been built and is not built twice.
    if (!m_create)
        ShowImg();
}

void TextImage::UpdateContent(const std::string& v) {
    m_v = v;
    ShowImg();
}

void TextImage::ShowImg() {
    struct Picture {
        std::string path;
        int offset;
    };

    const Ref<Label> label = node()->Get<Label>();
    if (!label)
        return;
    AnchorUpperLeft(*node());
    label->SetAlign(Alignment::TopLeft);
    ClearChildren(node());

    List<std::string> parts = Split(m_v, '/');
    std::string text = parts.RemoveAt(0);
    // Measuring overwrites the label's text, so it must come before the final text is set, and is
    // skipped without a slash.
    const ReplaceData filler = parts.IsEmpty() ? ReplaceData() : MeasureFiller(*label);
    List<Picture> pictures;
    for (const std::string& part : parts) {
        // A part without a picture gets its slash back, so "1/2" stays as written.
        if (const std::string path = PictureOf(part); path.empty()) {
            text += "/" + part;
        } else {
            // The offset is where the blanks begin, so it is noted before they are appended.
            pictures.Add({path, static_cast<int>(text.size())});
            text += filler.replaceMsg + Substring16(part, textImg_Table::KeyLength);
        }
    }
    label->SetText(text);

    // Centres the picture across its blanks: with blanks 35 wide, a picture of 27 and no offset,
    // it starts 4 in.
    const Vector2 inFiller{(filler.size - m_imagesWidth - m_imageOffsetPos.x) / 2,
                           (16 - label->fontSize()) / 2.0f + 5 + m_imageOffsetPos.y};
    for (const Picture& picture : pictures) {
        const Rect caret = label->CaretAt(picture.offset);
        AddImage(picture.path, Vector2(caret.x, caret.top()) + inFiller);
    }
    m_create = true;
    if (m_parentCenter && node()->parent())
        CentreInParent(*label);
}

TextImage::ReplaceData TextImage::MeasureFiller(Label& label) const {
    constexpr int MostBlanks = 101;
    ReplaceData filler;
    // Adds no-break spaces until the picture fits: at 7 each, a width of 27 takes four. It gives
    // up when another blank does not widen the label, or after `MostBlanks`.
    for (int i = 0; i < MostBlanks && filler.size < m_imagesWidth + m_imageOffsetPos.x; ++i) {
        label.SetText(filler.replaceMsg += "\u00a0");
        if (std::exchange(filler.size, label.preferredWidth()) >= label.preferredWidth())
            break;
    }
    return filler;
}

void TextImage::AddImage(const std::string& path, Vector2 position) {
    const Ref<Node> picture = Node::Create("Img", node());
    AnchorUpperLeft(*picture);
    picture->SetSize({m_imagesWidth, m_imagesHeight});
    picture->SetLocalPosition(position);
    LoadImage(picture->Add<Image>(), path);
}

void TextImage::CentreInParent(Label& label) {
    // Wrapped text counts as wide as the node.
    const Vector2 used{label.lineCount() > 1 ? node()->size().x : label.preferredWidth(), label.preferredHeight()};
    // Half the spare room, with y negated because the node hangs from the upper left: 200x60
    // around 100x20 gives (50, -20).
    node()->SetAnchoredPosition((node()->parent()->size() - used) * Vector2(0.5f, -0.5f));
}

} // namespace game
