#pragma once
// Reading and saving one value of an INI settings file, shared by the real
// settings store and the test double so that both behave alike.

#include <QSettings>
#include <QString>

namespace yarrowby {

// Empty text when the value is absent or the file cannot be read.
QString ReadSettingValue(QSettings& store, const QString& section, const QString& key);
// False when the file could not be written.
bool SaveSettingValue(QSettings& store, const QString& section, const QString& key,
                      const QString& value);

} // namespace yarrowby
