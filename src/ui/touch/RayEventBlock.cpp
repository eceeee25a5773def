/*
 * Puts a listener without a callback on the node for each type in m_blockTypes, and fits a box
 * collider to the node for the rays to hit.
 */
#include "ui/touch/RayEventBlock.h"

#include "engine/scene/Node.h"

namespace game {

void RayEventBlock::Describe(Class<RayEventBlock>& c) {
    c.Base<Component>();
    c.Field<&RayEventBlock::m_z>();
    c.Field<&RayEventBlock::m_blockTypes>();
}

void RayEventBlock::OnCreate() {
    // isBubble stays false on these, so DoListener ends the event here.
    for (const RayEventType type : m_blockTypes)
        node()->Add<RayEventListener>()->eventType = type;
    myBox = node()->GetOrAdd<BoxCollider>();
    FitBox();
}

void RayEventBlock::FitBox() {
    if (!myBox)
        return;
    myBox->size = {node()->size(), 1};
    myBox->center = {node()->rect().center(), m_z};
}

} // namespace game
