/*
 * Shows a number as text when a text style exists for its path, and otherwise as a row of
 * pictures. `BuildRow` hides the node and starts the loads, each of which calls `ImageOver` when
 * done; once all pictures have their size, that lays out the row and sets a timer to show it.
 * Pictures stay in `imgs` for reuse, and the first `rowLength` of them form the current row.
 */
#include "ui/widgets/numbers/ANumberImgUI.h"

#include "framework/time/TimeMgr.h"
#include "resources/_ResourceMgr.h"
#include "resources/sets/ResourceMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/text/MillionText.h"

namespace game {

namespace {

constexpr double RevealDelay = 0.1;

std::string DigitsOf(int64_t value) {
    // Keeps the text of each value asked for, so a repeated number is converted once.
    static Dict<int64_t, std::string> numValues;
    std::string& digits = numValues.GetOrAdd(value);
    if (digits.empty())
        digits = ToText(value);
    return digits;
}

} // namespace

void ADirectText::SetText(const std::string& v, Vector2 direct) {
    node()->SetPivot(direct);
    node()->Get<Label>()->SetText(v);
}

Ref<ANumberImgUI> ANumberImgUI::Create(const Ref<Node>& parent, const std::string& path, int64_t num, Vector2 direct,
                                       const std::string& prefixUrl) {
    Ref<Node> text;
    if (const std::string textStyle = "UI/Num/Text_" + path; _ResourceMgr::singleton()->Exists(textStyle))
        text = ResourceMgr::singleton()->AddGameInstanceAsSubObject(textStyle, parent);
    const Ref<Node> host = text ? text : Node::Create("ANumberImgUI", parent);
    host->SetLayer(Layer::UI);
    host->SetLocalPosition({});
    host->SetLocalScale(Vector3::One);
    const Ref<ANumberImgUI> number = host->Add<ANumberImgUI>();
    // Has to come before `ShowNum`, which chooses between text and pictures by `aDirectText`.
    if (text)
        number->AddDirectText();
    number->ShowNum(path, num, direct, prefixUrl);
    return number;
}

void ANumberImgUI::AddDirectText() {
    if (!aDirectText)
        aDirectText = node()->GetBelow<Label>(Search::All)->node()->GetOrAdd<ADirectText>();
}

void ANumberImgUI::DestroyImp() {
    UIItemWidget::DestroyImp();
    CancelReveal();
}

void ANumberImgUI::ShowNum(std::string path, int64_t num, Vector2 direct, std::string prefixUrl) {
    // A picture row is rebuilt only when the number differs from the last one, while a text is set
    // on each call.
    if (IsDestroyed() || (!aDirectText && std::exchange(lastNum, num) == num))
        return;
    showNum = num;
    showPath = std::move(path);
    showDirect = direct;
    showPrefixUrl = std::move(prefixUrl);
    if (aDirectText)
        aDirectText->SetText(showPrefixUrl + MillionText::GetMillionValue(num), direct);
    else
        BuildRow();
}

void ANumberImgUI::BuildRow() {
    node()->SetActive(false);
    rowLength = 0;
    // Hides the whole former row; `AppendImage` shows again just the pictures the new one needs.
    for (const Ref<ANumberImg>& image : imgs)
        SetActive(image, false);

    const ANumberImg::LoadOver layOut = Bind<&ANumberImgUI::ImageOver>(this);
    if (!showPrefixUrl.empty())
        AppendImage()->SetLanguageData(showPrefixUrl, ANumberImg::OwnHeight, layOut);
    const bool shortened = showNum >= MillionText::Million;
    // A negative number gets no digits, so its row holds the prefix at most.
    if (showNum >= 0)
        for (const char digit : DigitsOf(shortened ? showNum / MillionText::Unit : showNum))
            AppendImage()->SetData(showPath + digit, layOut);
    if (shortened)
        AppendImage()->SetLanguageData(UIResourceMgr::singleton()->LANGUAGE_PATH() + "zlcard_wan",
                                       ANumberImg::OwnHeight, layOut);
    // A row without pictures has no load to call this. The call then cancels a reveal left from
    // the former row, and the node stays hidden.
    ImageOver();
}

Ref<ANumberImg> ANumberImgUI::AppendImage() {
    if (rowLength == imgs.Count())
        imgs.Add(AddWidget<ANumberImg>("UI/Common/ANumImg", node()));
    SetActive(imgs[rowLength], true);
    return imgs[rowLength++];
}

void ANumberImgUI::ImageOver() {
    // Comes before the check, so that an earlier timer cannot show the row while a picture is
    // still loading.
    CancelReveal();
    const List<Ref<ANumberImg>> row = imgs.GetRange(0, rowLength);
    if (row.IsEmpty() || row.Exists([](const Ref<ANumberImg>& image) { return !image->sizeOK(); }))
        return;

    // Words are as high as the digits.
    const Ref<ANumberImg> digit = row.Find([](const Ref<ANumberImg>& image) { return !image->language(); });
    // Without a digit, the first word sets the height.
    const float height = (digit ? digit : row.First())->node()->size().y;
    float width = 0;
    for (const Ref<ANumberImg>& image : row) {
        // Fitting a word changes its width too, so it happens before the width is added up.
        if (image->language())
            image->FitHeight(height);
        width += image->node()->size().x;
    }
    // `showDirect` is a fraction of the row's size: at x = 0.5 a row 120 wide starts at -60.
    float x = -width * showDirect.x;
    for (const Ref<ANumberImg>& image : row) {
        image->node()->SetAnchoredPosition({x, height * showDirect.y});
        x += image->node()->size().x;
    }
    eventHandle = TimeMgr::singleton()->AddOnceEvent(RevealDelay, Bind(this, [this] { node()->SetActive(true); }));
}

void ANumberImgUI::CancelReveal() {
    // The handle is cleared as it is read, so a second call finds nothing to cancel.
    if (const Ref<IEventHandle> timer = std::exchange(eventHandle, nullptr))
        timer->Cancle();
}

} // namespace game
