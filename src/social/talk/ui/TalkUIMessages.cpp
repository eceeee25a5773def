// Showing a message: its persons and names, background, centre picture, typed text and voice.

#include "social/talk/ui/TalkUI.h"

#include "base/Text.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "resources/audio/AudioManager.h"
#include "social/talk/Tables.h"
#include "social/talk/ui/TalkBehaviorLiHuiUI.h"
#include "ui/ColorUtils.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/groups/GameObjectConnectTweens.h"

namespace game::talk {
namespace {

constexpr int Speaking = 1;
constexpr int LayerLeftAlone = 1;
// Put between the names of people who speak together, so "Ann" and "Bo" come out as "Ann&+Bo".
constexpr const char* NameSeparator = "&+";
constexpr const char* MyNameKey = "{myname}";

// The values index LiHuisArr through Slot(), so they must match the order of the portraits there.
enum Place { Left = 0, Middle = 1, Right = 2 };

} // namespace

// An id below 1 and an id without a row both end the talk through CloseFade. A message with an
// event does not show its text here: ShowMessage is handed to RunTalkEvents as the continuation.
void TalkUI::ShowTalk(int talkMsgID) {
    if (talkMsgID < 1) {
        CloseFade(false);
        return;
    }
    talkMsgItem = talkMsg_Table::Find(talkMsgID);
    if (!talkMsgItem) {
        CloseFade(false);
        return;
    }
    if (IsShowBehavior && talkMsgItem->TalkEventID > 0) {
        // The portraits fade out before the behaviour objects appear. ShowMessage later hides
        // BehaviorRoot again and clears isInBehaviour.
        for (int slot : {Left, Middle, Right})
            if (const Ref<TalkBehaviorLiHuiUI> portrait = Slot(slot))
                portrait->PlayFadeTween(false);
        if (BehaviorRoot)
            BehaviorRoot->SetActive(true);
        isInBehaviour = true;
        RunTalkEvents(Bind(this, [this, talkMsgID] { ShowMessage(talkMsgID); }));
        return;
    }
    ShowMessage(talkMsgID);
}

void TalkUI::ShowMessage(int talkMsgID) {
    // This can run as the continuation of the talk events, when the node may already be gone.
    if (!node() || !talkMsgItem)
        return;
    pendingEvent.Clear();
    isInBehaviour = false;
    if (BehaviorRoot)
        BehaviorRoot->SetActive(false);
    SetTalkKuangShowState(1);
    RecoverBehaviorObjs();
    if (nextObj)
        nextObj->SetActive(false);

    // Not awaited: text, voice and the event below go ahead while the portraits are still loading.
    ShowPersonAsync();

    // A message without its text shows an empty one.
    const Ref<talkMsg_s_ITEM> text = talkMsg_s_Table::Find(talkMsgID);
    if (nextBtnObj)
        nextBtnObj->SetActive(!screenShot() && talkMsgItem->nextTalkID > 0);
    // Keys are replaced before the length is measured, so the typing time fits the text on screen.
    // A text of 40 units at an m_textSpeed of 20 gives a duration of 2.
    nowMsg = ReplaceKeys(text ? text->msg.str() : std::string());
    if (talkMsg) {
        talkMsg->SetText(nowMsg);
        // For a screenshot, or with a speed of 0 or less, the whole text stands at once and no
        // writer is started; the test also keeps the division away from zero.
        if (!screenShot() && m_textSpeed > 0)
            textTween = UITween::TextWriter(talkMsg, static_cast<float>(Length16(nowMsg)) / m_textSpeed,
                                            Bind<&TalkUI::ShowMsgOver>(this));
    }
    if (talkMsgItem->soundID > 0)
        if (const auto audio = AudioManager::singleton())
            audio->PlayVoice(talkMsgItem->soundID);
    OnMsgIDTalk.Raise(talkMsgID);
}

std::string TalkUI::ReplaceKeys(std::string text) const {
    // Each replacement works on the result of the one before, so a value that itself contains a
    // later key is expanded too.
    for (const auto& [key, value] : wks)
        text = Replace(text, key, value);
    return text;
}

// Runs when the text writer ends, and brings back the nextObj that ShowMessage hid.
void TalkUI::ShowMsgOver() {
    textTween = nullptr;
    if (!screenShot() && nextObj)
        nextObj->SetActive(true);
}

Task<> TalkUI::ShowPersonAsync() {
    // Holds this message's row across the waits below, since talkMsgItem changes as soon as
    // another message is shown.
    const Ref<talkMsg_ITEM> msg = talkMsgItem;
    // Numbers this run. If run 4 is still waiting for a portrait when the next message starts run
    // 5, run 4 finds the mismatch after its waits and leaves names, background and centre picture
    // to run 5.
    const int run = ++messageRun;
    for (const ImageIndexData& image : m_images)
        if (image.m_img)
            if (const auto tweens = image.m_img->node()->Get<GameObjectConnectTweens>())
                tweens->Kill(false);

    std::string names;
    const auto append = [&names](const std::string& name) {
        if (!name.empty())
            names += (names.empty() ? "" : NameSeparator) + name;
    };
    // Awaited one after another, so the names are joined from left to right however long each
    // portrait takes to load.
    append(co_await ShowPersonAsync(Left, msg->leftPersonID, msg->leftPersonStatus, msg->left_face, false));
    append(co_await ShowPersonAsync(Middle, msg->midPersonID, msg->midPersonStatus, msg->mid_face, true));
    append(co_await ShowPersonAsync(Right, msg->rightPersonID, msg->rightPersonStatus, msg->right_face, false));
    if (!node() || run != messageRun)
        co_return;

    // The left label carries the names of all speakers, whichever side they stand on; the right
    // one is emptied.
    if (leftPersonNameText) {
        leftPersonNameText->SetColor(leftNameColor);
        leftPersonNameText->SetText(names);
    }
    if (rightPersonNameText)
        rightPersonNameText->SetText({});
    // A background set through SetBgUrl takes precedence over the message's own. A message without
    // one keeps the current picture.
    if (newBgUrl.empty() && !msg->bgImg.empty() && bgImg)
        resources()->LoadImage(bgImg, msg->bgImg.str());
    if (centerImg) {
        if (msg->centerImg.empty()) {
            centerImg->SetAlpha(0);
        } else {
            resources()->LoadImage(centerImg, msg->centerImg.str());
            ImgColor(centerImg, 1, 1);
        }
    }
    ShowImgsIndex();
}

// Fills one slot and gives the name to display. The result is empty when the person is unknown,
// the slot has no portrait, the node has gone during loading, or the person is not speaking.
Task<std::string> TalkUI::ShowPersonAsync(int slot, int personID, int status, int face, bool faceFirst) {
    const Ref<TalkBehaviorLiHuiUI> portrait = Slot(slot);
    const Ref<talkPerson_ITEM> person = personID >= 1 ? talkPerson_Table::Find(personID) : nullptr;
    if (!person) {
        if (portrait)
            portrait->PlayFadeTween(false);
        co_return std::string();
    }
    if (!portrait)
        co_return std::string();
    co_await portrait->LoadLiHuiAsync(person->img, true);
    if (!node())
        co_return std::string();

    const bool speaking = status == Speaking;
    const bool setOrder = person->layer != LayerLeftAlone;
    const auto tint = [&] {
        if (speaking)
            portrait->RecoverColor(setOrder);
        else
            portrait->DarkenColor(setOrder);
    };
    const auto expression = [&] {
        if (face > 0)
            portrait->ShowExpression(face);
    };
    if (faceFirst) {
        expression();
        tint();
    } else {
        tint();
        expression();
    }

    const Ref<talkPerson_s_ITEM> name = talkPerson_s_Table::Find(personID);
    if (!name || !speaking)
        co_return std::string();
    // Only a name that is exactly the key is looked up in wks; a name that merely contains it is
    // returned unchanged.
    if (name->name == MyNameKey) {
        co_return wks.Get(MyNameKey);
    }
    co_return name->name;
}

void TalkUI::SetImgIndex(const Ref<Graphic>& img, int index) {
    for (ImageIndexData& image : m_images)
        if (image.m_img == img)
            image.m_index = index;
}

// Running tweens are killed first, so that an earlier fade cannot work against the new colour. The
// image must not be null, as its node is used without a test.
void TalkUI::ImgColor(const Ref<Graphic>& img, int status, int layer) {
    SetImgIndex(img, layer);
    const Ref<GameObjectConnectTweens> tweens = img->node()->GetOrAdd<GameObjectConnectTweens>();
    tweens->Kill(false);
    tweens->AddConnectTween(UITween::ColorTo(img, status != 0 ? Color::White : ColorUtils::GrayColor, m_colorTime));
}

void TalkUI::ShowImgsIndex() {
    // Moving the parents to the end in ascending order leaves the highest index last: indices 2,
    // 0, 1 are moved as 0, 1, 2.
    m_images.Sort([](const ImageIndexData& a, const ImageIndexData& b) { return a.m_index < b.m_index; });
    for (const ImageIndexData& image : m_images)
        if (image.m_img && image.m_img->node()->parent())
            image.m_img->node()->parent()->SetAsLastSibling();
}

// An empty url lets the messages choose the background again, but the picture on screen stays
// until a message names one.
void TalkUI::SetBgUrl(const std::string& url) {
    newBgUrl = url;
    if (!newBgUrl.empty() && bgImg)
        resources()->LoadImage(bgImg, newBgUrl);
}

std::string TalkUI::backgroundName() const {
    const Ref<Texture> texture = bgImg ? bgImg->texture() : nullptr;
    return texture ? texture->name : std::string();
}

Ref<TalkBehaviorLiHuiUI> TalkUI::Slot(int index) const {
    return index >= 0 && index < LiHuisArr.Count() ? LiHuisArr[index] : nullptr;
}

} // namespace game::talk
