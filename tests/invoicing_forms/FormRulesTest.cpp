// Rules of the forms that need no store: document language, method pickers, picker options, totals
// rows and the deposit lines of a proforma.
#include "invoicing/forms/DepositDeduction.h"
#include "invoicing/forms/DocumentLanguage.h"
#include "invoicing/forms/DueDays.h"
#include "invoicing/forms/FormAmounts.h"
#include "invoicing/forms/MethodChoice.h"
#include "invoicing/forms/PickerOptions.h"
#include "model/AppSettings.h"
#include "model/DocumentTotals.h"
#include "model/MemoryPreferences.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tolm;

namespace {

// Builds a line with a fresh id. A missing rate means the line takes the document's rate; header
// lines carry no amount.
InvoiceLineItem item(double quantity, double price, std::optional<double> rate = std::nullopt, bool header = false)
{
    InvoiceLineItem line;
    line.id = QUuid::createUuid();
    line.description = QStringLiteral("Práca");
    line.quantity = quantity;
    line.unitPrice = price;
    line.vatRate = rate;
    line.isHeader = header;
    return line;
}

// Flattens totals rows into "label amount" strings, so whole tables compare in one check.
QStringList texts(const QList<TotalsRow> &rows)
{
    QStringList shown;
    for (const TotalsRow &row : rows)
        shown << row.label + u' ' + row.amount;
    return shown;
}

} // namespace

TEST(DocumentLanguage, FirstPreferredLanguageThenTheSetting)
{
    // Only the first preferred language counts: pl-PL before en falls back. Regional forms map to
    // a supported code (de-AT to de, pt-PT to pt-BR). An empty list, an empty entry or the
    // upper-case EN-us all give the fallback "it".
    const std::pair<QStringList, const char *> rows[] = {
        {{"en-GB", "sk"}, "en"}, {{"en-US"}, "en_US"}, {{"en_US"}, "en_US"}, {{"pt-PT"}, "pt-BR"},
        {{"de-AT"}, "de"},       {{"sk-SK"}, "sk"},    {{"cs"}, "cs"},       {{"fr-CA"}, "fr"},
        {{"es-MX"}, "es"},       {{"it"}, "it"},       {{"ja-JP"}, "ja"},    {{"ru"}, "ru"},
        {{"pl-PL", "en"}, "it"}, {{}, "it"},           {{""}, "it"},         {{"EN-us"}, "it"},
    };
    for (const auto &[preferred, code] : rows)
        EXPECT_EQ(defaultDocumentLanguage(preferred, QStringLiteral("it")), QString::fromLatin1(code))
            << preferred.join(u',').toStdString();
}

TEST(DocumentLanguage, ThePreferenceListIsTheApplicationsLanguageSettingElseTheSystems)
{
    MemoryPreferences preferences;
    AppSettings settings(preferences);
    // With no language setting, the preference list is the system's interface languages.
    EXPECT_EQ(preferredInterfaceLanguages(settings), QLocale::system().uiLanguages());
    settings.invoiceDefaultLanguage.set(QStringLiteral("cs"));
    // The interface languages are read from the AppleLanguages preference, which the setting
    // overrides.
    preferences.setValue(QStringLiteral("AppleLanguages"), QStringList{"pl", "de"});
    EXPECT_EQ(defaultDocumentLanguage(settings), QStringLiteral("cs"));
    // The language chosen in the invoice settings holds whatever the interface language.
    preferences.setValue(QStringLiteral("AppleLanguages"), QStringList{"de-CH"});
    EXPECT_EQ(defaultDocumentLanguage(settings), QStringLiteral("cs"));
    settings.invoiceDefaultLanguage.set(QStringLiteral("klingon"));
    // An unknown setting is skipped, and the first interface language de-CH maps to de.
    EXPECT_EQ(defaultDocumentLanguage(settings), QStringLiteral("de")) << "a setting that names no language";
    preferences.setValue(QStringLiteral("AppleLanguages"), QStringList{"pl"});
    // With neither naming a supported language, the result is "sk".
    EXPECT_EQ(defaultDocumentLanguage(settings), QStringLiteral("sk")) << "nor does the interface language";
}

