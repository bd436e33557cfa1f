#pragma once
namespace Tarnwick::Engine { inline constexpr const char* kEngineName = "Tarnwick"; }
