#include "SettingsFile.h"

namespace yarrowby {

namespace {

QString Address(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QString ReadSettingValue(QSettings& store, const QString& section, const QString& key)
{
    if (store.status() != QSettings::NoError)
        return {};
    return store.value(Address(section, key)).toString();
}

bool SaveSettingValue(QSettings& store, const QString& section, const QString& key,
                      const QString& value)
{
    store.setValue(Address(section, key), value);
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace yarrowby
