#pragma once

// Conditions that are data: a record names a kind (its template), a comparison and a threshold; the template turns the
// record into a live condition, which is tested against a player.

#include "records/common/ConditionData.h"

namespace game {

class IConditionTemplate;
class IPlayerObjectPublic;

class IConditionContex {
public:
    virtual ~IConditionContex() = default;
    virtual Ref<IPlayerObjectPublic> player() const = 0;
};

class ICondition {
public:
    virtual ~ICondition() = default;

    virtual Ref<IConditionTemplate> conditionTemplate() const = 0;
    virtual Ref<ConditionDataBase> data() const = 0;
    virtual bool IsSuitCondition(const IConditionContex& contex) const = 0;
    virtual void Create(const Ref<ConditionDataBase>& dataBase, const Ref<IConditionTemplate>& madeBy) = 0;
};

class IConditionTemplate {
public:
    virtual ~IConditionTemplate() = default;

    virtual Guid guid() const = 0;
    virtual std::string name() const = 0;
    virtual Ref<ICondition> CreateCondition(const Ref<ConditionDataBase>& conditionData) = 0;
    virtual Ref<ICondition> CreateCondition(EConditionType conditionType, const Value& value) = 0;
    virtual Ref<ICondition> CreateConditionFromText(EConditionType conditionType, const std::string& value) = 0;
};

/// A condition that compares one live value with the threshold of its record.
template <class TConditionData, class TValue>
class Condition : public Object, public ICondition {
public:
    const Ref<TConditionData>& realData() const { return record; }
    Ref<IConditionTemplate> conditionTemplate() const override { return kind; }
    Ref<ConditionDataBase> data() const override { return record; }

    /// Throws for a record of another class.
    void Create(const Ref<ConditionDataBase>& dataBase, const Ref<IConditionTemplate>& madeBy) override {
        record = Cast<TConditionData>(dataBase);
        kind = madeBy;
    }

    bool IsSuitCondition(const IConditionContex& contex) const override {
        // Positive when the live value is above the threshold.
        const int order = -record->CompareTo(GetData(contex));
        switch (record->conditionType) {
        case EConditionType::Equal:
            return order == 0;
        case EConditionType::Greater:
            return order > 0;
        case EConditionType::Less:
            return order < 0;
        case EConditionType::GreaterAndEqual:
            return order >= 0;
        case EConditionType::LessAndEqual:
            return order <= 0;
        }
        return false;
    }

protected:
    virtual TValue GetData(const IConditionContex& contex) const = 0;

private:
    Ref<TConditionData> record;
    Ref<IConditionTemplate> kind;
};

} // namespace game
