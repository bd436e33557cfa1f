/*
 * Fans each analytics call out to a list of back-ends, in list order and within the call. Reports
 * go through Forward, which tests the entry's gate and then sends; Initialize and IsInitialized
 * walk the list through EachService directly, so the gates do not affect them. If a back-end is
 * itself such a composite, a report has to pass the gates at both levels. The walks share one
 * re-entry flag, so a back-end must not call back into this service while it is being visited.
 */
#include "framework/analytics/AnalyticsServiceSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/ReentryGuard.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

// Visits the entries in order until `visit` returns false, and returns true if none did, which
// includes an empty list.
template <class Visit>
bool AnalyticsServiceSO::EachService(Visit visit)
{
    // A list that contains this service, directly or through another composite, would otherwise
    // recurse without end.
    const ReentryGuard guard(_forwarding, *this, "its back-ends lead back to it");
    for (std::size_t i = 0; i < _concreteServices.size(); ++i) {
        const AnalyticsServiceConfig& entry = _concreteServices[i];
        AbstractAnalyticsServiceSO* service = entry.Service.Get();
        // An entry without a service is logged on every walk and skipped. It does not stop the
        // others, nor does it make IsInitialized false.
        if (service == nullptr) {
            Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + ": _concreteServices[" + std::to_string(i) +
                                       "] has no Service; it receives nothing");
            continue;
        }
        if (!visit(entry, *service)) {
            return false;
        }
    }
    return true;
}

// The visitor returns true even when the gate is closed, so a refused report skips that one entry
// and the walk goes on.
template <class Gate, class Send>
void AnalyticsServiceSO::Forward(Gate passes, Send send)
{
    EachService([&](const AnalyticsServiceConfig& entry, AbstractAnalyticsServiceSO& service) {
        if (passes(entry)) {
            send(service);
        }
        return true;
    });
}

namespace {
bool Progression(const AnalyticsServiceConfig& entry)
{
    return entry.CanSentProgressionEvents;
}

bool Purchase(const AnalyticsServiceConfig& entry)
{
    return entry.CanSentPurchaseEvent;
}

// The returned gate keeps a reference to the name, so it must not outlive the string. The callers
// here use it up within Forward, while their own argument is still alive.
auto Custom(const std::string& eventName)
{
    return [&eventName](const AnalyticsServiceConfig& entry) { return entry.CanSentThisEvent(eventName); };
}
} // namespace

void AnalyticsServiceSO::OnLoaded()
{
    if (_autoInitialize) {
        Initialize();
    }
}

void AnalyticsServiceSO::Initialize()
{
    EachService([](const AnalyticsServiceConfig&, AbstractAnalyticsServiceSO& service) {
        const std::string name = RequiredAsset::Describe(service);
        Engine::DebugLog::Log("Try Init Analytics " + name);
        // A back-end that initialises itself is left out so that it is not started twice. The "Try
        // Init" line is therefore logged for it without an "Initializing" line after it.
        if (!service.AutoInitialize()) {
            Engine::DebugLog::Log("Initializing Analytics " + name);
            service.Initialize();
        }
        return true;
    });
}

bool AnalyticsServiceSO::IsInitialized()
{
    return EachService([](const AnalyticsServiceConfig&, AbstractAnalyticsServiceSO& service) {
        // A self-initialising back-end counts as ready without being asked. For example, with one
        // of those, then one reporting false, then a third, the result is false and the third is
        // not asked.
        return service.AutoInitialize() || service.IsInitialized();
    });
}

void AnalyticsServiceSO::CustomEvent(const std::string& eventName)
{
    Forward(Custom(eventName), [&](AbstractAnalyticsServiceSO& service) { service.CustomEvent(eventName); });
}

void AnalyticsServiceSO::CustomEvent(const std::string& eventName, const Engine::AnalyticsParameters& parameters)
{
    Forward(Custom(eventName), [&](AbstractAnalyticsServiceSO& service) { service.CustomEvent(eventName, parameters); });
}

void AnalyticsServiceSO::GenericCustomEvent(const std::string& eventName, std::span<const int> ints,
                                            std::span<const std::string> strings, std::span<const float> floats,
                                            std::span<const bool> bools)
{
    // Generic events use the same gate as custom ones, so IgnoredEvents applies to them too. The
    // spans are views on the caller's data, which each back-end reads in turn.
    Forward(Custom(eventName), [&](AbstractAnalyticsServiceSO& service) {
        service.GenericCustomEvent(eventName, ints, strings, floats, bools);
    });
}

void AnalyticsServiceSO::LevelComplete(int level, int stage)
{
    Forward(Progression, [&](AbstractAnalyticsServiceSO& service) { service.LevelComplete(level, stage); });
}

void AnalyticsServiceSO::LevelFail(int level, int stage)
{
    Forward(Progression, [&](AbstractAnalyticsServiceSO& service) { service.LevelFail(level, stage); });
}

void AnalyticsServiceSO::LevelStart(int level, int stage)
{
    Forward(Progression, [&](AbstractAnalyticsServiceSO& service) { service.LevelStart(level, stage); });
}

void AnalyticsServiceSO::LevelProgression(LevelProgressionData levelProgression)
{
    // The record goes on whole, even for None, and each back-end decides how to split it. Calling
    // LevelStart and the others here would bypass a back-end's own LevelProgression.
    Forward(Progression, [&](AbstractAnalyticsServiceSO& service) { service.LevelProgression(levelProgression); });
}

void AnalyticsServiceSO::PurchaseEvent(const std::string& id, const std::string& currency, float currencyAmount,
                                       const std::string& productName)
{
    Forward(Purchase, [&](AbstractAnalyticsServiceSO& service) {
        service.PurchaseEvent(id, currency, currencyAmount, productName);
    });
}

void AnalyticsServiceSO::Register(Engine::TypeRegistry& registry)
{
    // The base and the entry record come first because the registration below names the one and
    // has a list of the other.
    AbstractAnalyticsServiceSO::Register(registry);
    AnalyticsServiceConfig::Register(registry);
    registry.RegisterObject<AnalyticsServiceSO, AbstractAnalyticsServiceSO>("AnalyticsServiceSO")
        .Field("_editorAnalyticsService", &AnalyticsServiceSO::_editorAnalyticsService)
        .Field("_concreteServices", &AnalyticsServiceSO::_concreteServices);
}

} // namespace Tarnwick::Framework
