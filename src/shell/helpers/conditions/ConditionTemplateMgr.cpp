/*
 * Turns condition records into live conditions and tests them together. The manager holds the
 * templates by GUID; a set looks up the template of each record there and lets it make the
 * condition. Afterwards the set works without the manager, so removing a template does not take
 * its conditions out of existing sets.
 */
#include "shell/helpers/conditions/ConditionTemplateMgr.h"

namespace game {

void ConditionSet::Create(const List<Ref<ConditionDataBase>>& conditionDatas, const ConditionTemplateMgr& templates) {
    Clear();
    for (const Ref<ConditionDataBase>& record : conditionDatas)
        if (const Ref<IConditionTemplate> kind = templates.Find(record->template_guid))
            Add(kind->CreateCondition(record));
}

// Looks for a condition that fails, so an empty set suits every context. With three conditions of
// which one fails, the result is false.
bool ConditionSet::IsSuitCondition(const IConditionContex& contex) const {
    return !conditions.Exists([&](const Ref<ICondition>& condition) { return !condition->IsSuitCondition(contex); });
}

// Built from the live conditions, so a record that Create left out is missing here: three records,
// one of them without a template, give two.
List<Ref<ConditionDataBase>> ConditionSet::dataList() const {
    List<Ref<ConditionDataBase>> records;
    for (const Ref<ICondition>& condition : conditions)
        records.Add(condition->data());
    return records;
}

bool ConditionTemplateMgr::RegConditionTemplate(const Ref<IConditionTemplate>& conditionTemplate) {
    // The template registered first keeps the GUID. Names are not compared, so two templates may
    // share one.
    return templateList.TryAdd(conditionTemplate->guid(), conditionTemplate);
}

Ref<IConditionTemplate> ConditionTemplateMgr::Find(std::string_view name) const {
    // Templates are keyed by GUID, so a lookup by name has to search the values.
    return templates().Find([&](const Ref<IConditionTemplate>& kind) { return kind->name() == name; });
}

ConditionSet ConditionTemplateMgr::CreateConditionSet(const List<Ref<ConditionDataBase>>& conditionDatas) const {
    ConditionSet set;
    set.Create(conditionDatas, *this);
    return set;
}

Ref<ICondition> ConditionTemplateMgr::CreateCondition(std::string_view templateName, EConditionType conditionType,
                                                      const Value& value) const {
    const Ref<IConditionTemplate> kind = Find(templateName);
    return kind ? kind->CreateCondition(conditionType, value) : nullptr;
}

} // namespace game
