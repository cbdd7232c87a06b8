/*
 * Tests the Preferences interface on both backends, an in-memory store and an INI file through
 * QSettings, by running each parameterised test once per backend. For the file backend, reopened()
 * makes a second reader of the same file, so values are checked as a later run would read them;
 * for memory it is the same object. ChangeLog counts announcements through the changed signal. A
 * stub backend that returns one stored value for every key checks how the typed readers treat
 * values of the wrong kind, and two tests cover key escaping for QSettings and where the
 * application file lives.
 */
#include "model/MemoryPreferences.h"
#include "model/QSettingsPreferences.h"

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace tolm;

namespace {

// Records the keys a store announces as changed.
struct ChangeLog {
    explicit ChangeLog(Preferences &p)
    {
        // The store is the connection's context, so the connection ends with it; keys are kept in
        // the order announced.
        QObject::connect(&p, &Preferences::changed, &p, [this](const QString &key) { keys.append(key); });
    }
    QStringList keys;
};

// Both backends, so every behaviour of the interface is checked on each.
class PreferencesBackends : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        // Stops the test before a store is made if the temporary folder could not be created.
        ASSERT_TRUE(m_dir.isValid());
        if (isIni())
            m_preferences = std::make_unique<QSettingsPreferences>(iniPath());
        else
            m_preferences = std::make_unique<MemoryPreferences>();
    }
    // The store as a later run sees it: a fresh reader of the same file (the memory store itself).
    Preferences &reopened()
    {
        if (!isIni())
            return *m_preferences;
        // Each call replaces the previous reader, so it reads the file as it stands now.
        m_reopened = std::make_unique<QSettingsPreferences>(iniPath());
        return *m_reopened;
    }
    // A file in the temporary folder, so the user's real settings are never touched.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("Tolm.conf")); }
    bool isIni() const { return QByteArray(GetParam()) == "ini"; }

    QTemporaryDir m_dir;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Preferences> m_reopened;
};

} // namespace

TEST_P(PreferencesBackends, TypedValuesRoundTrip)
{
    Preferences &p = *m_preferences;
    p.setValue(QStringLiteral("flag"), true);
    // Beyond 32 bits, so a narrowing on the way would show.
    p.setValue(QStringLiteral("count"), qint64(-9000000000LL));
    p.setValue(QStringLiteral("rate"), 20.5);
    p.setValue(QStringLiteral("text"), QStringLiteral("Bankový prevod, splatné"));
    // Text that QSettings would read as its own byte-array encoding in an INI file, so it must
    // come back as plain text.
    p.setValue(QStringLiteral("at"), QStringLiteral("@ByteArray(x)"));
    // Length given explicitly so the embedded NUL is kept; the bytes include quotes, '=', ';' and
    // brackets, which INI syntax gives meaning to.
    const QByteArray image("\x89PNG\r\n\x1a\n\0\xff\"'=;[]", 16);
    p.setValue(QStringLiteral("image"), image);

    const auto check = [&](const Preferences &q) {
        EXPECT_TRUE(q.boolValue(QStringLiteral("flag"), false));
        EXPECT_EQ(q.integerValue(QStringLiteral("count"), 0), -9000000000LL);
        EXPECT_EQ(q.realValue(QStringLiteral("rate"), 0), 20.5);
        EXPECT_EQ(q.textValue(QStringLiteral("text"), {}), QStringLiteral("Bankový prevod, splatné"));
        EXPECT_EQ(q.textValue(QStringLiteral("at"), {}), QStringLiteral("@ByteArray(x)"));
        EXPECT_EQ(q.dataValue(QStringLiteral("image")), image);
    };
    check(p);
    check(reopened()); // what a later run reads back
}

TEST_P(PreferencesBackends, AbsentKeysReadAsFallbackWithoutWriting)
{
    Preferences &p = *m_preferences;
    ChangeLog spy(p);
    EXPECT_EQ(p.boolValue(QStringLiteral("a"), true), true);
    EXPECT_EQ(p.integerValue(QStringLiteral("b"), 14), 14);
    EXPECT_EQ(p.realValue(QStringLiteral("c"), 20.0), 20.0);
    EXPECT_EQ(p.textValue(QStringLiteral("d"), QStringLiteral("sk")), QStringLiteral("sk"));
    EXPECT_EQ(p.dataValue(QStringLiteral("e")), std::nullopt);
    EXPECT_FALSE(p.contains(QStringLiteral("a")));
    EXPECT_TRUE(p.keys().isEmpty());
    EXPECT_EQ(spy.keys.size(), 0);
    if (isIni()) {
        // Reading alone must not create the file.
        EXPECT_FALSE(QFile::exists(iniPath()));
    }
}

