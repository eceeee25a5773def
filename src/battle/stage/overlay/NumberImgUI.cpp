/*
 * ShowNum fills the widget in one of two ways, chosen by whether AddDirectText has found a label:
 * it writes a text, or it builds a row of reusable NumberImg slots. Each slot reports back through
 * a callback to ImageOver, which lays out the row once the shown slots are measured. Both ways
 * keep the fighter's head point in rolePos, and Place turns it into a spot on the overlay, which
 * the tweens then take as their origin. The tweens end in Clear, which hands the widget to
 * HurtManager for reuse, so ShowNum has to reset what the last number left behind.
 */
#include "battle/stage/overlay/NumberImgUI.h"

#include "base/Class.h"
#include "battle/rules/tables/BattleTexts.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/overlay/HurtManager.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "resources/sets/ResourceSet.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/widgets/text/MillionText.h"

namespace game::stage {

namespace {

// An empty result, which a missing table gives too, makes ShowNum leave the word out.
std::string Word(const std::string& key) {
    const Ref<battle::BattleTipName_s_Table> table = battle::BattleTipName_s_Table::singleton();
    return table ? table->GetKeyToString(key) : std::string();
}

} // namespace

void NumberImgUI::Describe(Class<NumberImgUI>& c) {
    c.Base<UIItemWidget>();
}

void NumberImg::Describe(Class<NumberImg>& c) {
    c.Base<UIItemWidget>();
    c.Field<&NumberImg::img>();
}

// ShowNum reads isCrit from the unmapped path, so "w2_" is drawn with "w1_" pictures but keeps
// nomalScale and gets no pop.
std::string NumberImgUI::Art(const std::string& path) {
    return path == "w2_" ? "w1_" : path == "y2_" ? "y1_" : path;
}

// Splits 305 into 3, 0, 5 and keeps the list in a static cache, so the caller can be given a
// reference. ShowNum calls it only above 0; a minus sign would come out as the digit -3.
const List<int>& NumberImgUI::Digits(int num) {
    static Dict<int, List<int>> numValues;
    if (const List<int>* known = numValues.Find(num))
        return *known;
    List<int> digits;
    for (const char c : std::to_string(num))
        digits.Add(c - '0');
    return numValues.Add(num, digits);
}

const Ref<CanvasGroup>& NumberImgUI::group() {
    if (!_group)
        _group = node()->GetOrAdd<CanvasGroup>();
    return _group;
}

// Has to run before ShowNum to select text mode. Repeat calls return early, so the stored rest
// position stays the one first read.
void NumberImgUI::AddDirectText() {
    if (aDirectText)
        return;
    const Ref<Label> text = node()->GetBelow<Label>(Search::All);
    if (!text)
        return;
    aDirectText = text->node()->GetOrAdd<ADirectText>();
    aDirectTextInitPos = text->node()->localPosition();
}

void NumberImgUI::ShowNum(const Ref<Role>& role, const std::string& path, int num, Vector2 direct,
                          const std::string& prefixUrl, int showEffect, float languageHeight) {
    uuid = path;
    isCrit = path.find("w1_") != std::string::npos || path.find("y1_") != std::string::npos;
    showDirect = direct;
    showNum = num;
    const std::string art = Art(path);
    if (aDirectText) {
        // Below 1 the text is empty, so that a word can stand alone.
        aDirectText->SetText(num < 1 ? std::string() : MillionText::GetMillionValue(num), direct);
        const float scale = isCrit ? 1 : nomalScale;
        aDirectText->node()->SetLocalScale({scale, scale, scale});
        // The word label survives from one use to the next; unless hidden first, an old word would
        // stay beside a number that has none.
        if (prefixText)
            prefixText->node()->SetActive(false);
        if (!prefixUrl.empty()) {
            const std::string word = Word(prefixUrl);
            if (!word.empty() && !prefixText) {
                // Placed under the number label's own parent, because aDirectTextInitPos is a
                // local position in that parent's space.
                const Ref<Node> instance =
                    resources()->AddGameInstanceAsSubObject("UI/Num/BUFF_text_fix", aDirectText->node()->parent());
                prefixText = instance ? instance->GetBelow<Label>(Search::All) : nullptr;
            }
            if (prefixText && !word.empty()) {
                prefixText->node()->SetActive(true);
                prefixText->SetText(word);
                // The floor of 1 keeps the division below from dividing by zero. With
                // languageHeight 30 and a preferred height of 60 the word is scaled by 0.5.
                const float ph = std::max(prefixText->preferredHeight(), 1.0f);
                const float pw = prefixText->preferredWidth();
                const float nw = aDirectText->node()->Get<Label>()->preferredWidth();
                const float s = languageHeight / ph;
                prefixText->node()->SetLocalScale({s, s, s});
                prefixText->node()->SetLocalPosition({aDirectTextInitPos.x - (nw * languageHeight / ph) / 2 - pw / 2,
                                                      aDirectTextInitPos.y, aDirectTextInitPos.z});
            }
        }
        rolePos = role->node()->position() + Vector3(0, role->GetHeight(), 0);
        Place();
    } else {
        showImgs.Clear();
        width = height = 0;
        // Slots of a longer earlier number would stay visible otherwise; Slot switches the needed
        // ones back on.
        for (const Ref<NumberImg>& slot : imgs)
            slot->node()->SetActive(false);
        offsetY = 0;
        int next = 0;
        // Held weakly, so a picture's callback does not keep the widget alive and does nothing
        // once it is gone.
        const auto over = [self = Weak<NumberImgUI>(Ref<NumberImgUI>(this))](const Ref<NumberImg>& img) {
            if (const Ref<NumberImgUI> widget = self.Lock())
                widget->ImageOver(img);
        };
        if (!prefixUrl.empty()) {
            offsetY = 30;
            const Ref<NumberImg> slot = Slot(next++);
            slot->SetLanguageData(prefixUrl, languageHeight, over);
            showImgs.Add(slot);
        }
        if (num > 0)
            for (const int digit : Digits(num)) {
                const Ref<NumberImg> slot = Slot(next++);
                if (!slot)
                    break;
                // SetData calls `over` before it returns, while the slot joins showImgs only
                // afterwards, so the layouts run from inside this loop still lack the newest
                // picture.
                slot->SetData(art + std::to_string(digit), isCrit ? 1 : nomalScale, over);
                showImgs.Add(slot);
            }
        rolePos = role->node()->position() + Vector3(0, role->GetHeight(), 0);
        // This pass sees the full row and the new rolePos, so it gives the final layout. With
        // neither a word nor a positive number the row is empty, and the null makes ImageOver
        // return without placing anything.
        ImageOver(showImgs.IsEmpty() ? nullptr : showImgs[0]);
    }
    // Must come after placing, since Animate reads the local position as its starting point.
    DoEffect(showEffect);
}

// Indexes have to be asked for in order from 0: a new slot is appended, so it lands at `index`
// only if that is the next free one. Null means the prefab could not be made.
Ref<NumberImg> NumberImgUI::Slot(int index) {
    if (imgs.HasIndex(index)) {
        imgs[index]->node()->SetActive(true);
        return imgs[index];
    }
    const Ref<Node> instance = resources()->AddGameInstanceAsSubObject("UI/Battles/NumImg", node());
    const Ref<NumberImg> slot = instance ? instance->Get<NumberImg>() : nullptr;
    if (slot)
        imgs.Add(slot);
    return slot;
}

void NumberImgUI::ImageOver(const Ref<NumberImg>& img) {
    if (!img)
        return;
    width = 0;
    bool ready = true;
    for (const Ref<NumberImg>& slot : showImgs) {
        if (!slot->sizeOK) {
            ready = false;
            continue;
        }
        width += slot->rect->sizeDelta().x;
        height = slot->rect->sizeDelta().y;
    }
    if (!ready)
        return;
    // Neighbours are spaced by half of each one's width, starting at the first picture's position.
    // Widths 20, 30, 20 with showDirect.x 0.5 give offsets 0, 25, 50 less 35, so the pictures sit
    // at -35, -10 and 15.
    float s = 0;
    for (int i = 0; i < showImgs.Count(); ++i) {
        const float w = showImgs[i]->rect->sizeDelta().x;
        if (i > 0)
            s += w / 2;
        showImgs[i]->rect->SetAnchoredPosition3D({s - width * showDirect.x, 0, 0});
        s += w / 2;
    }
    Place();
}

// offsetY is 30 for a row that starts with a word picture and 0 for a row of digits alone.
void NumberImgUI::Place() {
    const Vector2 at = OverlayPoint(rolePos);
    node()->SetLocalPosition({at.x, at.y + offsetY, 0});
}

// With -1 no tween starts, so the number stands still until StopEffect, DirectEffect or Clear is
// called.
void NumberImgUI::DoEffect(int showEffect) {
    if (showEffect == -1)
        return;
    if (!node()) {
        Clear();
        return;
    }
    Animate(showEffect);
}

// Kind 1 rises straight, 2 stays in place, 3 drifts right and any other kind left. The number
// fades in and makes its first move until 0.5 s, fades out until 1.0 s, and makes its second move
// from 0.6 to 1.1 s. Scale and alpha are set anew because the widget may come from a pool.
void NumberImgUI::Animate(int kind) {
    const Ref<Node>& self = node();
    const Ref<CanvasGroup> fade = group();
    fade->SetAlpha(0);
    const float start = isCrit ? 0.5f : 1;
    self->SetLocalScale({start, start, start});
    const Vector3 p = self->localPosition();
    const float x1 = kind == 1 || kind == 2 ? 0 : kind == 3 ? 100 : -150;
    const float x2 = kind == 1 || kind == 2 ? 0 : kind == 3 ? 100 : -100;
    const float y1 = kind == 2 ? 0 : 100;
    const float y2 = kind == 2 ? 0 : kind == 1 ? 150 : 200;
    const Ref<Sequence> sequence = Sequence::Create(self);
    sequence->Insert(0, TweenLocalPosition(self, p + Vector3(x1, y1, 0), 0.5f)->SetEase(Ease::Linear));
    sequence->Insert(0, Tween::Drive(fade, 0.5f, [fade](float x) { fade->SetAlpha(x); }));
    if (isCrit)
        sequence->Insert(0, TweenScale(self, Vector3::One, 0.5f)->SetEase(Ease::OutBack));
    // Both moves are measured from p, not from each other: kind 1 goes to 100 above p and then to
    // 150 above it, not 250.
    sequence->Insert(0.6f, TweenLocalPosition(self, p + Vector3(x2, y2, 0), 0.5f)->SetEase(Ease::Linear));
    sequence->Insert(0.5f, Tween::Drive(fade, 0.5f, [fade](float x) { fade->SetAlpha(1 - x); }));
    sequence->InsertCallback(1.1f, [widget = Weak<NumberImgUI>(Ref<NumberImgUI>(this))] {
        if (const Ref<NumberImgUI> self = widget.Lock())
            self->Clear();
    });
}

// Also ends a number early. Killing the node's tweens keeps a leftover one from moving the widget
// after it has been handed back.
void NumberImgUI::Clear() {
    if (const Ref<HurtManager> numbers = HurtManager::singleton())
        numbers->RemoveHurtItem(Ref<NumberImgUI>(this));
    Tween::KillAllOf(node());
}

void NumberImg::OnCreate() {
    rect = node();
    if (!img)
        img = node()->Get<Image>();
}

void NumberImg::SetData(const std::string& path, float scale, Action<const Ref<NumberImg>&> loadOver) {
    sizeOK = false;
    if (const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton(); pictures && img)
        pictures->LoadNumImg(img, path);
    if (img && img->sprite())
        rect->SetSizeDelta(img->sprite()->rect.size() * scale);
    rect->SetLocalScale({1, 1, 0});
    sizeOK = true;
    if (loadOver)
        loadOver(Ref<NumberImg>(this));
}

// Fits the word to a fixed height and keeps its proportions: a 120 by 60 sprite at showHeight 30
// becomes 60 by 30. The callback and sizeOK follow the same rules as in SetData.
void NumberImg::SetLanguageData(const std::string& path, float showHeight, Action<const Ref<NumberImg>&> loadOver) {
    sizeOK = false;
    if (const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton(); pictures && img)
        pictures->LoadSyncImg(img, path, pictures->LANGUAGE_PATH() + UIResourceMgr::BATTLE_LANGUAGE);
    if (img && img->sprite()) {
        const Vector2 size = img->sprite()->rect.size();
        rect->SetSizeDelta({showHeight / std::max(size.y, 1.0f) * size.x, showHeight});
    }
    rect->SetLocalScale({1, 1, 0});
    sizeOK = true;
    if (loadOver)
        loadOver(Ref<NumberImg>(this));
}

} // namespace game::stage
