#pragma once

#include "base/Dict.h"
#include "base/List.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace game::battle {

/// A callback that runs on what it held when the run began, so it may replace or clear itself meanwhile. Running it
/// copies no function: the function is shared with the run.
template <class... Args>
class HeldCallback {
public:
    template <class Function>
        requires(!std::is_same_v<std::remove_cvref_t<Function>, HeldCallback>)
    HeldCallback& operator=(Function&& function) {
        std::function<void(Args...)> wrapped(std::forward<Function>(function));
        held = wrapped ? std::make_shared<const std::function<void(Args...)>>(std::move(wrapped)) : nullptr;
        return *this;
    }

    explicit operator bool() const { return held != nullptr; }

    void operator()(Args... args) const {
        if (const auto running = held)
            (*running)(args...);
    }

private:
    std::shared_ptr<const std::function<void(Args...)>> held;
};

/// A word of 32 flags, whose owner may guard, watch and chain their changes. A key is an int with one bit set.
class BaseStatus {
public:
    /// Whether any bit of the key is set.
    bool GetKeyStatus(int key) const { return (baseValue & key) != 0; }
    /// Does nothing when the key is in that state already or its condition refuses. Otherwise the callbacks run, and
    /// then the chained changes, depth first.
    void SetKeyStatus(int key, bool state);
    bool CheckCondition(int key, bool state) const;

    // Each of these replaces what was installed for the key before.
    void SetKeyCallBack(int key, std::function<void(bool)> callback) { setKeyFuncs.Set(key, std::move(callback)); }
    void SetTrueKeyToFalse(int key, List<int> keys) { keyTrueToFalse.Set(key, std::move(keys)); }
    void SetFalseKeyToTrue(int key, List<int> keys) { keyFalseToTrue.Set(key, std::move(keys)); }
    void SetTrueKeyToTrue(int key, List<int> keys) { keyTrueToTrue.Set(key, std::move(keys)); }
    void SetFalseKeyToFalse(int key, List<int> keys) { keyFalseToFalse.Set(key, std::move(keys)); }
    /// The key may take `state` only while all of `trueKeys` are set and all of `falseKeys` are clear.
    void SetKeyStatusCondition(int key, bool state, List<int> trueKeys, List<int> falseKeys);

    /// The bits. Writing them bypasses conditions, callbacks and chains.
    int baseValue = 0;
    HeldCallback<int, bool> KeyStatusChangeCallBack;

private:
    struct ConditionData {
        List<int> trueKeys;
        List<int> falseKeys;
    };
    using Chains = Dict<int, List<int>>;

    void Follow(const Chains& chains, int key, bool state);

    Dict<int, std::function<void(bool)>> setKeyFuncs;
    Chains keyTrueToFalse;
    Chains keyFalseToTrue;
    Chains keyTrueToTrue;
    Chains keyFalseToFalse;
    Dict<int, ConditionData> keyTrueConditionDatas;
    Dict<int, ConditionData> keyFalseConditionDatas;
};

/// A status word whose bits can run out.
class CharacterStatus : public BaseStatus {
public:
    static constexpr int NotMove = 1;
    static constexpr int NotAtt = 2;

    /// Sets the key for so many seconds from now.
    void AddStatusTime(int key, float seconds);
    void FixUpdate(float elapsed);
    /// Takes the other's bits and timers, without any callback.
    void Sync(const CharacterStatus& other);

    /// The seconds left, by key.
    const Dict<int, float>& BuffTime() const { return buffTime; }

private:
    Dict<int, float> buffTime;
};

} // namespace game::battle