TEST_P(PreferencesBackends, KeysFromUserTextStayWhole)
{
    Preferences &p = *m_preferences;
    // Slashes and backslashes act as group separators in QSettings, "%2F" looks like an escaped
    // slash, and "General" is the name QSettings gives its default group; each must still come
    // back as one whole key.
    const QStringList keys{
        QStringLiteral("morvane.groupBudget.Klient/Projekt"),
        QStringLiteral("morvane.groupBudget.Klient\\Projekt"),
        QStringLiteral("morvane.groupBudget.Klient%2FProjekt"),
        QStringLiteral("morvane.groupBudget.Klient"),
        QStringLiteral("morvane.groupBudget./vedúci//"),
        QStringLiteral("morvane.groupBudget.a=b;c #d [e] \"f\""),
        QStringLiteral("General"),
    };
    for (qsizetype i = 0; i < keys.size(); ++i)
        p.setValue(keys[i], double(i + 1));
    const auto check = [&](const Preferences &q) {
        for (qsizetype i = 0; i < keys.size(); ++i)
            EXPECT_EQ(q.realValue(keys[i], 0), double(i + 1)) << keys[i].toStdString();
        QStringList stored = q.keys();
        stored.sort();
        QStringList expected = keys;
        expected.sort();
        EXPECT_EQ(stored, expected);
    };
    check(p);
    check(reopened());

    p.remove(keys[0]);
    EXPECT_FALSE(p.contains(keys[0]));
    // Removing "Klient/Projekt" must not touch "Klient", the fourth key, which holds 4.0 (index 3
    // + 1).
    EXPECT_EQ(p.realValue(keys[3], 0), 4.0); // the key that looked like its group is untouched
}

TEST_P(PreferencesBackends, NumbersAreStoredWithoutTheUsersLocale)
{
    const QLocale saved;
    // Slovak formatting uses a comma as the decimal separator and a space between groups of
    // digits, so a locale-aware write would change the stored text.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    Preferences &p = *m_preferences;
    p.setValue(QStringLiteral("inv.vatRate"), 1234.5);
    p.setValue(QStringLiteral("inv.dueDays"), qint64(1234567));
    EXPECT_EQ(reopened().realValue(QStringLiteral("inv.vatRate"), 0), 1234.5);
    EXPECT_EQ(reopened().integerValue(QStringLiteral("inv.dueDays"), 0), 1234567);
    if (isIni()) {
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll();
        EXPECT_TRUE(contents.contains("inv.vatRate=1234.5")) << contents.constData();
        EXPECT_TRUE(contents.contains("inv.dueDays=1234567")) << contents.constData();
    }
    QLocale::setDefault(saved);
}

TEST_P(PreferencesBackends, NonFiniteNumbersAndEmptyKeysAreRefused)
{
    Preferences &p = *m_preferences;
    p.setValue(QStringLiteral("rate"), 21.0);
    p.setValue(QStringLiteral("other"), 1.0);
    // Started after the valid writes, so only the refused calls could be counted.
    ChangeLog spy(p);
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()})
        p.setValue(QStringLiteral("rate"), bad);
    // An empty key is ignored both on write and on remove.
    p.setValue(QString(), 5.0);
    p.remove(QString());
    EXPECT_EQ(p.realValue(QStringLiteral("rate"), 0), 21.0);
    EXPECT_EQ(p.realValue(QStringLiteral("other"), 0), 1.0); // nothing was cleared
    EXPECT_EQ(spy.keys.size(), 0);
}

TEST_P(PreferencesBackends, ChangesAreAnnounced)
{
    Preferences &p = *m_preferences;
    ChangeLog spy(p);
    p.setValue(QStringLiteral("inv.fPrefix"), QStringLiteral("FA"));
    p.remove(QStringLiteral("inv.fPrefix"));
    // Three announcements are expected: the set, the remove and this removal by invalid value; the
    // second one is not checked by key.
    p.setValue(QStringLiteral("x"), QVariant()); // an invalid value removes
    ASSERT_EQ(spy.keys.size(), 3);
    EXPECT_EQ(spy.keys.at(0), QStringLiteral("inv.fPrefix"));
    EXPECT_EQ(spy.keys.at(2), QStringLiteral("x"));
}

// Runs every PreferencesBackends test once with the memory store and once with the INI file.
INSTANTIATE_TEST_SUITE_P(, PreferencesBackends, ::testing::Values("memory", "ini"));

