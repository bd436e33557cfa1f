#pragma once

namespace Tarnwick::Framework {

// Registers the translation services, the translatable text, its two channels and the language
// record, with the value states and channels they build on. Safe to call more than once.
void RegisterInternationalizationTypes();

} // namespace Tarnwick::Framework
