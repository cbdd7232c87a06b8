/*
 * Builds a client's detail page in the constructor, from the client and the project list passed
 * in. The page has a header with name and contact lines, four summary cards, one card per job
 * assigned to the client with that job's projects, a billing block when any billing field is set,
 * and an invoice button. The edit, assign and invoice buttons do not act themselves; they emit
 * signals that carry the client. The one write happens in confirmRemoveGroup: after the user
 * confirms, it stores the client's job list without that job and saves. The summary card values
 * are kept by title so that cardValue can read them back.
 */
#include "clients/ClientDetailView.h"

#include "invoicing/forms/NewInvoiceView.h"
#include "model/AddressFields.h"
#include "model/AppSettings.h"
#include "model/Formatting.h"
#include "model/ModelContext.h"
#include "ui/AppSourceBadge.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/ColorDotWidget.h"
#include "ui/LabelWidget.h"
#include "shell/MainTabs.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"
#include "ui/MessageDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tolm {

namespace {

// The pixmap uses the parent's device pixel ratio, so a symbol of size logical pixels stays sharp
// on high-density screens.
QLabel *makeSymbol(const char *name, const QColor &tint, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setPixmap(symbolPixmap(projectSymbolResource(QLatin1String(name)), tint, size, parent->devicePixelRatioF()));
    return label;
}

QFrame *makeDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(style::css(style::separator())));
    return line;
}

// A rounded card on the light fill the other screens use for cards.
class RoundedCard : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // Paints a 10px-radius fill over the whole frame. Child layouts are drawn on top of it.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style::cardBackground());
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

} // namespace

ClientDetailView::ClientDetailView(ModelContext &context, AppSettings &settings, ClientPtr client,
                                   QList<ProjectPtr> allProjects, QWidget *parent)
    : QWidget(parent), m_context(context), m_settings(settings), m_client(std::move(client)),
      m_projects(std::move(allProjects))
{
    initShellResources();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);

    column->addWidget(makeHeader());
    // The summary cards count only the projects that belong to this client, not the whole list
    // passed in.
    const QList<ProjectPtr> own = clientProjects(*m_client, m_projects);
    column->addWidget(makeCards(clientFigures(own)));
    column->addWidget(makeDivider(this));

    auto *jobsHeading = new QHBoxLayout;
    jobsHeading->addWidget(makeLabel(tr("Zákazky"), style::font(style::Text::Headline, QFont::DemiBold),
                                     palette().color(QPalette::WindowText), this));
    jobsHeading->addStretch(1);
    m_assign = new QPushButton(symbolIcon(projectSymbolResource(QStringLiteral("folder-badge-plus")), style::secondaryText()),
                               tr("Priradiť zákazku"), this);
    m_assign->setStyleSheet(style::borderedButtonCss());
    m_assign->setCursor(Qt::PointingHandCursor);
    // The view does not open the assign sheet itself; whoever receives the signal does.
    connect(m_assign, &QPushButton::clicked, this, [this] { emit assignGroupsRequested(m_client); });
    jobsHeading->addWidget(m_assign);
    column->addLayout(jobsHeading);

    const QList<ClientGroupSection> sections = clientGroupSections(*m_client, m_projects);
    // With no assigned jobs, a hint pointing at the assign button takes the place of the job
    // cards.
    if (sections.isEmpty()) {
        auto *none = makeLabel(tr("Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie."),
                               style::font(style::Text::Subheadline), style::secondaryText(), this);
        none->setObjectName(QStringLiteral("noJobs"));
        none->setWordWrap(true);
        none->setContentsMargins(0, 8, 0, 8);
        column->addWidget(none);
    } else {
        auto *cards = new QVBoxLayout;
        cards->setSpacing(12);
        for (const auto &section : sections)
            cards->addWidget(makeGroupCard(section));
        column->addLayout(cards);
    }
    column->addWidget(makeDivider(this));

    // makeBilling returns null when no billing field is set, and then neither the block nor its
    // divider is added.
    if (QWidget *billing = makeBilling()) {
        column->addWidget(billing);
        column->addWidget(makeDivider(this));
    }

    m_issue = new QPushButton(symbolIcon(projectSymbolResource(QStringLiteral("doc-text-fill")), Qt::white), tr("Vystaviť faktúru"), this);
    m_issue->setStyleSheet(style::prominentButtonCss(true));
    m_issue->setMinimumWidth(200);
    m_issue->setCursor(Qt::PointingHandCursor);
    connect(m_issue, &QPushButton::clicked, this, [this] { emit issueInvoiceRequested(m_client); });
    auto *issueRow = new QHBoxLayout;
    issueRow->setContentsMargins(0, 8, 0, 0);
    issueRow->addStretch(1);
    issueRow->addWidget(m_issue);
    issueRow->addStretch(1);
    column->addLayout(issueRow);
    // The final stretch keeps all content at the top when the view is taller than its content.
    column->addStretch(1);
}

