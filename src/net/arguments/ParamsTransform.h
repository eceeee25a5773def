#pragma once

// Converts a call's arguments between run form and wire form. For almost every method the two are the same list.
//
// A callback cannot cross the connection. Its sender keeps it under an event id and sends the id; the receiver hands
// its handler a proxy, each call of which travels back as a MessageEventResult. A call among the arguments has its own
// arguments converted in turn.

#include "net/arguments/Arguments.h"

namespace game {

class MethodCallInfo;
class TransformContext;

class ParamsTransform {
public:
    explicit ParamsTransform(MethodCallInfo& method) : method(method) {}

    // The context may be null unless a callback is set.
    Arguments transe_to_serialize(TransformContext* context, const Arguments& runForm) const;
    Arguments transe_to_run(TransformContext* context, const Arguments& wireForm) const;

private:
    MethodCallInfo& method;
};

} // namespace game
