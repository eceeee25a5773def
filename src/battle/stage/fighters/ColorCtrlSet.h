#pragma once

// Requests that combine into one value. Each part of the game that wants to tint a fighter keeps a request and sets
// it; the set folds all requests from its default, and reports a change once, when it is next updated. White is the
// neutral colour request.

#include "base/Event.h"
#include "base/List.h"
#include "engine/math/Color.h"

#include <functional>

namespace game::stage {

template <class T>
class ValueCrtlSet;

/// One request. Setting the value it already has changes nothing.
template <class T>
class ValueCrtl : public Object {
public:
    const T& Value() const { return mValue; }
    void SetValue(const T& value) {
        if (value == mValue)
            return;
        mValue = value;
        if (const Ref<ValueCrtlSet<T>> set = mColorSet.Lock())
            set->UpdateValue(this);
    }

    T mValue{};
    Weak<ValueCrtlSet<T>> mColorSet;
};

template <class T>
class ValueCrtlSet : public Object {
public:
    using CreaterDel = std::function<Ref<ValueCrtl<T>>()>;

    ValueCrtlSet(CreaterDel _Creater, T _Defualt)
        : mValue(_Defualt), mDefualt(_Defualt), mCreater(std::move(_Creater)) {}

    Ref<ValueCrtl<T>> CreateCtrl(const T& v) {
        const Ref<ValueCrtl<T>> ctrl = mCreater();
        ctrl->mColorSet = Ref<ValueCrtlSet<T>>(this);
        ctrl->mValue = v;
        mColorCrtls.Add(ctrl);
        mHasChange = true;
        return ctrl;
    }
    void RemoveCtrl(const Ref<ValueCrtl<T>>& ctrl) {
        mColorCrtls.Remove(ctrl);
        mHasChange = true;
    }
    void UpdateValue(ValueCrtl<T>*) { mHasChange = true; }

    /// Folds the requests, and reports the result when it differs from the last.
    void Update() {
        if (!mHasChange)
            return;
        T result = mDefualt;
        for (const Ref<ValueCrtl<T>>& ctrl : mColorCrtls)
            result = Combin(result, ctrl->mValue);
        if (!(result == mValue)) {
            const T old = mValue;
            OnValueChangeImp(old, result);
            mValue = result;
        }
        mHasChange = false;
    }
    const T& Value() const { return mValue; }
    bool changed() const { return mHasChange; }

    T mValue;
    T mDefualt;
    List<Ref<ValueCrtl<T>>> mColorCrtls;
    CreaterDel mCreater;

protected:
    virtual void OnValueChangeImp(T old, T v_new) = 0;
    virtual T Combin(T v1, T v2) = 0;

private:
    bool mHasChange = false;
};

/// Colours combine component by component.
class ColorCtrlSet final : public ValueCrtlSet<Color> {
public:
    explicit ColorCtrlSet(Color v);

    /// The old and the new combination.
    Event<Color, Color> OnValueChange{this};

protected:
    void OnValueChangeImp(Color old, Color v_new) override;
    Color Combin(Color v1, Color v2) override { return v1 * v2; }
};

} // namespace game::stage