QWidget *ClientDetailView::makeHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(4);
    row->addLayout(lines, 1);
    m_edit = new QPushButton(symbolIcon(projectSymbolResource(QStringLiteral("pencil")), style::secondaryText()),
                             tr("Upraviť"), header);
    m_edit->setStyleSheet(style::borderedButtonCss());
    m_edit->setCursor(Qt::PointingHandCursor);
    connect(m_edit, &QPushButton::clicked, this, [this] { emit editRequested(m_client); });
    row->addWidget(m_edit, 0, Qt::AlignTop);
    m_title = makeLabel(clientDisplayName(*m_client), style::font(style::Text::Title, QFont::Bold),
                        palette().color(QPalette::WindowText), header);
    m_title->setWordWrap(true);
    lines->addWidget(m_title);
    // When the client has a company name, the person's name is added as a second line under the
    // display-name title.
    if (m_client->companyName())
        lines->addWidget(makeLabel(m_client->name(), style::font(style::Text::Title3), style::secondaryText(), header));
    // Only values that are present get a line, each prefixed with its symbol.
    const auto addLine = [&](const std::optional<QString> &text, const QString &prefix) {
        if (text)
            lines->addWidget(makeLabel(prefix + *text, style::font(style::Text::Subheadline), style::secondaryText(),
                                       header));
    };
    addLine(m_client->email(), QStringLiteral("✉ "));
    addLine(m_client->phone(), QStringLiteral("☎ "));
    return header;
}

QString ClientDetailView::money(double amount) const
{
    // The currency symbol and its position are read from settings each time an amount is
    // formatted.
    return formatMoneyAmount(m_settings.currencySymbol(), amount, m_settings.currencySymbolPosition());
}

QWidget *ClientDetailView::makeCards(const ClientFigures &figures)
{
    auto *row = new QWidget(this);
    auto *cards = new QHBoxLayout(row);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(12);
    // Each card's value label is stored under its translated title, so cardValue must be given
    // that same translated text.
    const auto add = [&](const QString &title, const QString &value, const char *icon, const QColor &colour) {
        auto *card = new RoundedCard(row);
        auto *stack = new QVBoxLayout(card);
        stack->setContentsMargins(12, 12, 12, 12);
        stack->setSpacing(6);
        auto *top = new QHBoxLayout;
        top->setSpacing(4);
        top->addWidget(makeSymbol(icon, colour, 12, card));
        top->addWidget(makeLabel(title, style::font(style::Text::Caption), style::secondaryText(), card));
        top->addStretch(1);
        stack->addLayout(top);
        QLabel *valueLabel = makeLabel(value, style::font(style::Text::Title3, QFont::Bold),
                                       palette().color(QPalette::WindowText), card);
        stack->addWidget(valueLabel);
        m_cardValues.insert(title, valueLabel);
        cards->addWidget(card, 1);
    };
    // Zero and negative amounts show as "-". The time card always shows a duration.
    const auto amountText = [&](double amount) { return amount > 0 ? money(amount) : QStringLiteral("-"); };
    add(tr("Celkový čas"), durationShortText(figures.totalDuration), "clock-arrow-circlepath", style::blue());
    add(tr("Celkový honorár"), amountText(figures.totalFee), "banknote-fill", style::green());
    add(tr("Uhradené"), amountText(figures.paidAmount), "checkmark-circle-fill", style::green());
    // The unpaid card is tinted orange only when something is actually unpaid.
    add(tr("Neuhradené"), amountText(figures.unpaidAmount), "minus-circle-fill",
        figures.unpaidAmount > 0 ? style::orange() : style::secondaryText());
    return row;
}

QString ClientDetailView::cardValue(const QString &title) const
{
    const QLabel *label = m_cardValues.value(title);
    // An unknown title gives an empty string.
    return label ? label->text() : QString();
}

