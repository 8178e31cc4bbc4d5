// The colours the windows were designed with, kept as they were written: BGR literals,
// &H00BBGGRR&. Plain values, turned into colours where a window uses them.
#pragma once

#include <QRgb>

// Colours are kept as they were designed: BGR literals, &H00BBGGRR&.
constexpr QRgb FromBgr(quint32 bgr)
{
    return 0xff000000u | ((bgr & 0xffu) << 16) | (bgr & 0xff00u) | ((bgr >> 16) & 0xffu);
}

namespace Colour {
constexpr QRgb Black = FromBgr(0x00000000);
constexpr QRgb White = FromBgr(0x00FFFFFF);
constexpr QRgb Green = FromBgr(0x0000FF00);
constexpr QRgb Yellow = FromBgr(0x0000FFFF);
constexpr QRgb Red = FromBgr(0x000000FF);
constexpr QRgb OliveGold = FromBgr(0x0000C0C0);
} // namespace Colour
