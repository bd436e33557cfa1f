#pragma once

namespace Tarnwick::Framework {

// Registers the analytics services (the composite with its entries, the translator with its
// sets, the fake and the publisher's adapter) and the two custom report commands, with the
// progress types they build on. Safe to call more than once.
void RegisterAnalyticsTypes();

} // namespace Tarnwick::Framework
