// The new-document and edit forms in German (long words) and Japanese (CJK line heights): pictures
// in <build>/test-artifacts/languages/ (as opened and as tall as their content), and no text that
// does not fit where it is shown.
#include "invoicing/forms/EditInvoiceView.h"
#include "invoicing/forms/NewInvoiceView.h"
#include "model/ScopedSharedAppSettings.h"
#include "support/FormsFixture.h"
#include "support/InterfaceLanguage.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QScrollArea>

using namespace tolm;
using namespace tolm::test;

namespace {

// Each instance of the fixture runs with one interface language code as its parameter, so the same
// test body checks both forms in every listed language.
class DocumentFormLanguages : public FormsFixture, public testing::WithParamInterface<const char *> {
protected:
    // Pictures of the form as it opens and as tall as its content; what does not fit, in either.
    QStringList keepPictures(QWidget *form, QScrollArea *scroll, const QString &name)
    {
        // The language code ends the file name: with the name "new-invoice" and the parameter
        // "de", the pictures become "new-invoice-de.png" and "new-invoice-de-whole.png".
        const QString path = artifactsDir(QStringLiteral("languages")) + u'/' + name + u'-' +
                             QLatin1String(GetParam());
        // Lets pending layout and paint events run, so the first picture shows the form as it is
        // laid out on opening.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(path + QStringLiteral(".png")));
        // The part of the content's preferred height that the viewport cannot show. For example,
        // content 1400 px tall in a 900 px viewport gives 500. When everything fits, the value is
        // negative and is clamped to zero on the next line.
        const int hidden = scroll->widget()->sizeHint().height() - scroll->viewport()->height();
        // Grows the form by the hidden height plus 4 px and keeps its width, so the second picture
        // holds every section.
        form->resize(form->width(), form->height() + qMax(0, hidden) + 4);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(path + QStringLiteral("-whole.png")));
        // The clipped texts are collected from the form at its grown size, after both pictures are
        // saved.
        return clippedTexts(form);
    }

    // A member, so the shared settings live as long as the fixture; it is built from the fixture's
    // clock.
    ScopedSharedAppSettings m_shared{clock};
};

} // namespace

TEST_P(DocumentFormLanguages, TheNewAndTheEditForm)
{
    // The language is switched only for the scope of this test.
    ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    // Stops the test instead of letting it check the untranslated texts when the build has no
    // tables for the language.
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    // The client, its two projects under the same label and the proforma give the new-invoice form
    // projects and a deposit to lay out, besides the buyer.
    const ClientPtr client = addClient(QStringLiteral("Eva Malá"), QStringLiteral("Reklama Jar s.r.o."), {"Jar 2025"});
    client->setAddress(QStringLiteral("Dlhá 5, Nitra, 949 01"));
    client->setIco(QStringLiteral("45678901"));
    ASSERT_TRUE(context->save());
    addProject(QStringLiteral("Reklamný spot"), QStringLiteral("Jar 2025"), 45, {7200, 4200});
    addProject(QStringLiteral("Logo kaviarne"), QStringLiteral("Jar 2025"), 40, {5400});
    addDocument(InvoiceType::proforma, QStringLiteral("ZF2025001"), {line(QStringLiteral("Záloha"), 1, 100)}, client,
                true);

    {
        // The new-invoice form lives in its own block, so it is destroyed before the invoice is
        // stored and the edit form is opened.
        NewInvoiceView form(*context, settings, {client->id(), InvoiceType::invoice}, nullptr, clock);
        form.show();
        // An empty list means no text was clipped in the grown form.
        EXPECT_EQ(keepPictures(&form, form.scrollArea(), QStringLiteral("new-invoice")), QStringList());
    }
    const InvoicePtr stored = addDocument(
        InvoiceType::invoice, QStringLiteral("F2025007"),
        {heading(QStringLiteral("Grafické práce")), line(QStringLiteral("Logo"), 1, 400),
         line(QStringLiteral("Licencia hudby"), 2.5, 20, 10)},
        client);
    EditInvoiceView form(*context, settings, stored);
    form.show();
    EXPECT_EQ(keepPictures(&form, form.scrollArea(), QStringLiteral("edit-invoice")), QStringList());
}

// The name generator turns each parameter into the test's suffix, so each language shows up as a
// separate test named by its code, for example ".../de".
INSTANTIATE_TEST_SUITE_P(Languages, DocumentFormLanguages, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
