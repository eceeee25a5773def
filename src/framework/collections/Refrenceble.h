#pragma once

#include "base/Object.h"

namespace game {

/// Counts the users of a resource, apart from the references that keep its memory. Main thread only.
class Refrenceble : public Object {
public:
    int refCount() const { return users; }

    virtual void AddRef() { ++users; }
    virtual void SubRef() {
        if (--users == 0)
            OnNoUse();
    }

protected:
    virtual void OnNoUse() {}

private:
    int users = 0;
};

} // namespace game
