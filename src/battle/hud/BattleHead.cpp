/*
 * Drives one fighter's head in the battle display: pictures, HP and MP bars, buff rows, grey state
 * and the glide to a new anchor. ShowEmpty sets the side and the empty look; BindRole then
 * attaches a role, chooses the big or small form and refreshes everything through UpdateMsg,
 * reloading pictures only when the role changes. Presses are passed on as events that carry the
 * current role. MoveParent works apart from this and has its state in _moveParent and _moveTween.
 */
#include "battle/hud/BattleHead.h"

#include "base/Class.h"
#include "battle/hud/BattleUI.h"
#include "battle/hud/FighterRows.h"
#include "battle/hud/MpBar.h"
#include "battle/replay/api/IFighterAI.h"
#include "battle/replay/api/Windows.h"
#include "battle/stage/fighters/Role.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/tween/Tween.h"
#include "records/battle/record/PlaceRoleData.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/text/ClientString.h"
#include "ui/text/ClientStringByID.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/progress/FollowSlider.h"
#include "ui/widgets/progress/SpliteImg.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::hud {
namespace {

constexpr int FighterInSlot = 244;
constexpr int NoFighterInSlot = 3011;

/// Changes the flag only when it differs.
void Show(const Ref<Node>& node, bool shown) {
    if (node && node->active() != shown)
        node->SetActive(shown);
}

void Show(const Ref<Component>& component, bool shown) {
    if (component)
        Show(component->node(), shown);
}

double Pro(const replay::IFighterAI& ai, battle::ProType type) {
    return ai.GetProValue(type);
}

} // namespace

// Members not listed here, such as m_role, posType and isGray, are unknown to code that works
// through this table.
void BattleHead::Describe(Class<BattleHead>& c) {
    c.Base<Component>();
    c.Field<&BattleHead::m_heads>();
    c.Field<&BattleHead::m_qualitys>();
    c.Field<&BattleHead::m_hp>();
    c.Field<&BattleHead::m_mp>();
    c.Field<&BattleHead::big>();
    c.Field<&BattleHead::small>();
    c.Field<&BattleHead::bigBg>();
    c.Field<&BattleHead::smallBg>();
    c.Field<&BattleHead::followHP>();
    c.Field<&BattleHead::followMP>();
    c.Field<&BattleHead::m_effectTime>();
    c.Field<&BattleHead::m_buffParentRight>();
    c.Field<&BattleHead::m_buffParentLeft>();
    c.Field<&BattleHead::m_buffParentRight2>();
    c.Field<&BattleHead::m_buffParentLeft2>();
    c.Field<&BattleHead::bigEffect>();
    c.Field<&BattleHead::smallEffect>();
    c.Field<&BattleHead::m_hpTagTxt>();
    c.Field<&BattleHead::m_noRoleTexts>();
    c.Field<&BattleHead::m_mpScaleText>();
    c.Method<&BattleHead::DownFunc>();
    c.Method<&BattleHead::UpFunc>();
}

// The head starts as its own _moveParent, which stands for "not on the way to any anchor".
void BattleHead::OnCreate() {
    myTransform = node();
    _moveParent = node();
    const Ref<EventTriggerListener> listener = EventTriggerListener::Get(node());
    listener->onDown = Bind(this, [this] { DownFunc(); });
    listener->onUp = Bind(this, [this] { UpFunc(); });
}

void BattleHead::OnStart() {
    if (!spliteImg)
        spliteImg = node()->Get<SpliteImg>();
}

void BattleHead::OnDestroy() {
    if (_moveTween)
        _moveTween->Kill();
    // Clearing the field also turns away a late completion, which compares its own tween with
    // _moveTween before it acts.
    _moveTween = nullptr;
}

void BattleHead::DownFunc() {
    downAction.Raise(m_role);
}

void BattleHead::UpFunc() {
    upAction.Raise(m_role);
}

// posType 1 picks the right-hand rows; every other value picks the left.
Ref<Node> BattleHead::FirstRow() const {
    return posType == 1 ? m_buffParentRight : m_buffParentLeft;
}

Ref<Node> BattleHead::SecondRow() const {
    return posType == 1 ? m_buffParentRight2 : m_buffParentLeft2;
}

void BattleHead::ShowRows(bool show) {
    Show(FirstRow(), show);
    Show(SecondRow(), show);
}

// All four rows are hidden, not just the current side's, because pt may have switched sides.
// m_role is kept, so binding the same role afterwards does not count as a change and loads no
// pictures.
void BattleHead::ShowEmpty(bool showBig, int pt) {
    posType = pt;
    for (const Ref<Node>& row : {m_buffParentRight, m_buffParentLeft, m_buffParentRight2, m_buffParentLeft2})
        Show(row, false);
    Show(bigBg, showBig);
    Show(smallBg, !showBig);
    Show(big, false);
    Show(small, false);
}

void BattleHead::HaveRole(bool b) {
    if (b == _haveRole)
        return;
    _haveRole = b;
    const int id = b ? FighterInSlot : NoFighterInSlot;
    for (const Ref<Label>& caption : m_noRoleTexts) {
        if (!caption)
            continue;
        // A caption with a ClientStringByID is given the id and leaves the text to that component;
        // for others the text is looked up here.
        if (const Ref<ClientStringByID> byId = caption->node()->Get<ClientStringByID>())
            byId->SetID(id);
        else
            caption->SetText(ClientText(id));
    }
}

