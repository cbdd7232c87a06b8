// The Klienti tab in German (long words), Japanese (CJK line heights) and Slovak: the list with a
// client's detail, then the client form over it. Pictures in <build>/test-artifacts/languages/, and
// no text that does not fit where it is shown.
#include "clients/ClientDetailView.h"
#include "clients/ClientFormView.h"
#include "clients/ClientsView.h"

#include "../projects/ProjectsFixture.h"
#include "shell/MainWindow.h"
#include "support/InterfaceLanguage.h"
#include "support/TestSupport.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

using namespace tolm;
using namespace tolm::test;

namespace {

// Parameterised by a language code, one run for each value listed at the end of the file. The
// helpers fill the fixture's store before any screen is built.
class ClientsLanguagesLook : public ProjectsFixture, public testing::WithParamInterface<const char *> {
protected:
    // Inserts the client without saving, because the test saves once after every client exists. If
    // the group names do not come back as ListWrite::Written, the expectation fails but the client
    // is still inserted.
    ClientPtr addClient(const QString &name, const std::optional<QString> &company, const QStringList &groups)
    {
        auto client = Client::create(name, clock);
        client->setCompanyName(company);
        EXPECT_EQ(client->setAssignedGroupNames(groups), ListWrite::Written);
        context->insert(client);
        return client;
    }
    // Adds one session of the given hours, turned into seconds, so the project has both time and
    // an amount at its rate. When paid is false, that amount counts as unpaid.
    ProjectPtr addRated(const QString &name, const QString &group, double hours, double rate, bool paid = false)
    {
        const ProjectPtr project = addProject(name, group);
        project->setHourlyRate(rate);
        project->setIsPaid(paid);
        addSession(project, at(5), hours * 3600);
        return project;
    }
    // Joins the screen and the language code. For example, "client-form" and "ja" give
    // "client-form-ja", so each language keeps its own picture.
    QString pictureName(const char *screen) const
    {
        return QLatin1String(screen) + u'-' + QLatin1String(GetParam());
    }
};

} // namespace

TEST_P(ClientsLanguagesLook, TheListAClientsDetailAndTheClientForm)
{
    // The language stays active only while this object lives, which here is the whole test.
    ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    addRated(QStringLiteral("Reklamný spot"), QStringLiteral("Kaviareň Pod Hradom"), 12.5, 45);
    addRated(QStringLiteral("Menu fotky"), QStringLiteral("Kaviareň Pod Hradom"), 3, 40, true);
    addRated(QStringLiteral("Svadobný film"), QStringLiteral("Svadba Nováková"), 20, 40);
    const ClientPtr cafe = addClient(QStringLiteral("Mária Kováčová"), QStringLiteral("Kaviareň Pod Hradom s.r.o."),
                                     {QStringLiteral("Kaviareň Pod Hradom"), QStringLiteral("Letná kampaň")});
    cafe->setEmail(QStringLiteral("maria@podhradom.sk"));
    cafe->setPhone(QStringLiteral("+421 900 123 456"));
    cafe->setAddress(QStringLiteral("Hradná 12, Bratislava, 811 01"));
    cafe->setIco(QStringLiteral("45678901"));
    cafe->setDic(QStringLiteral("2023456789"));
    cafe->setIcDph(QStringLiteral("SK2023456789"));
    cafe->setIban(QStringLiteral("SK3112000000198742637541"));
    cafe->setNotes(QStringLiteral("Faktúry e-mailom do 5. dňa v mesiaci"));
    addClient(QStringLiteral("Peter Novák"), std::nullopt, {QStringLiteral("Svadba Nováková")});
    addClient(QStringLiteral("Ozvena"), QStringLiteral("Štúdio Ozvena"), {});
    ASSERT_TRUE(context->save());

    // The Clients tab is built on the fixture's store and settings, so the window shows the
    // clients added above.
    MainWindow::setScreenFactory(MainTab::Clients, [this](QWidget *parent) -> QWidget * {
        return new ClientsView(*context, settings, parent);
    });
    {
        // The inner block destroys the window before the factory is cleared below.
        MainWindow window(settings);
        auto *screen = qobject_cast<ClientsView *>(showTabAtMinimumSize(window, MainTab::Clients));
        ASSERT_TRUE(screen);
        screen->selectClient(cafe);
        ASSERT_TRUE(screen->detail());
        // An empty list is the pass; any entry names a text that does not fit.
        EXPECT_EQ(keepLanguagePicture(&window, pictureName("clients")), QStringList());

        // Edit opens the form over the detail, and the second picture is taken of the form alone.
        screen->detail()->editButton()->click();
        ClientFormView *form = screen->clientForm();
        ASSERT_TRUE(form);
        EXPECT_EQ(keepLanguagePicture(form, pictureName("client-form")), QStringList());
    }
    // Cleared so that later tests get the tab's own screen again.
    MainWindow::setScreenFactory(MainTab::Clients, nullptr);
}

// The fourth argument names each instance by its language code, so test names end in de, ja or sk.
INSTANTIATE_TEST_SUITE_P(Languages, ClientsLanguagesLook, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
