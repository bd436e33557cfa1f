#pragma once

namespace Tarnwick::Framework {

// Registers the command bases (CommandSO and its "Execute"), GameCommandSO, QueryPromisseState
// and the engine types they build on. A typed base CommandSO<T> registers itself with the first
// command that uses it (CommandSO<T>::RegisterAs). Safe to call more than once.
void RegisterCommandTypes();

} // namespace Tarnwick::Framework
