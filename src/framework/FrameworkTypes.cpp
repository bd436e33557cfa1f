/*
 * Brings the engine's types and then the framework's into the type registry through one call. Each
 * feature area lists its own types in its own function, so a new area needs its header and its
 * call added here.
 */
#include "framework/FrameworkTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/ads/AdsTypes.h"
#include "framework/analytics/AnalyticsTypes.h"
#include "framework/audio/AudioTypes.h"
#include "framework/collections/FloatRange.h"
#include "framework/collections/IntRange.h"
#include "framework/commands/CommandTypes.h"
#include "framework/conditions/ConditionTypes.h"
#include "framework/events/EventTypes.h"
#include "framework/haptics/HapticsTypes.h"
#include "framework/i18n/InternationalizationTypes.h"
#include "framework/input/InputTypes.h"
#include "framework/listeners/ListenerTypes.h"
#include "framework/mute/MuteTypes.h"
#include "framework/notifications/NotificationTypes.h"
#include "framework/progress/ProgressTypes.h"
#include "framework/remoteconfig/RemoteConfigTypes.h"
#include "framework/requests/RequestTypes.h"
#include "framework/review/ReviewTypes.h"
#include "framework/services/ServiceTypes.h"
#include "framework/tools/ToolTypes.h"
#include "framework/valuestate/ValueStateTypes.h"

namespace Tarnwick::Framework {

void RegisterFrameworkTypes()
{
    // Engine types go first because framework registrations name engine classes as their bases, as
    // AbstractAdsServiceSO does with Engine::AssetObject.
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // The ranges and the events are handed the registry; the functions after them take no
    // argument.
    IntRange::Register(registry);
    FloatRange::Register(registry);
    RegisterEventTypes(registry);
    RegisterCommandTypes();
    RegisterListenerTypes();
    RegisterRequestTypes();
    RegisterInputTypes();
    RegisterToolTypes();
    RegisterValueStateTypes();
    RegisterHapticsTypes();
    RegisterInternationalizationTypes();
    RegisterAudioTypes();
    RegisterServiceTypes();
    RegisterProgressTypes();
    RegisterConditionTypes();
    RegisterAnalyticsTypes();
    // The ads area follows progress and analytics, from which AdResultAnalyticsCommandSO takes the
    // service types of two of its fields.
    RegisterAdsTypes();
    RegisterNotificationTypes();
    RegisterRemoteConfigTypes();
    RegisterReviewTypes();
    RegisterMuteTypes();
}

} // namespace Tarnwick::Framework
