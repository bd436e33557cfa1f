/*
 * Names where text sits across and up its rectangle.
 */
#pragma once

namespace Tarnwick::Engine {

enum class HorizontalTextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Middle, Bottom };

} // namespace Tarnwick::Engine
