#pragma once
// The window layouts are kept in twips, the unit the screens were drawn in;
// at 15 twips per pixel they come out at their familiar pixel sizes.

namespace kit {

constexpr int px(int twips) { return (twips + 7) / 15; }

}  // namespace kit
