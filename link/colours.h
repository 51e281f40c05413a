#pragma once

#include <QtGlobal>

// Colours that carry state; other parts read them back, so they are kept exactly.
namespace Colours {

inline constexpr quint32 Black = 0xFF000000;
inline constexpr quint32 Red = 0xFFFF0000;
inline constexpr quint32 Blue = 0xFF0000FF;
inline constexpr quint32 Green = 0xFF00FF00;
inline constexpr quint32 Silver = 0xFFC0C0C0;
// An active input, output or finder; the panel's lit channel indicators.
inline constexpr quint32 Active = 0xFFFF8C00;
// An inactive input, output or finder.
inline constexpr quint32 Inactive = 0xF0E0E0E0;

} // namespace Colours
