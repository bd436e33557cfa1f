#pragma once

#include "framework/services/ServiceContainer.h"

namespace Tarnwick::Framework {

// Where the container stands in the scene sequence of the application it listens to.
enum class ServiceContainer::SceneState {
    WaitingForLoad,   // no scene loaded: the next load starts a section
    WaitingForUnload, // a scene is loaded: its unload ends the section and releases its entries
    Stopped,          // the application is quitting: scene changes are no longer followed
};

} // namespace Tarnwick::Framework
