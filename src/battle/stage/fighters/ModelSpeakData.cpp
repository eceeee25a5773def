/*
 * Builds a fighter's lines from two tables joined by id, groups them by type, and says them on
 * request. The triggers go through DoSpeak, which rolls the chance for each line and hands those
 * that pass to a callback; the callback tests the round where the type needs it and calls
 * ShowSpeak. The fighter is held weakly, so a request after it has gone shows nothing.
 */
#include "battle/stage/fighters/ModelSpeakData.h"

#include "battle/stage/fighters/Role.h"
#include "battle/stage/overlay/HurtManager.h"
#include "framework/BaseRandom.h"

namespace game::stage {

using battle::ModelSpeakType;

bool ModelSpeakItem::GetRateOK() const {
    // A probability of 0.3 passes about three times in ten.
    return BaseRandom::NextDouble(0, 1) <= m_probability;
}

bool ModelSpeakItem::GetRoundOK(int round) const {
    if (!hasParams)
        return false;
    // No values, or a single -1, stand for any round; {1, 3} stands for rounds 1 and 3 only.
    if (m_typeParam.IsEmpty() || (m_typeParam.Count() == 1 && m_typeParam[0] == -1))
        return true;
    return m_typeParam.Contains(round);
}

bool ModelSpeakItem::GetStageRoundOK(int stageID, int round) const {
    // The parameters are read in pairs of stage and round: {5, 1, 5, 3} matches stage 5 in rounds
    // 1 and 3. A last value without a partner is ignored, and an empty list matches nothing,
    // unlike in GetRoundOK.
    for (int i = 0; i + 1 < m_typeParam.Count(); i += 2)
        if (m_typeParam[i] == stageID && m_typeParam[i + 1] == round)
            return true;
    return false;
}

std::string ModelSpeakItem::GetContent() const {
    return m_contents.IsEmpty() ? std::string() : m_contents[BaseRandom::Next(m_contents.Count())];
}

void ModelSpeakData::BindSpeakIds(const Ref<Role>& role, const List<int>& arr) {
    bindRole = role;
    const Ref<battle::modelspeak_Table> lines = battle::modelspeak_Table::singleton();
    const Ref<battle::modelspeak_s_Table> texts = battle::modelspeak_s_Table::singleton();
    if (!lines || !texts)
        return;
    for (const int id : arr) {
        if (id <= 0)
            continue;
        const Ref<battle::modelspeak_ITEM> row = lines->GetItemByID(id);
        const Ref<battle::modelspeak_s_ITEM> text = texts->GetItemByID(id);
        // An id needs its row in both tables; otherwise it is skipped and the rest still load.
        if (!row || !text)
            continue;
        const Ref<ModelSpeakItem> item = New<ModelSpeakItem>();
        item->m_type = row->type;
        item->m_contents = text->contens;
        item->m_typeParam = row->typeparams;
        item->hasParams = !row->typeparam.IsNull();
        item->m_probability = row->probability;
        // Lines join those already held for the type, so binding a second time adds to the first.
        if (!modelSpeakItems.ContainsKey(row->type))
            modelSpeakItems.Add(row->type, {});
        modelSpeakItems.Find(row->type)->Add(item);
    }
}

void ModelSpeakData::DoSpeak(ModelSpeakType type, const std::function<void(const Ref<ModelSpeakItem>&)>& action) {
    const List<Ref<ModelSpeakItem>>* items = modelSpeakItems.Find(type);
    if (!items)
        return;
    // Walks a copy, so that an action may change the stored lists. Each line rolls for itself, so
    // one call can hand on several lines or none.
    for (const Ref<ModelSpeakItem>& item : List(*items))
        if (item->GetRateOK() && action)
            action(item);
}

void ModelSpeakData::AttackSpeak(int round) {
    DoSpeak(ModelSpeakType::Attack, [&](const Ref<ModelSpeakItem>& item) {
        if (item->GetRoundOK(round))
            ShowSpeak(item);
    });
}

void ModelSpeakData::StageSpeak(int stageID, int round) {
    DoSpeak(ModelSpeakType::Stage, [&](const Ref<ModelSpeakItem>& item) {
        if (item->GetStageRoundOK(stageID, round))
            ShowSpeak(item);
    });
}

void ModelSpeakData::UseSkillSpeak(int) {
    DoSpeak(ModelSpeakType::UseSkill, [&](const Ref<ModelSpeakItem>& item) { ShowSpeak(item); });
}

void ModelSpeakData::BeMoreAttackSpeak() {
    DoSpeak(ModelSpeakType::BeMoreAttack, [&](const Ref<ModelSpeakItem>& item) { ShowSpeak(item); });
}

void ModelSpeakData::ShowSpeak(const Ref<ModelSpeakItem>& item) {
    const Ref<HurtManager> numbers = HurtManager::singleton();
    const Ref<Role> role = bindRole.Lock();
    if (item && numbers && role)
        numbers->ShowSpeak(role, item->GetContent());
}

} // namespace game::stage
