/*
 * Connects the chat window's small controls to the room that does the work. Tabs pass their
 * toggle's changes on to a callback or show and hide their scroll area, and the emotion and phrase
 * cells look up the current UIChatRoom on a click, send through it and then close the emotion
 * panel. At start, EmotionPanelsInit clones the cells from templates and gives them the emotion
 * ids and words that they later send.
 */
#include "social/chat/ui/ChatWidgets.h"

#include "base/Class.h"
#include "base/Text.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "social/chat/ChatValues.h"
#include "social/chat/ui/UIChatRoom.h"
#include "ui/core/Setters.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/text/ClientString.h"

#include <charconv>

namespace game::chat {
void IMTabBehaviour::Describe(Class<IMTabBehaviour>& c) {
    c.Base<Component>();
    c.Field<&IMTabBehaviour::type>();
    c.Field<&IMTabBehaviour::chatScrollRect>();
    c.Method<&IMTabBehaviour::OnTabToogleChange>();
}

void IMTabBehaviour::OnCreate() {
    if (const Ref<Toggle> own = toggle())
        own->onValueChanged.Add<&IMTabBehaviour::OnToggle>(this);
}

Ref<Toggle> IMTabBehaviour::toggle() const {
    return node()->Get<Toggle>();
}

void IMTabBehaviour::OnToggle(bool isOn) {
    // The callback is optional: until one is set, a change of the toggle is dropped here.
    if (tabSecletedCallback)
        tabSecletedCallback(this, isOn);
}

void IMTabBehaviour::Active(bool active) {
    SetActive(chatScrollRect, active);
}

void IMPrivateTabBehaviour::Describe(Class<IMPrivateTabBehaviour>& c) {
    c.Base<Component>();
    c.Field<&IMPrivateTabBehaviour::chatScrollRect>();
    c.Method<&IMPrivateTabBehaviour::OnTabToogleChange>();
}

void IMPrivateTabBehaviour::Active(bool active) {
    SetActive(chatScrollRect, active);
}

void IMEmotionTabBehaviour::Describe(Class<IMEmotionTabBehaviour>& c) {
    c.Base<Component>();
    c.Field<&IMEmotionTabBehaviour::tabIndex>();
    c.Field<&IMEmotionTabBehaviour::toggle>();
}

void IMEmotionTabBehaviour::OnCreate() {
    if (toggle)
        toggle->onValueChanged.Add(this, [](bool) {});
}

void IMEmotionTabBehaviour::Open() {
    if (!toggle)
        return;
    toggle->SetOn(true);
    // The raise is explicit so that listeners hear of the opening even when the toggle was already
    // on and SetOn had nothing to change.
    toggle->onValueChanged.Raise(true);
}

void IMEmotionItem::Describe(Class<IMEmotionItem>& c) {
    c.Base<Component>();
    c.Field<&IMEmotionItem::emotionImage>();
    c.Method<&IMEmotionItem::SendEmotion>();
}

void IMEmotionItem::OnCreate() {
    if (!emotionImage)
        emotionImage = node()->Get<Image>();
    // Without an image assigned or on the node itself, the first direct child that has one is
    // taken; deeper descendants are not searched. If none is found, emotionImage stays null and
    // the cell works without a picture.
    if (!emotionImage)
        for (const Ref<Node>& child : node()->children())
            if ((emotionImage = child->Get<Image>()))
                break;
}

void IMEmotionItem::SetEmotionID(int id) {
    // The id is stored before the image is checked, so a cell without a picture still sends the
    // right emotion. Id 7 loads the picture "em7".
    emotionId = id;
    if (emotionImage)
        UIResourceMgr::singleton()->LoadChatEmotionImg(emotionImage, "em" + std::to_string(id));
}

void IMEmotionItem::SendEmotion() {
    if (const Ref<UIChatRoom> room = UIChatRoom::Instance()) {
        room->SendEmotionNow(emotionId);
        room->CloseEmotions();
    }
}

void IMCommonUseItem::Describe(Class<IMCommonUseItem>& c) {
    c.Base<Component>();
    c.Field<&IMCommonUseItem::label>();
    c.Method<&IMCommonUseItem::SendCommonUseMessage>();
}

void IMCommonUseItem::SendCommonUseMessage() {
    if (const Ref<UIChatRoom> room = UIChatRoom::Instance(); room && label) {
        // What is sent is the text the label shows at the click, not a text id, so the words go
        // out in the wording this player sees.
        room->SendMostUseWords(label->text());
        room->CloseEmotions();
    }
}

void EmotionPanelsInit::Describe(Class<EmotionPanelsInit>& c) {
    c.Base<Component>();
    c.Field<&EmotionPanelsInit::emotionTemplate>();
    c.Field<&EmotionPanelsInit::equipmentTemplate>();
    c.Field<&EmotionPanelsInit::wordTemplate>();
    c.Field<&EmotionPanelsInit::emotionContainer>();
    c.Field<&EmotionPanelsInit::equipmentContainer>();
    c.Field<&EmotionPanelsInit::mostUseWordsContainer>();
    c.Field<&EmotionPanelsInit::emotionList>();
    c.Field<&EmotionPanelsInit::equipmentList>();
    c.Field<&EmotionPanelsInit::mostUseWords>();
}

void EmotionPanelsInit::OnStart() {
    if (emotionTemplate && emotionContainer)
        for (const int id : emotionList) {
            const Ref<Node> cell = emotionTemplate->Clone(emotionContainer);
            // The clone is switched on explicitly, so the template can stay inactive in the scene.
            cell->SetActive(true);
            if (const Ref<IMEmotionItem> item = cell->Get<IMEmotionItem>())
                item->SetEmotionID(id);
        }
    const std::string words = ChatValues::Get().commonWords;
    if (!words.empty()) {
        // The configured words replace those set on the component; when the value is empty, the
        // component's own list is used as it stands.
        mostUseWords.Clear();
        for (const std::string& piece : Split(words, "#")) {
            // Spaces go first because from_chars does not skip them: "101# 102" splits into "101"
            // and " 102" and gives the ids 101 and 102. A piece that does not start with a number
            // leaves id at 0, which is then looked up like the rest.
            const std::string trimmed = Replace(piece, " ", "");
            int id = 0;
            std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), id);
            mostUseWords.Add(ClientString::GetClientString(id));
        }
    }
    if (wordTemplate && mostUseWordsContainer)
        for (const std::string& word : mostUseWords) {
            const Ref<Node> cell = wordTemplate->Clone(mostUseWordsContainer);
            cell->SetActive(true);
            if (const Ref<IMCommonUseItem> item = cell->Get<IMCommonUseItem>(); item && item->label)
                SetText(item->label, word);
        }
}

} // namespace game::chat