namespace {
// A store that holds one value as it stands, the way a damaged or hand-edited file can.
class RawPreferences final : public Preferences {
public:
    QVariant stored;
    // Every key reads as the one stored value, whatever its kind; writes and removals do nothing.
    QVariant value(const QString &) const override { return stored; }
    QStringList keys() const override { return {QStringLiteral("k")}; }

protected:
    void writeValue(const QString &, const QVariant &) override {}
    void removeValue(const QString &) override {}
};
} // namespace

TEST(Preferences, StoredValuesOfTheWrongKindReadAsFallback)
{
    // What a hand-edited or damaged INI file can hold for typed keys.
    struct Row {
        const char *name;
        QVariant stored;
        bool boolean;
        qint64 integer;
        double real;
        QString text;
    };
    const QString fb = QStringLiteral("fallback");
    // Traces: "2.75" reads as integer 2 and real 2.75; "true" is true as a boolean, while the
    // integer falls back to 7 and the real to 1.5; "1e30" reads as a real but, beyond qint64, the
    // integer falls back; " 5" reads as 5 despite the blank; a list reads as text joined with ",
    // "; bytes give the text fallback.
    const Row rows[] = {
        {"text true", QStringLiteral("true"), true, 7, 1.5, QStringLiteral("true")},
        {"text 0", QStringLiteral("0"), false, 0, 0.0, QStringLiteral("0")},
        {"text integer", QStringLiteral("42"), false, 42, 42.0, QStringLiteral("42")},
        {"text real", QStringLiteral("2.75"), false, 2, 2.75, QStringLiteral("2.75")},
        {"text nan", QStringLiteral("nan"), false, 7, 1.5, QStringLiteral("nan")},
        {"text inf", QStringLiteral("inf"), false, 7, 1.5, QStringLiteral("inf")},
        {"text huge", QStringLiteral("1e30"), false, 7, 1e30, QStringLiteral("1e30")},
        {"text words", QStringLiteral("abc"), false, 7, 1.5, QStringLiteral("abc")},
        {"text with blanks", QStringLiteral(" 5"), false, 5, 5.0, QStringLiteral(" 5")},
        {"list", QStringList{"a", "b"}, false, 7, 1.5, QStringLiteral("a, b")},
        {"bytes", QByteArray("zz"), false, 7, 1.5, fb},
        {"real", QVariant(2.5), false, 2, 2.5, QStringLiteral("2.5")},
        {"real nan", QVariant(std::numeric_limits<double>::quiet_NaN()), false, 7, 1.5, QStringLiteral("nan")},
    };
    for (const Row &row : rows) {
        RawPreferences raw;
        raw.stored = row.stored;
        EXPECT_EQ(raw.boolValue(QStringLiteral("k"), false), row.boolean) << row.name;
        EXPECT_EQ(raw.integerValue(QStringLiteral("k"), 7), row.integer) << row.name;
        EXPECT_EQ(raw.realValue(QStringLiteral("k"), 1.5), row.real) << row.name;
        // The text of a NaN is left unchecked for that row.
        if (QByteArray(row.name) != "real nan") {
            EXPECT_EQ(raw.textValue(QStringLiteral("k"), fb), row.text) << row.name;
        }
        // Only a stored byte array is data; every other kind reads as no data.
        if (row.stored.typeId() != QMetaType::QByteArray) {
            EXPECT_EQ(raw.dataValue(QStringLiteral("k")), std::nullopt) << row.name;
        }
    }
}

TEST(QSettingsPreferences, KeyEscapingIsReversible)
{
    // "%" and "%2F" are included so that an escaped slash cannot collide with text that only looks
    // escaped.
    const char *keys[] = {"plain.key", "a/b", "a\\b", "%", "%2F", "%252F", "/", "\\\\//%%", "Ábel / Čierny"};
    for (const char *key : keys) {
        const QString text = QString::fromUtf8(key);
        const QString escaped = QSettingsPreferences::escapedKey(text);
        EXPECT_FALSE(escaped.contains(u'/')) << key;
        EXPECT_FALSE(escaped.contains(u'\\')) << key;
        EXPECT_EQ(QSettingsPreferences::unescapedKey(escaped), text) << key;
    }
    // A key with nothing to escape is left as it is.
    EXPECT_EQ(QSettingsPreferences::escapedKey(QStringLiteral("inv.vatRate")), QStringLiteral("inv.vatRate"));
}

TEST(QSettingsPreferences, TheApplicationFileLivesInTheUsersConfigFolder)
{
    const QString path = QSettingsPreferences::defaultPath();
    // The file lies under the generic config folder, in a subfolder named after the organisation,
    // named after the application with ".conf".
    EXPECT_TRUE(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'))
        << path.toStdString();
    EXPECT_TRUE(path.endsWith(QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() +
                              QStringLiteral(".conf")))
        << path.toStdString();
}
