/*
 * Adapts the analytics interface to the current AnalyticsReporter and follows its initialisation
 * notice. Loading subscribes a listener, and the notice sets the flag that IsInitialized returns.
 * Unloading, destroying or loading again ends the subscription through Unsubscribe, which can be
 * called repeatedly.
 */
#include "framework/analytics/pavane/PavaneAnalyticsServicesSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework::Modules::Pavane {

// The listener is bound to `this`, so it must not outlive the object.
PavaneAnalyticsServicesSO::~PavaneAnalyticsServicesSO()
{
    Unsubscribe();
}

// Subscribing and unsubscribing both build their listener here, so the two name the same method
// and object.
Engine::AnalyticsReporter::InitializationListener PavaneAnalyticsServicesSO::Listener()
{
    return Engine::AnalyticsReporter::InitializationListener::Bind<&PavaneAnalyticsServicesSO::OnInitializationFinished>(
        this);
}

void PavaneAnalyticsServicesSO::OnLoaded()
{
    // Keeps a second load from leaving two subscriptions behind.
    Unsubscribe();
    Engine::AnalyticsReporter& reporter = Engine::AnalyticsReporter::Current();
    // Remembered because Current() may give another reporter by the time of unsubscribing.
    _subscribedTo = &reporter;
    _subscribedLife = reporter.LifeToken();
    reporter.SubscribeInitializationFinished(Listener());
}

void PavaneAnalyticsServicesSO::Unsubscribe()
{
    // An expired token means the reporter is gone and the pointer must not be followed.
    if (_subscribedTo != nullptr && !_subscribedLife.expired()) {
        _subscribedTo->UnsubscribeInitializationFinished(Listener());
    }
    _subscribedTo = nullptr;
    _subscribedLife.reset();
}

// Neither argument is looked at: the notice itself sets the flag, and nothing in this class clears
// it.
void PavaneAnalyticsServicesSO::OnInitializationFinished(bool, bool)
{
    _isInitialized = true;
}

void PavaneAnalyticsServicesSO::Initialize()
{
    Engine::DebugLog::Log("It must be auto initialized!");
}

void PavaneAnalyticsServicesSO::CustomEvent(const std::string& eventName)
{
    Engine::AnalyticsReporter::Current().ReportCustomEvent(eventName);
}

void PavaneAnalyticsServicesSO::CustomEvent(const std::string& eventName, const Engine::AnalyticsParameters& parameters)
{
    Engine::AnalyticsReporter::Current().ReportCustomEvent(eventName, parameters, false);
}

void PavaneAnalyticsServicesSO::GenericCustomEvent(const std::string&, std::span<const int>, std::span<const std::string>,
                                                   std::span<const float>, std::span<const bool>)
{
    Engine::DebugLog::Log("generic custom event not supported");
}

// Completing and failing share one call and differ in its second argument: failing level 4 reports
// (4, false, 0).
void PavaneAnalyticsServicesSO::LevelComplete(int level, int)
{
    Engine::AnalyticsReporter::Current().ReportLevelFinished(level, true, 0);
}

void PavaneAnalyticsServicesSO::LevelFail(int level, int)
{
    Engine::AnalyticsReporter::Current().ReportLevelFinished(level, false, 0);
}

void PavaneAnalyticsServicesSO::LevelStart(int level, int)
{
    Engine::AnalyticsReporter::Current().ReportLevelStarted(level);
}

void PavaneAnalyticsServicesSO::PurchaseEvent(const std::string&, const std::string&, float, const std::string&)
{
    Engine::DebugLog::Log("PurchaseEvent event not supported");
}

// The on-edit hook runs OnValidate, which sets `_autoInitialize` again after an edit has cleared
// it.
void PavaneAnalyticsServicesSO::Register(Engine::TypeRegistry& registry)
{
    AbstractAnalyticsServiceSO::Register(registry);
    registry.RegisterObject<PavaneAnalyticsServicesSO, AbstractAnalyticsServiceSO>("PavaneAnalyticsServicesSO")
        .OnEdit([](PavaneAnalyticsServicesSO& service) { service.OnValidate(); });
}

} // namespace Tarnwick::Framework::Modules::Pavane