TEST(MethodChoice, PresetsAndCustomTexts)
{
    using K = MethodKind;
    // A stored text, the segment the picker shows for it, a segment chosen, and the text stored
    // after that choice.
    struct Row {
        K kind;
        const char *stored;
        const char *segment;
        const char *chosen;
        const char *after;
    };
    // Exact preset texts show their own segment; other texts, the empty one included, show the
    // custom segment. Choosing the custom segment clears a preset but keeps a custom text.
    // Matching is case-sensitive ("paypal") and ignores Unicode composition.
    const Row rows[] = {
        {K::delivery, "Poštou", "Poštou", "Vlastné", ""},
        {K::delivery, "", "Vlastné", "Vlastné", ""},
        {K::delivery, "Kuriér DPD", "Vlastné", "Vlastné", "Kuriér DPD"},
        {K::delivery, "Kuriér DPD", "Vlastné", "Elektronicky", "Elektronicky"},
        {K::delivery, "Osobne", "Osobne", "Poštou", "Poštou"},
        {K::payment, "PayPal", "PayPal", "Bankový prevod", "Bankový prevod"},
        {K::payment, "paypal", "Vlastné", "Vlastné", "paypal"},
        {K::payment, "Bank transfer", "Vlastné", "Hotovosť", "Hotovosť"},
        {K::payment, "Hotovost\u030C", "Hotovosť", "Vlastné", ""}, // decomposed accent: the same text
    };
    for (const Row &row : rows) {
        const QString stored = QString::fromUtf8(row.stored);
        EXPECT_EQ(MethodChoice::selection(row.kind, stored), QString::fromUtf8(row.segment)) << row.stored;
        EXPECT_EQ(MethodChoice::applySelection(row.kind, stored, QString::fromUtf8(row.chosen)),
                  QString::fromUtf8(row.after))
            << row.stored << " + " << row.chosen;
    }
    EXPECT_EQ(MethodChoice::choices(MethodKind::delivery),
              (QStringList{"Elektronicky", "Osobne", "Poštou", "Vlastné"}));
    EXPECT_EQ(MethodChoice::choices(MethodKind::payment),
              (QStringList{"Bankový prevod", "Hotovosť", "PayPal", "Vlastné"}));
}

TEST(PickerOptions, LanguagesTypesAndRepetitions)
{
    QStringList codes;
    for (const PickerOption &option : documentLanguageOptions())
        codes << option.value.toString();
    // The order in which the picker lists languages, with sk first.
    EXPECT_EQ(codes, (QStringList{"sk", "cs", "en", "en_US", "de", "fr", "es", "it", "ja", "pt-BR", "ru"}));
    EXPECT_EQ(documentLanguageOption(QStringLiteral("sk")).text, QStringLiteral("Slovenčina"));

    const QList<PickerOption> types = newDocumentTypeOptions();
    // Only three types can start a new document; the proforma is the second, with its enum value
    // as the option's value.
    ASSERT_EQ(types.size(), 3) << "a credit note is made from a stored document, not here";
    EXPECT_EQ(types.at(1), (PickerOption{QStringLiteral("Zálohová faktúra"), int(InvoiceType::proforma)}));
    const QList<PickerOption> repeats = recurrenceOptions();
    // Five repetition choices, from none to yearly.
    ASSERT_EQ(repeats.size(), 5);
    EXPECT_EQ(repeats.first().value.toInt(), int(RecurringFrequency::none));
    EXPECT_EQ(repeats.last().value.toInt(), int(RecurringFrequency::yearly));
}

TEST(FormTotals, NewDocumentShowsOneVatRow)
{
    struct Row {
        const char *name;
        QList<InvoiceLineItem> lines;
        bool vatPayer;
        QStringList shown;
    };
    // One VAT row labelled with the rate when all lines share it, "(mix)" otherwise. Mixed: 100 ×
    // 20 % + 100 × 10 % = 30. A line whose own rate equals the document's counts as one rate. No
    // lines give the mixed label at zero, and a header's 3 × 99 adds nothing. Outside VAT there is
    // no VAT row. 5.5 % of 100 shows 5.50, and three lines of 0.05 give a base of 0.15 and VAT of
    // 0.03.
    const Row rows[] = {
        {"one rate", {item(2, 50), item(1, 100)}, true, {"Základ €200.00", "DPH 20 % €40.00", "Celkom €240.00"}},
        {"mixed rates",
         {item(2, 50), item(1, 100, 10)},
         true,
         {"Základ €200.00", "DPH (mix) €30.00", "Celkom €230.00"}},
        {"own rate equal to the document's",
         {item(1, 10, 20), item(1, 10)},
         true,
         {"Základ €20.00", "DPH 20 % €4.00", "Celkom €24.00"}},
        {"no lines", {}, true, {"Základ €0.00", "DPH (mix) €0.00", "Celkom €0.00"}},
        {"heading adds nothing",
         {item(3, 99, std::nullopt, true), item(1, 10)},
         true,
         {"Základ €10.00", "DPH 20 % €2.00", "Celkom €12.00"}},
        {"seller outside VAT", {item(2, 50), item(1, 100, 10)}, false, {"Základ €200.00", "Celkom €200.00"}},
        {"a fractional rate keeps its decimals",
         {item(1, 100, 5.5)},
         true,
         {"Základ €100.00", "DPH 5.5 % €5.50", "Celkom €105.50"}},
        {"tax per rate, not per line",
         {item(1, 0.05), item(1, 0.05), item(1, 0.05)},
         true,
         {"Základ €0.15", "DPH 20 % €0.03", "Celkom €0.18"}},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(texts(newDocumentTotalsRows(row.lines, row.vatPayer, 20, QStringLiteral("€"))), row.shown)
            << row.name;
    }
}

