#pragma once

#include "base/Dict.h"
#include "shell/helpers/conditions/Condition.h"

namespace game {

class ConditionTemplateMgr;

/// The conditions of one rule.
class ConditionSet {
public:
    /// Starts over from the records. One whose template is not registered is left out, and so is never tested.
    void Create(const List<Ref<ConditionDataBase>>& conditionDatas, const ConditionTemplateMgr& templates);
    void Add(Ref<ICondition> condition) { conditions.Add(std::move(condition)); }
    void Clear() { conditions.Clear(); }

    /// Whether all hold.
    bool IsSuitCondition(const IConditionContex& contex) const;
    List<Ref<ConditionDataBase>> dataList() const;

private:
    List<Ref<ICondition>> conditions;
};

class ConditionTemplateMgr {
public:
    /// False when its GUID is taken.
    bool RegConditionTemplate(const Ref<IConditionTemplate>& conditionTemplate);
    bool RemoveTemplate(const Guid& guid) { return templateList.Remove(guid); }
    void ClearTemplate() { templateList.Clear(); }
    List<Ref<IConditionTemplate>> templates() const { return templateList.Values(); }

    Ref<IConditionTemplate> Find(const Guid& guid) const { return templateList.Get(guid); }
    Ref<IConditionTemplate> Find(std::string_view name) const;
    /// Throws unless there is a T under that GUID.
    template <class T>
    Ref<T> Find(const Guid& guid) const {
        if (Ref<T> found = As<T>(Find(guid)))
            return found;
        Throw(ErrorKind::MissingKey, "not find IConditionTemplate by type:" + FullTypeName(typeid(T)));
    }

    ConditionSet CreateConditionSet(const List<Ref<ConditionDataBase>>& conditionDatas) const;
    /// Null when no template has that name.
    Ref<ICondition> CreateCondition(std::string_view templateName, EConditionType conditionType,
                                    const Value& value) const;

private:
    Dict<Guid, Ref<IConditionTemplate>> templateList;
};

} // namespace game