// `r` must not be null. Its AI may be gone: the head then takes the big form, with an MP maximum
// of 0 and no glow. `zs` turns the grey state on or off.
void BattleHead::BindRole(const Ref<stage::Role>& r, bool zs) {
    HaveRole(true);
    const bool changed = r != m_role;
    m_role = r;
    const Ref<replay::IFighterAI> ai = r->aiData.Lock();
    // Fighters with an ID below 4 get the big form, so 3 is big and 4 is small.
    const bool large = !ai || ai->GetID() < 4;
    Show(big, large);
    Show(small, !large);

    if (large) {
        const Ref<UIMgr> ui = UIMgr::singleton();
        // Without a BattleUI the rows stay as they were, since nothing could fill them.
        if (const Ref<BattleUI> hud = ui ? ui->FindView<BattleUI>(replay::BattleUIName) : nullptr) {
            ShowRows(true);
            hud->ShowRoleBuffs(r, FirstRow(), SecondRow());
        }
        const bool showMp = r->roleType == battle::RoleType::Player;
        if (m_mp && m_mp->node()->active() != showMp) {
            Show(m_mp, showMp);
            Show(followMP, showMp);
        }
    } else {
        ShowRows(false);
    }

    // Comes before the Sync calls below, so that the followers meet bars which already hold the
    // new role's values.
    UpdateMsg();

    const int mpMax = ai ? static_cast<int>(Pro(*ai, battle::ProType::MP_Max)) : 0;
    if (changed) {
        LoadPictures();
        // Looked up here as well as in OnStart, so that a role can be bound before OnStart has
        // run.
        if (!spliteImg)
            spliteImg = node()->Get<SpliteImg>();
        if (spliteImg)
            spliteImg->SetMax(mpMax);
        if (followHP)
            followHP->Sync();
        if (followMP)
            followMP->Sync();
    } else if (spliteImg && spliteImg->NowMax() != mpMax) {
        spliteImg->SetMax(mpMax);
    }

    // isGray makes the effect switch only when the state flips. The zeros have to follow
    // UpdateMsg, which writes the live values to the same bars.
    if (zs && !isGray) {
        isGray = true;
        if (m_hp)
            m_hp->SetValue(0);
        if (m_mp)
            m_mp->SetValue(0);
        SetText(m_mpScaleText, "");
        if (followHP)
            followHP->Sync();
        if (followMP)
            followMP->Sync();
        UIEffectMgr::singleton()->ShowGray(node(), true);
    } else if (!zs && isGray) {
        UIEffectMgr::singleton()->ShowGray(node(), false);
        isGray = false;
    }

    // Relies on `big` having been switched above. A big form that is missing or hidden means the
    // small glow.
    const Ref<Node> glow = big && big->active() ? bigEffect : smallEffect;
    Show(glow, ai && ai->mayUseUlt());
}

// Needs m_role to be set. A missing model row, or a rarity of 0 or less, leaves the earlier
// pictures in place; rarity 3 loads "item_quality_bg_3".
void BattleHead::LoadPictures() {
    const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
    if (const Ref<model_ITEM> model = ModelRowOf(*m_role))
        for (const Ref<Image>& head : m_heads)
            if (head)
                pictures->LoadHeroHeadImg(head, model->headimg);
    const Ref<replay::IFighterAI> ai = m_role->aiData.Lock();
    const Ref<battle::PlaceRoleData> data = ai ? ai->roleData() : nullptr;
    if (data && data->rarity > 0)
        for (const Ref<Image>& frame : m_qualitys)
            if (frame)
                pictures->LoadHeroPublicIconImg(frame, "item_quality_bg_" + std::to_string(data->rarity));
}

void BattleHead::UpdateMsg() {
    const Ref<replay::IFighterAI> ai = m_role ? m_role->aiData.Lock() : nullptr;
    if (!ai)
        return;
    // Rounded up so that a fighter with a fraction of a point left does not look dead: 0.4 of 200
    // counts as 1, a share of 0.005, and the HP tag stays visible.
    const int hp = static_cast<int>(std::ceil(Pro(*ai, battle::ProType::HP_Current)));
    const double hpMax = Pro(*ai, battle::ProType::HP_Max);
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const double hpShare = hpMax > 0 ? hp / hpMax : 0;
    SetBar(m_hp, static_cast<float>(hpShare));
    const int mp = static_cast<int>(std::ceil(Pro(*ai, battle::ProType::MP_Current)));
    ShowMpBar(m_mp, m_mpScaleText, mp, Pro(*ai, battle::ProType::MP_Max));
    Show(m_hpTagTxt, hpShare > 0);
}

// A null anchor, or the one the head is already gliding to, is ignored, and the completion passed
// with that call is not invoked.
void BattleHead::MoveParent(const Ref<Node>& p, Action<const Ref<BattleHead>&> completion) {
    if (!p || p == _moveParent.Lock())
        return;
    // A head made under a hidden anchor has not been created yet.
    if (!myTransform)
        myTransform = node();
    _moveParent = p;
    // A new target replaces the running glide and starts from wherever the head is now.
    if (_moveTween)
        _moveTween->Kill();
    const Ref<Tween> glide = UITween::Move(myTransform, myTransform->position(), p->position(), m_effectTime);
    _moveTween = glide;
    glide->OnComplete(Bind(this, [this, glide, p, completion = std::move(completion)] {
        // Only the latest glide may park the head; one that was replaced finds another tween in
        // _moveTween and does nothing.
        if (_moveTween != glide)
            return;
        _moveTween = nullptr;
        // The parent is set first because local position and scale are relative to it; a zero
        // position then puts the head exactly on the anchor.
        myTransform->SetParent(p);
        myTransform->SetLocalPosition({});
        myTransform->SetLocalScale({ParkedScale, ParkedScale, ParkedScale});
        // Back to the resting state, so a later call with this same anchor starts a new glide.
        _moveParent = myTransform;
        // Invoked last, with all state settled, so the completion may itself call MoveParent.
        Invoke(completion, Ref<BattleHead>(this));
    }));
}

} // namespace game::hud
