#pragma once

#include "base/TypeInfo.h"

#include <memory>

namespace game::codec {

/// A default value of a type that is known only at run time, on the stack if it fits.
class Scratch {
public:
    explicit Scratch(const TypeInfo& type) : type(type) {
        if (type.size > sizeof small)
            large = std::make_unique<std::byte[]>(type.size);
        type.construct(get());
    }
    Scratch(const Scratch&) = delete;
    ~Scratch() { type.destruct(get()); }

    void* get() { return large ? large.get() : small; }

private:
    const TypeInfo& type;
    std::unique_ptr<std::byte[]> large;
    alignas(std::max_align_t) std::byte small[112];
};

} // namespace game::codec
