/*
 * Builds the networking managers and entities in one fixed sequence, then forwards message
 * processing to the MessageProcessor component.
 */
#include "net/NetworkLayer.h"

#include "framework/entity/Entity.h"
#include "net/connection/ChunkedStreamPoolMgr.h"
#include "net/connection/MessageProcessor.h"
#include "net/registry/RemotingTypeCatchMgr.h"
#include "net/registry/SerializerTypeConfigMgr.h"
#include "net/reports/PerformanceReportMgr.h"
#include "net/services/AppNetMgr.h"
#include "net/services/ServiceClientMgr.h"

namespace game {

void NetworkLayer::Construct() {
    New<RemotingTypeCatchMgr>();
    New<ChunkedStreamPoolMgr>();
    New<SerializerTypeConfigMgr>();
    // The network entities hang below the entity root, so that root must exist before this layer
    // is constructed.
    const Ref<Entity> netRoot = Entity::root()->AddChild("NetRoot");
    netRoot->AddComponent<MessageProcessor>();
    New<AppNetMgr>();
    netRoot->AddChild("ClientNetRoot")->AddComponentAndInit<ServiceClientMgr>([](const auto& services) {
        services->Init(nullptr);
    });
    New<PerformanceReportMgr>();
}

void NetworkLayer::ProcessMessages() {
    // The processor is looked up on each call, and a call made while there is none does nothing.
    if (const Ref<MessageProcessor> processor = MessageProcessor::singleton())
        processor->ProcessMessages();
}

} // namespace game