QWidget *ClientDetailView::makeGroupCard(const ClientGroupSection &section)
{
    auto *card = new RoundedCard(this);
    card->setObjectName(QStringLiteral("jobCard"));
    // The object name and the "groupName" property identify which job a card shows.
    card->setProperty("groupName", section.groupName);
    auto *stack = new QVBoxLayout(card);
    stack->setContentsMargins(12, 12, 12, 12);
    stack->setSpacing(8);

    // The header totals cover only the projects in this job.
    const ClientFigures figures = clientFigures(section.projects);
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(makeSymbol("folder-fill", style::secondaryText(), 12, card));
    header->addWidget(makeLabel(section.groupName, style::font(style::Text::Subheadline, QFont::Bold),
                                palette().color(QPalette::WindowText), card));
    header->addStretch(1);
    header->addWidget(makeLabel(durationShortText(figures.totalDuration),
                                style::monospacedDigits(style::Text::Caption), style::secondaryText(), card));
    // The fee label is left out when the job has earned nothing.
    if (figures.totalFee > 0)
        header->addWidget(makeLabel(money(figures.totalFee), style::font(style::Text::Caption2),
                                    style::secondaryText(), card));
    auto *remove = new QPushButton(card);
    remove->setObjectName(QStringLiteral("removeJob"));
    remove->setFlat(true);
    remove->setIcon(symbolIcon(projectSymbolResource(QStringLiteral("xmark-circle")), style::secondaryText()));
    remove->setToolTip(tr("Odstrániť zákazku od klienta"));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // The name is copied into the lambda so the handler does not refer to the section, which
    // belongs to a list local to the constructor.
    const QString name = section.groupName;
    connect(remove, &QPushButton::clicked, this, [this, name] { confirmRemoveGroup(name); });
    header->addWidget(remove);
    stack->addLayout(header);

    // A job with no projects still gets a card, with a hint line under its header.
    if (section.projects.isEmpty()) {
        auto *none = makeLabel(tr("Žiadne projekty v tejto zákazke"), style::font(style::Text::Caption),
                               style::tertiaryText(), card);
        none->setContentsMargins(16, 0, 0, 0);
        stack->addWidget(none);
    }
    for (const auto &project : section.projects) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        row->setContentsMargins(16, 0, 0, 0);
        row->addWidget(new ColorDotWidget(QColor(project->color()), 6, card));
        row->addWidget(makeLabel(project->name(), style::font(style::Text::Caption),
                                 palette().color(QPalette::WindowText), card));
        auto *badge = new AppSourceBadge(project->appSource(), card);
        row->addWidget(badge);
        row->addStretch(1);
        if (project->isPaid()) {
            auto *paid = makeLabel(QStringLiteral("✓ ") + tr("uhradené"), style::font(style::Text::Caption2, QFont::DemiBold),
                                   Qt::white, card);
            paid->setStyleSheet(QStringLiteral("background: %1; border-radius: 7px; padding: 1px 5px;")
                                    .arg(style::css(style::green())));
            row->addWidget(paid);
        }
        row->addWidget(makeLabel(durationShortText(project->totalDuration()),
                                 style::monospacedDigits(style::Text::Caption2), style::secondaryText(), card));
        // Earnings are optional and are shown only when the project has them.
        if (const auto earnings = project->earnings())
            row->addWidget(makeLabel(money(*earnings), style::font(style::Text::Caption2), style::secondaryText(), card));
        stack->addLayout(row);
    }
    return card;
}

QWidget *ClientDetailView::makeBilling()
{
    // The fields appear in this fixed order; a field whose value is absent is skipped.
    const QList<std::pair<QString, std::optional<QString>>> fields = {
        {tr("Adresa"), addressText(m_client->address())}, {tr("Štát"), clientCountryText(*m_client)},
        {tr("IČO"), m_client->ico()},         {tr("DIČ"), m_client->dic()},
        {tr("IČ DPH"), m_client->icDph()},   {tr("IBAN"), m_client->iban()},
    };
    if (std::none_of(fields.begin(), fields.end(), [](const auto &field) { return field.second.has_value(); }))
        return nullptr;
    auto *block = new QWidget(this);
    block->setObjectName(QStringLiteral("billing"));
    auto *grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(makeLabel(tr("Fakturačné údaje"), style::font(style::Text::Headline, QFont::DemiBold),
                              palette().color(QPalette::WindowText), block),
                    0, 0, 1, 2);
    // Row 0 holds the heading, which spans both columns; rows count only the fields that are
    // shown.
    int row = 1;
    for (const auto &[label, value] : fields) {
        if (!value)
            continue;
        auto *name = makeLabel(label, style::font(style::Text::Caption), style::secondaryText(), block);
        // The captions line up in a column at least as wide as the short ones, wider for a long one.
        name->setMinimumWidth(64);
        grid->addWidget(name, row, 0, Qt::AlignTop);
        auto *text = makeLabel(*value, style::font(style::Text::Caption), palette().color(QPalette::WindowText), block);
        text->setWordWrap(true);
        // The values can be selected with the mouse, so numbers such as the IBAN can be copied.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(text, row, 1, Qt::AlignTop);
        ++row;
    }
    // The value column takes the remaining width and wraps; the caption column stays at its
    // minimum.
    grid->setColumnStretch(1, 1);
    return block;
}

void ClientDetailView::confirmRemoveGroup(const QString &groupName)
{
    auto *box = new MessageDialog(QMessageBox::Question, tr("Odstrániť zákazku od klienta?"),
                                tr("Projekty zostanú nedotknuté, len sa odpoja od tohto klienta."), QMessageBox::NoButton,
                                window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *remove = box->addDestructiveButton(tr("Odstrániť"));
    box->addCancelButton(tr("Zrušiť"));
    const ClientPtr client = m_client;
    ModelContext *context = &m_context;
    // The handler captures the client pointer and the context address instead of this, and uses
    // the box as its context object, so the connection lives exactly as long as the dialog.
    connect(remove, &QPushButton::clicked, box, [client, context, groupName] {
        // A job is only listed when the stored list reads, so the write is never refused here.
        if (client->setAssignedGroupNames(withoutGroup(client->assignedGroupNames(), groupName)) == ListWrite::Written)
            context->save();
    });
    m_message = box;
    box->open();
}

} // namespace tolm
