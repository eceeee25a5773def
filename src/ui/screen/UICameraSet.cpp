/*
 * Describes the component's base class and its four fields; the component has no behaviour of its
 * own.
 */
#include "ui/screen/UICameraSet.h"

#include "base/Class.h"

namespace game {

void UICameraSet::Describe(Class<UICameraSet>& c) {
    c.Base<Component>();
    c.Field<&UICameraSet::xLeftScale>();
    c.Field<&UICameraSet::xRightScale>();
    c.Field<&UICameraSet::isCheck>();
    c.Field<&UICameraSet::flag>();
}

} // namespace game
