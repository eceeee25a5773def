/*
 * Reads the value out of a handler's finished work, and boxes results so that a null one becomes
 * an empty value.
 */
#include "net/calls/CallHandler.h"

#include "net/arguments/Arguments.h"

namespace game {

Value Reply::Finish() const {
    if (!work)
        return value;
    work->Result();
    return TaskResultFun ? TaskResultFun() : Value();
}

Value detail::BoxResult(const TypeInfo* type, const void* result) {
    return IsNullArgument(*type, result) ? Value() : BoxArgument(*type, result);
}

} // namespace game
