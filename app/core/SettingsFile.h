#pragma once
// Reading and saving one value of an INI settings file, shared by the real
// settings store and the test double so that both behave alike.

#include <QSettings>
#include <QString>

#include <optional>

namespace yarrowby {

// Empty text when the value is absent; nullopt when the file cannot be read.
std::optional<QString> ReadSettingValue(QSettings& store, const QString& section,
                                        const QString& key);
// False when the file could not be written; a file that could not be read
// is not written either.
bool SaveSettingValue(QSettings& store, const QString& section, const QString& key,
                      const QString& value);

} // namespace yarrowby