TEST(FormTotals, EditFormShowsARowPerRateAscending)
{
    // Rate 5: 10 → 0.50; 5.5: 10 → 0.55; 10: 50 → 5.00; 20: 100 + 2 × 25 = 150 → 30.00. The base
    // is 220 and the total 256.05, with 5 and 5.5 kept as separate rows.
    const QList<InvoiceLineItem> lines{item(1, 100), item(1, 50, 10), item(2, 25, 20), item(1, 10, 5.0),
                                       item(1, 10, 5.5)};
    EXPECT_EQ(texts(editDocumentTotalsRows(lines, true, 20, QStringLiteral("€"))),
              (QStringList{"Základ €220.00", "DPH 5 % €0.50", "DPH 5.5 % €0.55", "DPH 10 % €5.00", "DPH 20 % €30.00",
                           "Celkom €256.05"}));
    EXPECT_EQ(texts(editDocumentTotalsRows(lines, false, 20, QStringLiteral("Kč"))),
              (QStringList{"Základ Kč220.00", "Celkom Kč220.00"}));
    // Negative lines keep the sign in front of the currency symbol: −90 base, −18 VAT, −108 total.
    EXPECT_EQ(texts(editDocumentTotalsRows({item(2, -45)}, true, 20, QStringLiteral("€"))),
              (QStringList{"Základ -€90.00", "DPH 20 % -€18.00", "Celkom -€108.00"}));
}

TEST(Deposit, LinesDeductTheNetBasePerRate)
{
    // A proforma built in memory only, as a VAT payer at 20 % in EUR, shown with €.
    Invoice::Fields fields;
    fields.typeRaw = QStringLiteral("proforma");
    fields.number = QStringLiteral("ZF2025001");
    fields.isVatPayer = true;
    fields.vatRate = 20;
    fields.currency = QStringLiteral("EUR");
    const InvoicePtr proforma = Invoice::create(fields);
    // Net base per rate: 20 % gets 2 × 50 = 100, and 10 % gets 100 + 0.04 = 100.04.
    ASSERT_EQ(proforma->setLineItems({item(2, 50), item(1, 100, 10), item(1, 0.04, 10)}), ListWrite::Written);

    // One negative line per rate, in ascending order of rate; with more than one rate each
    // description ends with its rate.
    const QList<InvoiceLineItem> lines = depositLines(*proforma);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).description, QStringLiteral("Odpočet zálohy (ZF2025001) – DPH 10 %"));
    EXPECT_EQ(lines.at(0).unitPrice, -100.04);
    EXPECT_EQ(lines.at(0).vatRate, 10);
    EXPECT_EQ(lines.at(1).description, QStringLiteral("Odpočet zálohy (ZF2025001) – DPH 20 %"));
    EXPECT_EQ(lines.at(1).unitPrice, -100);
    EXPECT_EQ(lines.at(1).vatRate, 20);
    for (const InvoiceLineItem &line : lines) {
        EXPECT_EQ(line.quantity, 1);
        EXPECT_EQ(line.unit, QStringLiteral("—"));
        EXPECT_FALSE(line.isHeader);
    }
    // The invoice for the same work comes to nothing.
    QList<InvoiceLineItem> invoice = proforma->lineItems() + lines;
    // The deduction lines exactly cancel the proforma's own lines, base and VAT alike.
    const DocumentTotals totals = computeDocumentTotals(invoice, true, 20);
    EXPECT_EQ(totals.grossCents, 0);
    EXPECT_EQ(totals.vatCents, 0);
    // The gross is 100.04 × 1.1 = 110.044, rounded to 110.04, plus 120 = 230.04. The currency
    // symbol is placed by the given position.
    EXPECT_EQ(proformaOptionText(*proforma, CurrencySymbolPosition::before), QStringLiteral("ZF2025001  (€230.04)"));
    EXPECT_EQ(proformaOptionText(*proforma, CurrencySymbolPosition::after), QStringLiteral("ZF2025001  (230.04 €)"));

    // One rate: the description alone. A seller outside VAT: the whole amount at 0 %.
    ASSERT_EQ(proforma->setLineItems({item(1, 100)}), ListWrite::Written);
    EXPECT_EQ(depositLines(*proforma).first().description, QStringLiteral("Odpočet zálohy (ZF2025001)"));
    proforma->setIsVatPayer(false);
    // Outside VAT, a single line deducts the whole amount at 0 %.
    ASSERT_EQ(depositLines(*proforma).size(), 1);
    EXPECT_EQ(depositLines(*proforma).first().unitPrice, -100);
    EXPECT_EQ(depositLines(*proforma).first().vatRate, 0);
    ASSERT_EQ(proforma->setLineItems({}), ListWrite::Written);
    // An empty proforma still gives one line, at zero.
    EXPECT_EQ(depositLines(*proforma).first().unitPrice, 0) << "a proforma without priced lines";
}

