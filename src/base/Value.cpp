/*
 * Stores anything as one counted object pointer plus boxedType. With boxedType null, `held` is the
 * referenced object itself or null; otherwise it is a Box whose contents boxedType describes. The
 * two must be set together, since data() casts `held` to Box on the strength of boxedType alone.
 */
#include "base/Value.h"

#include "base/Class.h"

#include <memory>

namespace game {

namespace {

class Box : public Object {
public:
    /// Holds a copy of `source`, or a default value when that is null.
    Box(const TypeInfo& type, const void* source) : type(type) {
        // Checked before anything is built, because either function may be null in a TypeInfo.
        if (source ? !type.copyConstruct : !type.construct)
            Throw(ErrorKind::NotSupported, "a " + type.name() + " cannot be boxed");
        if (type.size > sizeof small)
            large = std::make_unique<std::byte[]>(type.size);
        if (source)
            type.copyConstruct(data(), source);
        else
            type.construct(data());
    }
    ~Box() override { type.destruct(data()); }

    // Contents of up to 48 bytes live inside the box; from 49 bytes on, `large` is allocated and
    // used instead.
    void* data() { return large ? large.get() : small; }

private:
    const TypeInfo& type;
    std::unique_ptr<std::byte[]> large;
    alignas(std::max_align_t) std::byte small[48];
};

} // namespace

Value::Value(std::string_view text) : Value(std::string(text)) {}

Value Value::Copy(const TypeInfo& type, const void* value) {
    if (type.kind == TypeKind::Value)
        return *static_cast<const Value*>(value);
    // References are not boxed: the object itself is held, so a Weak copied here becomes a strong
    // reference.
    if (type.reference)
        return type.reference->get(value);
    Value copy;
    copy.held = detail::NewUncounted<Box>(type, value);
    copy.boxedType = &type;
    return copy;
}

Value Value::Default(const TypeInfo& type) {
    Value made;
    made.held = detail::NewUncounted<Box>(type, nullptr);
    made.boxedType = &type;
    return made;
}

void* Value::data() const {
    return boxedType ? static_cast<Box&>(*held).data() : nullptr;
}

bool Value::Fits(const TypeInfo& type) const {
    if (type.kind == TypeKind::Value || boxedType == &type)
        return true;
    // A box of another type is refused even if convertible, while null fits any reference.
    return type.reference && !boxedType && (IsNull() || type.reference->accepts(object()));
}

void Value::CopyTo(const TypeInfo& type, void* target) const {
    if (!Fits(type))
        ThrowWrongType(*type.type);
    // Must come before the reference case: a Ref boxed by Default has its contents in the box, and
    // object() would give null for it.
    if (boxedType == &type)
        type.assign(target, data());
    else if (type.reference)
        type.reference->set(target, object());
    else
        *static_cast<Value*>(target) = *this;
}

bool Value::operator==(const Value& other) const {
    if (boxedType != other.boxedType)
        return false;
    return boxedType ? boxedType->Equal(data(), other.data()) : held == other.held;
}

std::string Value::ToString() const {
    return boxedType ? boxedType->ToString(data()) : held.ToString();
}

void Value::ThrowWrongType(const std::type_info& wanted) const {
    if (IsNull())
        Throw(ErrorKind::NullReference, "null is no " + ShortTypeName(wanted));
    Throw(ErrorKind::BadCast,
          "a " + (boxedType ? boxedType->name() : held->ClassName()) + " is no " + ShortTypeName(wanted));
}

} // namespace game
