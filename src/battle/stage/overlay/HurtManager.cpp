/*
 * Shows damage numbers, status tips, captions and speech bubbles on the tag layer of PlaceFightUI;
 * without that layer nothing appears. A fighter's first number is drawn at once and later ones
 * wait in its queue, from which Excute releases one per fighter at each interval. Number widgets
 * return through RemoveHurtItem to a pool kept per path. Tips and captions share one list per
 * fighter, which UpdateRoleImgsPos restacks when one is added or removed. Queues and lists are
 * keyed by fighter id, so a waiting number can outlive its fighter.
 */
#include "battle/stage/overlay/HurtManager.h"

#include "battle/replay/api/IBattleField.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/overlay/BindTransformUI.h"
#include "battle/stage/overlay/NumberImgUI.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "battle/stage/overlay/RoleImgUI.h"
#include "engine/scene/Node.h"
#include "records/battle/impact/Enums.h"
#include "resources/_ResourceMgr.h"
#include "resources/sets/ResourceMgr.h"

namespace game::stage {

namespace {

using State = battle::StateType;

int Bit(State state) {
    return static_cast<int>(state);
}

Ref<Node> TagLayer() {
    const Ref<PlaceFightUI> layer = PlaceFightUI::singleton();
    return layer ? layer->tagLayer : nullptr;
}

} // namespace

HurtManager::HurtManager() {
    const struct {
        State state;
        const char* tip;
        int effect;
    } statuses[] = {
        {State::Stun, "s_xy", 1028},    {State::Sleep, "s_sm", 1026},  {State::Frozen, "s_bd", 1030},
        {State::Silence, "s_fm", 1021}, {State::Immune, "s_wd", 1024}, {State::NoDie, "s_wd", 1024},
        {State::Bati, "s_bt", 1025},    {State::Chaos, "s_hl", 1023},  {State::Defect, "s_cf", 1022},
        {State::Soul, "s_wd", 0},       {State::Stone, "s_sh", 0},     {State::LockMP, "", 1020},
    };
    // One table fills both dictionaries. A row with effect 0, such as Soul or Stone, adds no
    // effect entry, so GetStatusEffectID falls back to 0 for it.
    for (const auto& [state, tip, effect] : statuses) {
        if (*tip)
            statusImgNames.Add(Bit(state), tip);
        if (effect > 0)
            statusEffectIds.Add(Bit(state), effect);
    }
    statusColorIds.Add(Bit(State::Frozen), {0, 241 / 255.0f, 293 / 255.0f, 1});
    statusColorIds.Add(Bit(State::Immune), {1, 190 / 255.0f, 0, 1});
    statusColorIds.Add(Bit(State::Bati), {224 / 255.0f, 201 / 255.0f, 104 / 255.0f, 1});
    statusColorIds.Add(Bit(State::Soul), {10 / 255.0f, 10 / 255.0f, 10 / 255.0f, 1});
    statusColorIds.Add(Bit(State::Stone), stoneColor);
}

// A state without an entry gives an empty name; the two getters below answer likewise with 0 and a
// default Color.
std::string HurtManager::GetTipImgName(int statusKey) const {
    const std::string* found = statusImgNames.Find(statusKey);
    return found ? *found : std::string();
}

int HurtManager::GetStatusEffectID(int statusKey) const {
    const int* found = statusEffectIds.Find(statusKey);
    return found ? *found : 0;
}

Color HurtManager::GetStatusColor(int statusKey) const {
    const Color* found = statusColorIds.Find(statusKey);
    return found ? *found : Color();
}

// Nothing is shown in the three hook scenes. Of three hits landing together, the first is drawn at
// once and sets the fighter's startDamages flag; the second and third meet the flag or a waiting
// queue and are held, to appear one and two intervals later.
void HurtManager::ShowHurtNum(const Ref<Role>& role, const std::string& path, int v, const std::string& prefixUrl,
                              int showEffect) {
    using Scene = battle::PlaceSceneType;
    if (const Ref<replay::IBattleField> field = replay::IBattleField::singleton()) {
        const Scene scene = field->sceneType();
        if (scene == Scene::OnHook || scene == Scene::OnSKLXHook || scene == Scene::DxcHook)
            return;
    }
    if (!role)
        return;
    List<Ref<HurtData>>* queue = queueHurts.Find(role->id);
    const bool* started = startDamages.Find(role->id);
    if ((queue && !queue->IsEmpty()) || (started && *started)) {
        const Ref<HurtData> entry = hurtPool.Pop();
        // Entries are reused, so every field is written anew; one left out would carry the value
        // of an earlier hit.
        entry->roleID = role->id;
        entry->path = path;
        entry->v = v;
        entry->prefixUrl = prefixUrl;
        entry->showEffect = showEffect;
        if (!queue)
            queue = &queueHurts.Add(role->id, {});
        queue->Add(entry);
        // The first number to enter an empty queue waits a full interval. The timer is shared, so
        // this also restarts the wait of the other fighters' queues.
        if (queue->Count() == 1)
            offsetTime = baseTime;
        return;
    }
    ShowHurt(role, path, v, prefixUrl, 1);
    startDamages.Set(role->id, true);
}

void HurtManager::ShowHurtNum(const Ref<Role>& role, int id, const std::string& prefix, int value,
                              const std::string& image) {
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    const Ref<Role> shown = role ? role : field ? field->FindRole(id) : nullptr;
    ShowHurtNum(shown, prefix, value, image);
}

void HurtManager::ShowTipImg(const Ref<Role>& role, int id, const std::string& image) {
    // A fight shown without its panel, as a mode's idle fight is, has nowhere to put a tip: no routine is started
    // only to end at once.
    if (!TagLayer() || !ResourceMgr::singleton())
        return;
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    const Ref<Role> shown = role ? role : field ? field->FindRole(id) : nullptr;
    if (shown)
        (void)ShowTipImg(shown, image);
}

void HurtManager::ShowTipTxt(const Ref<Role>& role, int id, const std::string& text, int skillId) {
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    const Ref<Role> shown = role ? role : field ? field->FindRole(id) : nullptr;
    ShowTipTxt(shown, text, skillId);
}

void HurtManager::Excute(float t) {
    // With 0.05 left and t = 0.02, two calls only count down. The third reaches -0.01, clears the
    // flags, so that a fighter with an empty queue shows its next hit at once, and goes on to the
    // queues.
    if (offsetTime > 0) {
        offsetTime -= t;
        if (offsetTime > 0)
            return;
        if (startDamages.Count() > 0)
            startDamages.Clear();
    }
    offsetTime = baseTime;
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    for (auto& [id, queue] : queueHurts) {
        if (queue.IsEmpty())
            continue;
        const Ref<HurtData> entry = queue[0];
        // The fighter is looked up at showing time. If it has gone, its number is dropped, yet the
        // entry still leaves the queue and returns to the pool.
        if (const Ref<Role> fighter = field ? field->FindRole(entry->roleID) : nullptr)
            ShowHurt(fighter, entry->path, entry->v, entry->prefixUrl, entry->showEffect);
        hurtPool.Push(entry);
        queue.RemoveAt(0);
    }
}

void HurtManager::ShowHurt(const Ref<Role>& role, const std::string& path, int v, const std::string& prefixUrl,
                           int showEffect) {
    const Ref<Node> layer = TagLayer();
    if (!role || !role->node() || !layer)
        return;
    if (!numPools.ContainsKey(path))
        numPools.Add(path, New<NumberPool>());
    // Three sources in turn: a used widget of the same path, a text prefab for its art, and last a
    // bare node with the component.
    Ref<NumberImgUI> widget = numPools.Get(path)->items.Pop();
    if (!widget)
        widget = CreatePrefabText(layer, path, v, {0.5f, 0.5f}, prefixUrl);
    if (!widget) {
        const Ref<Node> holder = Node::Create("NumberImgUI", layer);
        holder->SetLayer(Layer::UI);
        widget = holder->Add<NumberImgUI>();
    }
    widget->ShowNum(role, path, v, {0.5f, 0.5f}, prefixUrl, showEffect, 40);
}

Ref<NumberImgUI> HurtManager::CreatePrefabText(const Ref<Node>& parent, const std::string& path, int64_t, Vector2,
                                               const std::string&) {
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    const std::string asset = "UI/Num/Text_" + NumberImgUI::Art(path);
    const Ref<_ResourceMgr> store = _ResourceMgr::singleton();
    const Ref<Node> instance =
        global && store && store->Exists(asset) ? global->AddGameInstanceAsSubObject(asset, parent) : nullptr;
    if (!instance)
        return nullptr;
    instance->SetLocalPosition({});
    instance->SetLocalScale(Vector3::One);
    const Ref<NumberImgUI> widget = instance->Add<NumberImgUI>();
    widget->AddDirectText();
    return widget;
}

void HurtManager::RemoveHurtItem(const Ref<NumberImgUI>& img) {
    if (!img)
        return;
    // The pools are keyed by path, so uuid has to match one for the widget to be reused; otherwise
    // it isn't pooled.
    if (const Ref<NumberPool>* pool = numPools.Find(img->uuid))
        (*pool)->items.Push(img);
}

// role and url are taken by value because they are used after the wait, when the caller's own may
// be gone. The fighter's node is tested again then, as it can go in the meantime.
Task<> HurtManager::ShowTipImg(Ref<Role> role, std::string url) {
    const Ref<Node> layer = TagLayer();
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    if (!role || !layer || !global)
        co_return;
    const Ref<Node> instance = co_await global->AddGameInstanceAsSubObjectAsync("UI/Num/BUFF_text_fix", layer);
    if (!instance)
        co_return;
    if (!role->node() || role->node()->IsDestroyed()) {
        // Nobody will place it: it goes at once rather than hang over the field.
        instance->Destroy();
        co_return;
    }
    if (!roleImgs.ContainsKey(role->id))
        roleImgs.Add(role->id, {});
    // An equal image already over this fighter is cleared first, so the new one replaces it. The
    // loop walks a copy, so the real list may change during Clear.
    for (const Ref<RoleImgUI>& tip : List(*roleImgs.Find(role->id)))
        if (tip->imgUrl == url) {
            tip->Clear();
            break;
        }
    const Ref<RoleImgUI> tip = instance->GetOrAdd<RoleImgUI>();
    tip->SetNumData(role, url, 1);
    if (!tip->cleared()) {
        List<Ref<RoleImgUI>>& list = *roleImgs.Find(role->id);
        list.Add(tip);
        UpdateRoleImgsPos(role->id, list);
    }
}

void HurtManager::ShowTipTxt(const Ref<Role>& role, const std::string& v, int skillid) {
    const Ref<Node> layer = TagLayer();
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    if (!role || !layer || !global)
        return;
    const Ref<Node> instance = global->AddGameInstanceAsSubObject("UI/Battles/RoleTxtUI", layer);
    if (!instance)
        return;
    if (!roleImgs.ContainsKey(role->id))
        roleImgs.Add(role->id, {});
    // Captions join the same list as image tips, so both kinds stack together, but an equal text
    // is not replaced.
    if (const Ref<RoleImgUI> caption = instance->Get<RoleImgUI>()) {
        caption->SetTxtData(role, v, skillid);
        List<Ref<RoleImgUI>>& list = *roleImgs.Find(role->id);
        list.Add(caption);
        UpdateRoleImgsPos(role->id, list);
    }
}

void HurtManager::UpdateRoleImgsPos(int id, const List<Ref<RoleImgUI>>& list) {
    const List<Ref<RoleImgUI>> tips = list;
    // The newest tip, last in the list, gets offset 0 and each older one 30 more: three tips get
    // 60, 30 and 0. The copy keeps the loop steady should the list change during BindRole.
    for (int k = 0; k < tips.Count(); ++k)
        tips[tips.Count() - 1 - k]->BindRole(id, 30.0f * static_cast<float>(k));
}

void HurtManager::RemoveRoleImgUI(const Ref<RoleImgUI>& roleImgUI) {
    if (!roleImgUI)
        return;
    List<Ref<RoleImgUI>>* list = roleImgs.Find(roleImgUI->rID);
    // A tip already taken out is ignored, so a second removal changes nothing. After a real one
    // the rest close the gap: without the middle of three, the oldest goes from 60 to 30.
    if (!list || !list->Contains(roleImgUI))
        return;
    list->Remove(roleImgUI);
    UpdateRoleImgsPos(roleImgUI->rID, *list);
}

void HurtManager::ShowSpeak(const Ref<Role>& role, const std::string& v) {
    const Ref<Node> layer = TagLayer();
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    if (!role || haveSpeak.ContainsKey(role->id) || !layer || !global)
        return;
    const Ref<Node> instance = global->AddGameInstanceAsSubObject("UI/Battles/ModelSpeak", layer);
    if (!instance)
        return;
    // Marked only once the bubble exists, so a failed load doesn't silence the fighter. While the
    // id is marked, further calls are ignored.
    haveSpeak.Set(role->id, true);
    if (const Ref<ModelSpeakUI> bubble = instance->Get<ModelSpeakUI>())
        bubble->SetData(role, v);
}

} // namespace game::stage