TEST(Deposit, OnlyPaidProformasOfTheBuyerAndCurrencyNotDeductedYet)
{
    // Builds an unsaved document with one 1200 line. When it deducts, a copy of that line with a
    // new id, −600 and a description naming the related number is appended.
    const auto document = [](const char *type, const char *number, bool paid, const char *client, const char *currency,
                             const char *related = "", bool deducting = false) {
        Invoice::Fields fields;
        fields.typeRaw = QString::fromLatin1(type);
        fields.number = QString::fromLatin1(number);
        fields.isPaid = paid;
        fields.clientIdString = QString::fromLatin1(client);
        fields.currency = QString::fromLatin1(currency);
        fields.relatedInvoiceNumber = QString::fromLatin1(related);
        InvoicePtr made = Invoice::create(fields);
        made->setIsPaid(paid);
        InvoiceLineItem work;
        work.id = QUuid::createUuid();
        work.description = QStringLiteral("Strih");
        work.quantity = 1;
        work.unitPrice = 1200;
        QList<InvoiceLineItem> lines{work};
        if (deducting) {
            InvoiceLineItem deduction = work;
            deduction.id = QUuid::createUuid();
            deduction.description = QStringLiteral("Odpočet zálohy (%1)").arg(QString::fromLatin1(related));
            deduction.unitPrice = -600;
            lines.append(deduction);
        }
        EXPECT_EQ(made->setLineItems(lines), ListWrite::Written);
        return made;
    };
    // The comments give why each proforma is offered or not. Only a document carrying a deduction
    // line that names the proforma counts as deducting it. Being named by a credit note or by a
    // plain tax document does not.
    const QList<InvoicePtr> all{
        document("proforma", "ZF1", true, "A", "EUR"),       // offered
        document("proforma", "ZF2", false, "A", "EUR"),      // unpaid
        document("invoice", "F1", true, "A", "EUR"),         // not a proforma
        document("proforma", "ZF3", true, "B", "EUR"),       // another client
        document("proforma", "ZF4", true, "A", "CZK"),       // another currency
        document("proforma", "ZF5", true, "A", "EUR"),             // deducted by F2
        document("invoice", "F2", false, "A", "EUR", "ZF5", true), //
        document("proforma", "ZF6", true, "A", "EUR"),             // a credit note naming it deducts nothing
        document("creditNote", "DB1", false, "A", "EUR", "ZF6"),
        document("proforma", "ZF7", true, "", "EUR"),              // typed buyer
        document("proforma", "ZF8", true, "A", "EUR"),             // its tax document deducts nothing
        document("invoice", "F3", true, "A", "EUR", "ZF8"),
        document("proforma", "ZF9", true, "A", "EUR"),             // confirmed by F4, deducted by F5
        document("invoice", "F4", true, "A", "EUR", "ZF9"),
        document("invoice", "F5", false, "A", "EUR", "ZF9", true),
    };
    QStringList offered;
    for (const InvoicePtr &proforma : deductibleProformas(all, QStringLiteral("A"), QStringLiteral("EUR")))
        offered << proforma->number();
    EXPECT_EQ(offered, (QStringList{"ZF1", "ZF6", "ZF8"}));
    // With an empty client id, only proformas with no client link are offered.
    ASSERT_EQ(deductibleProformas(all, QString(), QStringLiteral("EUR")).size(), 1);
    EXPECT_EQ(deductibleProformas(all, QString(), QStringLiteral("EUR")).first()->number(), QStringLiteral("ZF7"));
}

TEST(DueDays, NearestUsualTermOfAStoredDocument)
{
    const QDateTime issued(QDate(2025, 3, 1), QTime(12, 0));
    // Days from issue to due, and the term expected. Ties go to the shorter term: 12 gives 10.
    // Zero and negative days give 7, and 200 days gives 90. 17 is nearer 14, 18 nearer 21, 52
    // nearer 45 and 53 nearer 60.
    const std::pair<int, int> rows[] = {{20, 21}, {11, 10}, {12, 10}, {0, 7},   {-5, 7}, {200, 90},
                                        {14, 14}, {17, 14}, {18, 21}, {52, 45}, {53, 60}};
    for (const auto &[days, term] : rows)
        EXPECT_EQ(nearestDueDays(issued, issued.addDays(days)), term) << days;
    // A missing due date gives 14 days.
    EXPECT_EQ(nearestDueDays(issued, QDateTime()), 14);
}
