/*
 * Checks that every translated folder holds a complete translation in each interface language, and
 * pins down the rules of the shared fault finder. The parameterised test runs that finder over the
 * real translation files once per language code. It needs lupdate and at least one translated
 * folder, and it reports all of a folder's faults in one failure message. The second test builds a
 * source table, a Slovak table and a target table by hand, each keyed by context and source text.
 * It then compares the exact list of fault lines the finder returns for them.
 */
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// The Slovak source (its keys and plural forms) and every interface language the settings offer.
const char *const kLanguages[] = {"sk", "en", "en_US", "de", "cs", "fr", "es", "it", "ja", "pt_BR", "ru"};

// Each instance gets one code from kLanguages as its parameter.
class TranslationCompleteness : public testing::TestWithParam<const char *> {};

} // namespace

TEST_P(TranslationCompleteness, EveryTextIsTranslatedWithAllItsPluralFormsAndPlaceholders)
{
    // qt6-l10n-tools is one of the project's dependencies: without lupdate the check must not pass silently.
    ASSERT_TRUE(test::haveLupdate()) << "lupdate is not installed (qt6-l10n-tools)";
    const QStringList folders = test::translatedFolders();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(folders.isEmpty());
    for (const QString &folder : folders) {
        const QStringList faults = test::translationFaults(folder, QLatin1String(GetParam()));
        // EXPECT rather than ASSERT, so every faulty folder is reported in the same run.
        EXPECT_TRUE(faults.isEmpty()) << folder.toStdString() << ":\n" << faults.join(u'\n').toStdString();
    }
}

// The generator returns the code itself as the test's name suffix. Names such as "pt_BR" are
// allowed because gtest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationCompleteness, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST(TranslationFaults, UntranslatedTextsMissingFormsAndChangedPlaceholdersAreFound)
{
    using test::TsEntry;
    // The entry is not plural, is finished and has a single translated text.
    const auto text = [](const char *s) { return TsEntry{false, true, {QString::fromUtf8(s)}}; };
    // The entry is plural, is finished and carries one text per plural form.
    const auto plural = [](QStringList forms) { return TsEntry{true, true, forms}; };
    // The source table carries only keys: Slovak texts in context "A", and a "keys" context whose
    // source is an identifier.
    const test::TsEntries source = {
        {{"A", "Uložiť"}, text("")},
        {{"A", "Zmazať %1?"}, text("")},
        {{"A", "%1 z %2"}, text("")},
        {{"A", "%n projektov"}, plural({})},
        {{"keys", "budget_remaining"}, text("")},
    };
    // Slovak fills in only the key entry and the plural forms; for the other entries the source
    // text itself is the Slovak one.
    const test::TsEntries slovak = {
        {{"keys", "budget_remaining"}, text("zostáva %1")},
        {{"A", "%n projektov"}, plural({"%n projekt", "%n projekty", "%n projektov"})},
    };
    // A correct Czech table. "%1 z %2" becomes "%2: %1", which shows that placeholders may change
    // order as long as the same ones stay.
    const test::TsEntries sound = {
        {{"A", "Uložiť"}, text("Uložit")},
        {{"A", "Zmazať %1?"}, text("Smazat %1?")},
        {{"A", "%1 z %2"}, text("%2: %1")},
        {{"A", "%n projektov"}, plural({"%n projekt", "%n projekty", "%n projektů"})},
        {{"keys", "budget_remaining"}, text("zbývá %1")},
    };
    EXPECT_EQ(test::translationFaults(source, sound, slovak, QStringLiteral("cs")), QStringList());
    // Slovak needs only its keys and plural forms.
    EXPECT_EQ(test::translationFaults(source, slovak, slovak, QStringLiteral("sk")), QStringList());

    // Each entry below breaks exactly one rule.
    test::TsEntries faulty = sound;
    // The text is present but unfinished, and is reported as "not translated".
    faulty[{"A", "Uložiť"}].finished = false;
    faulty[{"A", "Zmazať %1?"}] = text("Smazat?");
    faulty[{"A", "%1 z %2"}] = text("%1 z %2 (%3)");
    // Only the middle form loses %n, and the fault line quotes that form, "projekty".
    faulty[{"A", "%n projektov"}] = plural({"%n projekt", "projekty", "%n projektů"});
    // The key "budget_remaining" has no placeholder itself. The fault shows that a key's
    // placeholders are judged against the Slovak text "zostáva %1".
    faulty[{"keys", "budget_remaining"}] = text("zbývá");
    // The fault lines come in the order of the entries' keys (context, then source), not grouped
    // by kind of fault.
    EXPECT_EQ(test::translationFaults(source, faulty, slovak, QStringLiteral("cs")),
              QStringList({"placeholders: cs: A | %1 z %2 -> %1 z %2 (%3)",
                           "placeholders: cs: A | %n projektov -> projekty", "not translated: cs: A | Uložiť",
                           "placeholders: cs: A | Zmazať %1? -> Smazat?",
                           "placeholders: cs: keys | budget_remaining -> zbývá"}));
    // Czech has three plural forms, Japanese one.
    faulty = sound;
    // Two forms where Czech needs three; the fault line names the entry without quoting any text.
    faulty[{"A", "%n projektov"}] = plural({"%n projekt", "%n projektů"});
    EXPECT_EQ(test::translationFaults(source, faulty, slovak, QStringLiteral("cs")),
              QStringList({"plural forms: cs: A | %n projektov"}));
    // An entry missing from the target table counts as not translated.
    faulty.remove({"A", "Uložiť"});
    // For Japanese the single form is enough, so the only fault left is the removed entry.
    faulty[{"A", "%n projektov"}] = plural({"%n 件のプロジェクト"});
    EXPECT_EQ(test::translationFaults(source, faulty, slovak, QStringLiteral("ja")),
              QStringList({"not translated: ja: A | Uložiť"}));
}
