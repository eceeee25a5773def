/*
 * Changes flags one key at a time: a condition may refuse the change, callbacks hear of it, and
 * chains carry it on to other keys. CharacterStatus adds timers, whose end clears the flag by that
 * same path.
 */
#include "battle/rules/status/BaseStatus.h"

#include "base/Callback.h"

namespace game::battle {

void BaseStatus::SetKeyStatus(int key, bool state) {
    if (GetKeyStatus(key) == state || !CheckCondition(key, state))
        return;
    // Copied before anything runs, so a general callback that replaces this key's callback does
    // not affect the current change.
    const auto keyCallback = setKeyFuncs.Get(key);
    // The exclusive or clears the bit only because the check above found it set.
    baseValue = state ? baseValue | key : baseValue ^ key;

    KeyStatusChangeCallBack(key, state);
    Invoke(keyCallback, state);
    Follow(state ? keyTrueToFalse : keyFalseToTrue, key, !state);
    Follow(state ? keyTrueToTrue : keyFalseToFalse, key, state);
}

void BaseStatus::Follow(const Chains& chains, int key, bool state) {
    for (const int chained : chains.Get(key))
        SetKeyStatus(chained, state);
}

bool BaseStatus::CheckCondition(int key, bool state) const {
    const ConditionData* condition = (state ? keyTrueConditionDatas : keyFalseConditionDatas).Find(key);
    const auto isSet = [this](int other) { return GetKeyStatus(other); };
    return !condition || (!condition->trueKeys.Exists(std::not_fn(isSet)) && !condition->falseKeys.Exists(isSet));
}

void BaseStatus::SetKeyStatusCondition(int key, bool state, List<int> trueKeys, List<int> falseKeys) {
    (state ? keyTrueConditionDatas : keyFalseConditionDatas).Set(key, {std::move(trueKeys), std::move(falseKeys)});
}

void CharacterStatus::AddStatusTime(int key, float seconds) {
    SetKeyStatus(key, true);
    // A repeated call restarts the time instead of adding to it.
    buffTime.Set(key, seconds);
}

void CharacterStatus::FixUpdate(float elapsed) {
    constexpr float RunOut = 0.0001f;
    List<int> ended;
    for (auto& [key, left] : buffTime) {
        left -= elapsed;
        // A key that was cleared by other means loses its timer here too.
        if (left < RunOut || !GetKeyStatus(key))
            ended.Add(key);
    }
    for (const int key : ended) {
        // The timer goes first, so that a callback which sets the key again keeps its new time.
        buffTime.Remove(key);
        SetKeyStatus(key, false);
    }
}

void CharacterStatus::Sync(const CharacterStatus& other) {
    baseValue = other.baseValue;
    buffTime = other.buffTime;
}

} // namespace game::battle
