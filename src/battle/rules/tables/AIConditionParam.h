#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "battle/rules/properties/PlaceFightEnum.h"

namespace game::battle {

/// One condition of a monster's AI entry. It is asked with a list of values, of which the first is the round. Some
/// kinds keep a state, so each monster drives a clone of its own.
class AIConditionParam : public Object {
public:
    explicit AIConditionParam(MonsterAICType cType = MonsterAICType::Type1) : cType(cType) {}

    virtual bool GetOK(const List<int>& vs) { return false; }
    virtual void DoCondition() {}
    virtual void Init(const List<int>& vs) {}
    virtual Ref<AIConditionParam> Clone() const { return New<AIConditionParam>(*this); }

    MonsterAICType cType;
};

/// Holds in a round (`direct` 0), after it (1) or before it (-1).
class AIConditionParamType1 : public AIConditionParam {
public:
    AIConditionParamType1(int direct, int round)
        : AIConditionParam(MonsterAICType::Type1), direct(direct), round(round) {}

    bool GetOK(const List<int>& vs) override;
    Ref<AIConditionParam> Clone() const override { return New<AIConditionParamType1>(*this); }

    int direct;
    int round;
};

/// An interval of rounds, taken for the draws from downValue to just below upValue.
struct AIRoundRate {
    int round = 0;
    int upValue = 0;
    int downValue = 0;
};

/// Holds once after each drawn interval.
class AIConditionParamType2 : public AIConditionParam {
public:
    AIConditionParamType2() : AIConditionParam(MonsterAICType::Type2) {}

    void AddInterval(int rounds, int weight);

    /// When it holds, it also draws the next interval.
    bool GetOK(const List<int>& vs) override;
    void DoCondition() override;
    void Init(const List<int>& vs) override;
    Ref<AIConditionParam> Clone() const override { return New<AIConditionParamType2>(*this); }

    List<AIRoundRate> roundRates;
    int maxRate = 0;
    int doRound = 0; // from when it holds next
};

/// Compares the second value as the first kind does the round.
class AIConditionParamType3 : public AIConditionParam {
public:
    AIConditionParamType3(int direct, int scale)
        : AIConditionParam(MonsterAICType::Type3), direct(direct), scale(scale) {}

    bool GetOK(const List<int>& vs) override;
    Ref<AIConditionParam> Clone() const override { return New<AIConditionParamType3>(*this); }

    int direct;
    int scale;
};

} // namespace game::battle
