#pragma once
// The locales the fuzz targets read their input under, picked by one byte of
// the input: decimal comma or point, two- or four-digit years, other digits,
// digits outside the Basic Multilingual Plane.

#include <QLocale>

#include <array>
#include <cstdint>

namespace yarrowby::fuzzing {

inline QLocale PickLocale(std::uint8_t byte)
{
    static const std::array<QLocale, 7> locales = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Bulgarian, QLocale::Bulgaria),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Chakma, QLocale::Bangladesh),
    };
    return locales[byte % locales.size()];
}

} // namespace yarrowby::fuzzing
