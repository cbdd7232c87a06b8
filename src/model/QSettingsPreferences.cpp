/*
 * Backs Preferences with an INI file through QSettings. Each key passes through escapedKey on
 * every read, write and removal, and through unescapedKey when listed. storableForm turns scalar
 * values into locale-free text before they are written. Every write or removal is followed by
 * flush, which syncs to disk and logs a failed status.
 */
#include "model/QSettingsPreferences.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSettingsFile, "tolm.model.settingsfile")

namespace tolm {

namespace {

// Scalars become locale-free text so the file reads the same whatever the user's locale.
QVariant storableForm(const QVariant &value)
{
    // For example, true gives "true", 42 gives "42" and 0.5 gives "0.5"; strings, byte arrays and
    // other types pass unchanged.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    default:
        return value;
    }
}

} // namespace

QSettingsPreferences::QSettingsPreferences(QObject *parent) : QSettingsPreferences(defaultPath(), parent) {}

QString QSettingsPreferences::defaultPath()
{
    // The organisation and application names are read when this runs, so they must be set on
    // QCoreApplication before the default constructor is used.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

QSettingsPreferences::QSettingsPreferences(const QString &iniPath, QObject *parent)
    : Preferences(parent), m_settings(iniPath, QSettings::IniFormat)
{}

QString QSettingsPreferences::escapedKey(const QString &key)
{
    QString escaped;
    escaped.reserve(key.size());
    for (QChar c : key) {
        // Escaping "%" itself keeps the mapping reversible: the key "a%2Fb" is stored as "a%252Fb"
        // and reads back as "a%2Fb", not "a/b".
        if (c == u'%')
            escaped += QStringLiteral("%25");
        else if (c == u'/')
            escaped += QStringLiteral("%2F");
        else if (c == u'\\')
            escaped += QStringLiteral("%5C");
        else
            escaped += c;
    }
    return escaped;
}

QString QSettingsPreferences::unescapedKey(const QString &stored)
{
    QString key;
    key.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QStringView rest = QStringView(stored).mid(i);
        if (rest.startsWith(u"%25")) {
            key += u'%';
            // Together with the loop's increment this skips all three characters of the sequence;
            // the match is case-sensitive, so "%2f" is kept as it stands.
            i += 2;
        } else if (rest.startsWith(u"%2F")) {
            key += u'/';
            i += 2;
        } else if (rest.startsWith(u"%5C")) {
            key += u'\\';
            i += 2;
        } else {
            key += stored[i];
        }
    }
    return key;
}

QVariant QSettingsPreferences::value(const QString &key) const
{
    return m_settings.value(escapedKey(key));
}

QStringList QSettingsPreferences::keys() const
{
    QStringList keys;
    for (const QString &stored : m_settings.allKeys())
        keys.append(unescapedKey(stored));
    return keys;
}

void QSettingsPreferences::writeValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(escapedKey(key), storableForm(value));
    flush();
}

void QSettingsPreferences::removeValue(const QString &key)
{
    m_settings.remove(escapedKey(key));
    flush();
}

void QSettingsPreferences::flush()
{
    m_settings.sync();
    // A failed write is only logged; the value stays in QSettings' memory and the next read still
    // returns it.
    if (m_settings.status() != QSettings::NoError)
        qCWarning(lcSettingsFile) << "could not write the settings file" << m_settings.fileName()
                                  << m_settings.status();
}

} // namespace tolm
