/*
 * Builds and keeps current the detail pane for one selected project: stat cards, the group, budget
 * and rate cards, the first-detected name, the source document row, the notes and URL-pattern
 * sections and a list of session rows. setProject stores the project, hands it to the budget and
 * rate cards and calls refresh. refresh rereads every figure from the project and the store and
 * rebuilds the session rows. The notes and URL sections each switch between an editor, a read-only
 * view and an empty prompt, chosen by an "editing" property on their stacked widget that the open,
 * save and cancel handlers flip before calling refresh. Store changes are merged into one deferred
 * refresh, while currency settings redraw only the money.
 */
#include "sessions/ProjectDetailView.h"

#include "model/ShownText.h"
#include "model/AppSettings.h"
#include "model/BlankTrimming.h"
#include "model/FCPProject.h"
#include "model/Formatting.h"
#include "model/KeyText.h"
#include "model/ModelContext.h"
#include "model/StoreQuery.h"
#include "model/WorkSession.h"
#include "platform/FileReveal.h"
#include "ui/ProjectSymbolWidget.h"
#include "sessions/BudgetRingCard.h"
#include "sessions/GroupTimeCard.h"
#include "sessions/ManualTimeEntrySheet.h"
#include "sessions/ProjectFigures.h"
#include "sessions/RateCard.h"
#include "sessions/SessionDetailRow.h"
#include "sessions/SessionEditSheet.h"
#include "sessions/StatCard.h"
#include "ui/ShellStyle.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tolm {

namespace {
// Accent of the URL section: its heading strip and the tinted background and border around the
// shown pattern.
const QColor kWebGreen = QColor::fromRgbF(0.05f, 0.55f, 0.35f);

// An invalid colour such as QColor() adds no style sheet, so the label keeps the palette's text
// colour; plain text makes any markup in project data show literally.
QLabel *label(const QString &text, style::Text font, const QColor &colour, QWidget *parent,
              QFont::Weight weight = QFont::Normal)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(style::font(font, weight));
    if (colour.isValid())
        l->setStyleSheet(QStringLiteral("color: %1").arg(style::css(colour)));
    return l;
}

// A flat, borderless-looking text button with a pointing-hand cursor, styled by plainButtonCss at
// size 12.
QPushButton *plainButton(const QString &text, const QColor &colour, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(style::plainButtonCss(colour, false, 12));
    return b;
}

// A 3-pixel-wide accent strip placed before section headings; refresh later recolours the notes
// strip, which it finds by object name.
QFrame *bar(const QColor &colour, int height, QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setFixedSize(3, height);
    f->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(style::css(colour)));
    return f;
}

QPushButton *smallProminent(const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setStyleSheet(style::prominentButtonCss());
    return b;
}
} // namespace

// Builds the whole widget tree once; refresh only fills it in and shows or hides parts.
// services.context and services.settings are dereferenced and held as references, so both must be
// non-null and must outlive the view.
ProjectDetailView::ProjectDetailView(const ProjectDetailServices &services, EndRunningSession endRunning,
                                     FileReveal *reveal, QWidget *parent)
    : ProjectDetailWidget(parent), m_context(*services.context), m_settings(*services.settings),
      m_endRunning(std::move(endRunning)), m_reveal(reveal)
{
    // Runs before the first projectSymbolPixmap or projectSymbolIcon call below.
    initProjectResources();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    // A resizable scroll widget is stretched to the viewport width, so the column wraps to the
    // pane instead of growing sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    // Title: the project's name and its tracked time.
    m_title = label(QString(), style::Text::Title2, QColor(), content, QFont::Bold);
    m_title->setObjectName(QStringLiteral("detailTitle"));
    // Rich text because refresh appends a smaller grey span with the duration; refresh
    // HTML-escapes the name part.
    m_title->setTextFormat(Qt::RichText);
    column->addWidget(m_title);

    auto *stats = new QHBoxLayout;
    stats->setSpacing(12);
    m_time = new StatCard(keyText(QT_TRANSLATE_NOOP("keys", "stat_total_time")),
                          QStringLiteral("clock.arrow.circlepath"), content);
    m_fee = new StatCard(keyText(QT_TRANSLATE_NOOP("keys", "stat_project_fee")), QStringLiteral("banknote"), content);
    m_groupFee =
        new StatCard(keyText(QT_TRANSLATE_NOOP("keys", "stat_order_fee")), QStringLiteral("banknote.fill"), content);
    for (StatCard *card : {m_time, m_fee, m_groupFee})
        stats->addWidget(card);
    column->addLayout(stats);

    auto *cards = new QHBoxLayout;
    cards->setSpacing(12);
    m_group = new GroupTimeCard(m_settings.preferences(), content);
    m_budget = new BudgetRingCard(m_context, content);
    m_rate = new RateCard(m_context, m_settings, content);
    cards->addWidget(m_group);
    cards->addWidget(m_budget);
    cards->addWidget(m_rate);
    column->addLayout(cards);

    // The name under which the project was first detected.
    m_firstName = new QWidget(content);
    m_firstName->setObjectName(QStringLiteral("firstNameRow"));
    // Without WA_StyledBackground a plain QWidget does not paint the #firstNameRow background from
    // its style sheet.
    m_firstName->setAttribute(Qt::WA_StyledBackground);
    m_firstName->setStyleSheet(QStringLiteral("#firstNameRow { background: %1; border-radius: 6px; }")
                                   .arg(style::css(faded(style::gray(), 0.08))));
    auto *firstRow = new QHBoxLayout(m_firstName);
    firstRow->setContentsMargins(10, 6, 10, 6);
    m_firstNameText = label(QString(), style::Text::Caption, style::secondaryText(), m_firstName);
    firstRow->addWidget(m_firstNameText, 1);
    column->addWidget(m_firstName);

    // The document the project was detected from.
    m_source = new QWidget(content);
    m_source->setObjectName(QStringLiteral("sourceRow"));
    m_source->setAttribute(Qt::WA_StyledBackground);
    m_source->setStyleSheet(QStringLiteral("#sourceRow { background: %1; border-radius: 6px; }")
                                .arg(style::css(faded(style::blue(), 0.06))));
    auto *sourceRow = new QHBoxLayout(m_source);
    sourceRow->setContentsMargins(10, 6, 10, 6);
    sourceRow->setSpacing(8);
    auto *docIcon = new QLabel(m_source);
    // The pixmap is rendered at the device pixel ratio the widget has at construction.
    docIcon->setPixmap(projectSymbolPixmap(QStringLiteral("doc.text.fill"), style::blue(), 12, devicePixelRatioF()));
    sourceRow->addWidget(docIcon);
    m_sourceButton = plainButton(QString(), style::blue(), m_source);
    m_sourceButton->setObjectName(QStringLiteral("sourceFile"));
    m_sourceButton->setFont(style::font(style::Text::Caption, QFont::Bold));
    sourceRow->addWidget(m_sourceButton);
    sourceRow->addStretch();
    auto *folder = new QPushButton(m_source);
    folder->setFlat(true);
    folder->setIcon(projectSymbolIcon(QStringLiteral("folder"), style::blue()));
    // The tooltip names the file manager only when a FileReveal is given; without one, both
    // buttons lead to revealSourceFile, which then does nothing.
    folder->setToolTip(m_reveal ? m_reveal->fileManagerName() : tr("Zobraziť v správcovi súborov"));
    sourceRow->addWidget(folder);
    connect(m_sourceButton, &QPushButton::clicked, this, &ProjectDetailView::revealSourceFile);
    connect(folder, &QPushButton::clicked, this, &ProjectDetailView::revealSourceFile);
    column->addWidget(m_source);

    // Notes.
    auto *notesHeader = new QHBoxLayout;
    notesHeader->setSpacing(8);
    auto *notesBar = bar(style::gray(), 18, content);
    // refresh looks the strip up by this name to give it the project's colour.
    notesBar->setObjectName(QStringLiteral("notesBar"));
    notesHeader->addWidget(notesBar);
    notesHeader->addWidget(label(tr("Poznámky k projektu"), style::Text::Headline, QColor(), content, QFont::Bold));
    notesHeader->addStretch();
    m_notesHeaderButton = new QPushButton(content);
    m_notesHeaderButton->setObjectName(QStringLiteral("notesHeaderButton"));
    m_notesHeaderButton->setFlat(true);
    notesHeader->addWidget(m_notesHeaderButton);
    column->addLayout(notesHeader);
    // Page order is relied on by refresh: 0 is the editor, 1 the read-only text, 2 the empty
    // prompt.
    m_notesBody = new QStackedWidget(content);
    auto *editor = new QWidget(m_notesBody);
    auto *editorColumn = new QVBoxLayout(editor);
    editorColumn->setContentsMargins(0, 0, 0, 0);
    m_notesEdit = new QPlainTextEdit(editor);
    m_notesEdit->setObjectName(QStringLiteral("notesEdit"));
    m_notesEdit->setFont(style::font(style::Text::Subheadline));
    m_notesEdit->setMinimumHeight(80);
    m_notesEdit->setMaximumHeight(240);
    editorColumn->addWidget(m_notesEdit);
    auto *editorButtons = new QHBoxLayout;
    editorButtons->addStretch();
    auto *notesCancel = plainButton(tr("Zrušiť"), style::secondaryText(), editor);
    auto *notesSave = smallProminent(tr("Uložiť"), editor);
    notesSave->setObjectName(QStringLiteral("saveNotes"));
    editorButtons->addWidget(notesCancel);
    editorButtons->addWidget(notesSave);
    editorColumn->addLayout(editorButtons);
    m_notesText = label(QString(), style::Text::Subheadline, QColor(), m_notesBody);
    m_notesText->setObjectName(QStringLiteral("notesText"));
    m_notesText->setWordWrap(true);
    m_notesText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notesText->setCursor(Qt::PointingHandCursor);
    // A click on the read-only notes reaches eventFilter, which opens the editor with the shown
    // text.
    m_notesText->installEventFilter(this);
    m_notesEmpty = new QPushButton(m_notesBody);
    m_notesEmpty->setObjectName(QStringLiteral("addNotes"));
    m_notesEmpty->setCursor(Qt::PointingHandCursor);
    m_notesBody->addWidget(editor);
    m_notesBody->addWidget(m_notesText);
    m_notesBody->addWidget(m_notesEmpty);
    column->addWidget(m_notesBody);
    connect(m_notesHeaderButton, &QPushButton::clicked, this,
            [this] { openNotesEditor(m_project ? m_project->notes().value_or(QString()) : QString()); });
    connect(m_notesEmpty, &QPushButton::clicked, this, [this] { openNotesEditor(QString()); });
    // Cancel only drops the flag; refresh then shows the stored notes again, and the typed text is
    // replaced the next time openNotesEditor fills the editor.
    connect(notesCancel, &QPushButton::clicked, this, [this] {
        m_notesBody->setProperty("editing", false);
        refresh();
    });
    connect(notesSave, &QPushButton::clicked, this, &ProjectDetailView::saveNotes);

    // URL pattern.
    auto *urlHeader = new QHBoxLayout;
    urlHeader->setSpacing(6);
    urlHeader->addWidget(bar(kWebGreen, 14, content));
    urlHeader->addWidget(label(tr("URL sledovanie"), style::Text::Headline, QColor(), content, QFont::Bold));
    urlHeader->addStretch();
    m_urlHeaderButton = plainButton(QString(), style::secondaryText(), content);
    m_urlHeaderButton->setObjectName(QStringLiteral("urlHeaderButton"));
    urlHeader->addWidget(m_urlHeaderButton);
    column->addLayout(urlHeader);
    // Same three-page order as the notes: 0 editor, 1 stored pattern, 2 the "not set" label.
    m_urlBody = new QStackedWidget(content);
    auto *urlEditor = new QWidget(m_urlBody);
    auto *urlEditorColumn = new QVBoxLayout(urlEditor);
    urlEditorColumn->setContentsMargins(0, 0, 0, 0);
    auto *urlRow = new QHBoxLayout;
    urlRow->setSpacing(8);
    m_urlEdit = new QLineEdit(urlEditor);
    m_urlEdit->setObjectName(QStringLiteral("urlEdit"));
    m_urlEdit->setPlaceholderText(tr("napr. ") + QStringLiteral("analytics.google.com") + tr(" alebo ") +
                                  QStringLiteral("klient.sk/wp-admin"));
    urlRow->addWidget(m_urlEdit, 1);
    auto *urlSave = smallProminent(tr("Uložiť"), urlEditor);
    urlSave->setObjectName(QStringLiteral("saveUrl"));
    urlRow->addWidget(urlSave);
    m_urlRemove = new QPushButton(tr("Odstrániť"), urlEditor);
    m_urlRemove->setObjectName(QStringLiteral("removeUrl"));
    m_urlRemove->setStyleSheet(style::borderedButtonCss() +
                               QStringLiteral("QPushButton { color: %1; }").arg(style::css(style::red())));
    urlRow->addWidget(m_urlRemove);
    urlEditorColumn->addLayout(urlRow);
    urlEditorColumn->addWidget(label(tr("Trackovať čas ak URL v prehliadači obsahuje tento text"), style::Text::Caption,
                                     style::secondaryText(), urlEditor));
    m_urlText = label(QString(), style::Text::Body, QColor(), m_urlBody);
    m_urlText->setObjectName(QStringLiteral("urlText"));
    m_urlText->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 6px; padding: 8px; "
                       "font-family: monospace; }")
            .arg(style::css(faded(kWebGreen, 0.08)), style::css(faded(kWebGreen, 0.2))));
    m_urlNone = label(tr("Sledovanie webu nie je nastavené"), style::Text::Caption, style::secondaryText(), m_urlBody);
    m_urlBody->addWidget(urlEditor);
    m_urlBody->addWidget(m_urlText);
    m_urlBody->addWidget(m_urlNone);
    column->addWidget(m_urlBody);
    connect(m_urlHeaderButton, &QPushButton::clicked, this, &ProjectDetailView::openUrlEditor);
    connect(urlSave, &QPushButton::clicked, this, &ProjectDetailView::saveUrlPattern);
    // Return in the line edit saves just as the Save button does.
    connect(m_urlEdit, &QLineEdit::returnPressed, this, &ProjectDetailView::saveUrlPattern);
    connect(m_urlRemove, &QPushButton::clicked, this, &ProjectDetailView::removeUrlPattern);

    auto *divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::separator())));
    column->addWidget(divider);

    // Sessions.
    auto *sessionsHeader = new QHBoxLayout;
    m_sessionsHeader = label(QString(), style::Text::Headline, QColor(), content, QFont::Bold);
    m_sessionsHeader->setObjectName(QStringLiteral("sessionsHeader"));
    sessionsHeader->addWidget(m_sessionsHeader);
    sessionsHeader->addStretch();
    m_addManual = plainButton(tr("Pridať čas manuálne"), style::secondaryText(), content);
    m_addManual->setObjectName(QStringLiteral("addManual"));
    m_addManual->setIcon(projectSymbolIcon(QStringLiteral("plus.circle"), style::secondaryText()));
    sessionsHeader->addWidget(m_addManual);
    column->addLayout(sessionsHeader);
    connect(m_addManual, &QPushButton::clicked, this, &ProjectDetailView::openManualEntry);
    m_sessionList = new QWidget(content);
    // rebuildSessions empties and refills this layout on every refresh.
    m_sessionLayout = new QVBoxLayout(m_sessionList);
    m_sessionLayout->setContentsMargins(0, 0, 0, 0);
    m_sessionLayout->setSpacing(0);
    column->addWidget(m_sessionList);
    // The trailing stretch keeps the sections at the top when the content is shorter than the
    // viewport.
    column->addStretch();

    // The money follows the currency and where its symbol stands.
    connect(&m_settings, &AppSettings::changed, this, [this](const QString &key) {
        // Only the currency and symbol-position keys redraw the money; every other settings change
        // is ignored here.
        if (key == m_settings.currency.key() || key == m_settings.currencySymbolPositionRaw.key())
            showMoney();
    });
    // What is shown follows every change of the store: edits here, in the list, and by tracking.
    connect(&m_context, &ModelContext::changed, this, [this] {
        // Merges bursts of store changes: three saves inside one handler queue a single refresh,
        // which runs once control returns to the event loop. Using this view as the timer's
        // context drops the pending call if the view is destroyed first.
        if (m_refreshQueued)
            return;
        m_refreshQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_refreshQueued = false;
            refresh();
        });
    });
}

// Editors close only when the pointer differs, so setting the same project again keeps an open
// editor and its typed text. The cards get the project before refresh, because refresh calls their
// own refresh.
void ProjectDetailView::setProject(const ProjectPtr &project)
{
    if (project != m_project)
        closeEditors();
    m_project = project;
    m_budget->setProject(project);
    m_rate->setProject(project);
    refresh();
}

// Only clears the editing flags and closes dialogs; the caller is responsible for refreshing
// afterwards. m_manualSheet is a QPointer and the sheet deletes on close, so after reject it reads
// as null.
void ProjectDetailView::closeEditors()
{
    m_notesBody->setProperty("editing", false);
    m_urlBody->setProperty("editing", false);
    m_group->reset();
    m_budget->reset();
    m_rate->reset();
    if (m_manualSheet)
        m_manualSheet->reject();
    for (SessionDetailRow *row : sessionRows())
        row->closeDialogs();
    // Rows are rebuilt as the store changes; a sheet may outlive the row that opened it.
    for (SessionEditSheet *sheet : window()->findChildren<SessionEditSheet *>())
        sheet->reject();
}

QList<SessionDetailRow *> ProjectDetailView::sessionRows() const
{
    // Direct children only, so widgets nested inside a row are not matched; rows detached by
    // rebuildSessions are no longer children and drop out at once.
    return m_sessionList->findChildren<SessionDetailRow *>(Qt::FindDirectChildrenOnly);
}

bool ProjectDetailView::notesEditorOpen() const
{
    return m_notesBody->property("editing").toBool();
}
bool ProjectDetailView::urlEditorOpen() const
{
    return m_urlBody->property("editing").toBool();
}

// Without a project, or with a deleted one, returns at once and leaves the previous contents on
// screen. Sections are filled top to bottom, with the session list rebuilt last.
void ProjectDetailView::refresh()
{
    if (!m_project || m_project->isDeleted())
        return;
    const FCPProject &p = *m_project;
    const QColor colour = colorFromHex(p.color());
    m_title->setText(
        p.name().toHtmlEscaped() +
        QStringLiteral("&nbsp;&nbsp;<span style=\"font-size:13px; font-weight:normal; color:%1\">%2</span>")
            .arg(style::css(style::secondaryText()), durationShortText(p.totalDuration())));
    // The group is taken from every project in the store, filtered by groupProjectsOf.
    const QList<ProjectPtr> group = groupProjectsOf(m_project, m_context.fetch(Query<FCPProject>()));
    m_time->setValue(durationShortText(p.totalDuration()), colour);
    showMoney();
    m_group->setGroup(p.eventName(), totalSeconds(group), int(group.size()), colour);
    m_budget->refresh();

    // Shown only when the first-detected name differs from the current one beyond letter case.
    m_firstName->setVisible(showsFirstDetectedName(p));
    m_firstNameText->setText(tr("Pôvodný názov: %1").arg(p.autoDetectedName().value_or(QString())));
    // Without an original path the row is hidden; the button text is only the file name, and the
    // tooltip holds the full path.
    m_source->setVisible(p.originalFilePath().has_value());
    m_sourceButton->setText(plainMnemonicText(QFileInfo(p.originalFilePath().value_or(QString())).fileName()));
    m_sourceButton->setToolTip(plainToolTip(p.originalFilePath().value_or(QString())));

    // Notes.
    findChild<QFrame *>(QStringLiteral("notesBar"))
        ->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(style::css(colour)));
    // An empty stored string counts as no notes, so the prompt page is shown.
    const bool hasNotes = p.notes() && !p.notes()->isEmpty();
    // While editing, the header button is hidden, leaving Save and Cancel as the only ways out of
    // the editor.
    m_notesHeaderButton->setVisible(!notesEditorOpen());
    m_notesHeaderButton->setIcon(
        projectSymbolIcon(hasNotes ? QStringLiteral("pencil") : QStringLiteral("plus.circle"), style::secondaryText()));
    m_notesEdit->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 6px; }")
                                   .arg(style::css(faded(colour, 0.5))));
    m_notesText->setText(p.notes().value_or(QString()));
    m_notesText->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 8px; padding: 12px; }")
            .arg(style::css(faded(colour, 0.07)), style::css(faded(colour, 0.25))));
    m_notesEmpty->setText(tr("Pridaj poznámky, TODO alebo pokyny klienta…"));
    m_notesEmpty->setIcon(projectSymbolIcon(QStringLiteral("plus.circle"), faded(colour, 0.65)));
    m_notesEmpty->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; font-style: italic; color: %1; background: %2; "
                       "border: 1px solid %3; border-radius: 8px; padding: 12px; }")
            .arg(style::css(faded(colour, 0.65)), style::css(faded(colour, 0.05)), style::css(faded(colour, 0.15))));
    // An open editor wins; otherwise stored "" gives page 2 (prompt) and "Call client" gives page
    // 1 (text).
    m_notesBody->setCurrentIndex(notesEditorOpen() ? 0 : hasNotes ? 1 : 2);
    // A stacked widget is as tall as its tallest page, which here is the editor at up to 240 px;
    // fixing the height to the current page's hint avoids a blank gap under short text.
    m_notesBody->setFixedHeight(m_notesBody->currentWidget()->sizeHint().height());

    // URL pattern.
    const bool hasPattern = p.urlPattern().has_value();
    m_urlHeaderButton->setVisible(!urlEditorOpen());
    m_urlHeaderButton->setText(hasPattern ? tr("Upraviť") : tr("Pridať"));
    // Remove is offered only when a pattern is stored.
    m_urlRemove->setVisible(hasPattern);
    m_urlText->setText(p.urlPattern().value_or(QString()));
    m_urlBody->setCurrentIndex(urlEditorOpen() ? 0 : hasPattern ? 1 : 2);
    m_urlBody->setFixedHeight(m_urlBody->currentWidget()->sizeHint().height());

    rebuildSessions();
}

// Computes both fees afresh and shows "–" in the secondary colour when a fee is absent, or green
// otherwise. It runs from refresh and from currency-setting changes, and then updates the rate
// card for the same currency.
void ProjectDetailView::showMoney()
{
    if (!m_project || m_project->isDeleted())
        return;
    const QString symbol = m_settings.currencySymbol();
    const auto money = [&](const std::optional<double> &amount) {
        return amount ? formatMoneyAmount(symbol, *amount, m_settings.currencySymbolPosition()) : QStringLiteral("–");
    };
    const std::optional<double> fee = projectFee(*m_project);
    // Fetches the projects itself, because a settings change calls this without refresh.
    const std::optional<double> groupFee =
        groupEarnings(groupProjectsOf(m_project, m_context.fetch(Query<FCPProject>())));
    m_fee->setValue(money(fee), fee ? style::green() : style::secondaryText());
    m_groupFee->setValue(money(groupFee), groupFee ? style::green() : style::secondaryText());
    m_rate->refresh();
}

// Expects m_project to be set; only refresh calls it, after checking that.
void ProjectDetailView::rebuildSessions()
{
    const QList<SessionPtr> sessions = sessionsNewestFirst(*m_project);
    m_sessionsHeader->setText(tr("Sessions (%1)").arg(sessions.size()));
    // Rows whose sessions are unchanged stay, so that an open edit sheet or question keeps its row.
    QList<SessionDetailRow *> rows = sessionRows();
    // Every layout item is taken out; separators and the empty-list label are deleted, and rows
    // are dealt with below.
    QLayoutItem *item;
    while ((item = m_sessionLayout->takeAt(0)) != nullptr) {
        if (QWidget *w = item->widget(); w && !qobject_cast<SessionDetailRow *>(w))
            w->deleteLater();
        delete item;
    }
    for (SessionDetailRow *row : rows) {
        row->hide();
        // Detaching removes the row from sessionRows() at once; deleteLater waits for the event
        // loop, so a row whose own handler led to this rebuild is not destroyed under it.
        row->setParent(nullptr);
        row->deleteLater();
    }
    // With no sessions only a label is added, with no separators.
    if (sessions.isEmpty()) {
        m_sessionLayout->addWidget(
            label(tr("Žiadne sessions"), style::Text::Subheadline, style::secondaryText(), m_sessionList));
        return;
    }
    for (const SessionPtr &session : sessions) {
        // Each row is followed by a separator line, the last one included.
        m_sessionLayout->addWidget(new SessionDetailRow(m_context, session, m_endRunning, m_settings.clock(), m_sessionList));
        auto *line = new QFrame(m_sessionList);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::separator())));
        m_sessionLayout->addWidget(line);
    }
}

// Mouse release on the read-only notes opens the editor with the shown text; the event is then
// passed to the base filter rather than consumed.
bool ProjectDetailView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_notesText && event->type() == QEvent::MouseButtonRelease)
        openNotesEditor(m_notesText->text());
    return ProjectDetailWidget::eventFilter(watched, event);
}

// The text is set before the flag and refresh, so refresh switches to page 0 and sizes it to the
// editor; focus comes last, once the editor is showing.
void ProjectDetailView::openNotesEditor(const QString &text)
{
    m_notesEdit->setPlainText(text);
    m_notesBody->setProperty("editing", true);
    refresh();
    m_notesEdit->setFocus();
}

// Empty text is stored as absent, while whitespace-only text is kept as typed. The save also fires
// ModelContext::changed, which queues one more refresh.
void ProjectDetailView::saveNotes()
{
    if (!m_project)
        return;
    const QString text = m_notesEdit->toPlainText();
    m_project->setNotes(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    m_context.save();
    m_notesBody->setProperty("editing", false);
    refresh();
}

void ProjectDetailView::openUrlEditor()
{
    // Prefills the editor with the stored pattern, or leaves it empty without a project.
    m_urlEdit->setText(m_project ? m_project->urlPattern().value_or(QString()) : QString());
    m_urlBody->setProperty("editing", true);
    refresh();
    m_urlEdit->setFocus();
}

void ProjectDetailView::saveUrlPattern()
{
    if (!m_project)
        return;
    // Blanks are trimmed first, so "  " stores no pattern, exactly as Remove does.
    const QString pattern = trimBlanks(m_urlEdit->text());
    m_project->setUrlPattern(pattern.isEmpty() ? std::nullopt : std::optional<QString>(pattern));
    m_context.save();
    m_urlBody->setProperty("editing", false);
    refresh();
}

void ProjectDetailView::removeUrlPattern()
{
    if (!m_project)
        return;
    m_project->setUrlPattern(std::nullopt);
    m_context.save();
    m_urlBody->setProperty("editing", false);
    refresh();
}

// Only one sheet at a time: while it is open this returns. Because of WA_DeleteOnClose and the
// QPointer, the pointer becomes null when the sheet closes, so a new sheet can be opened after
// that.
void ProjectDetailView::openManualEntry()
{
    if (!m_project || m_manualSheet)
        return;
    // Parented to the top-level window rather than to this view.
    m_manualSheet = new ManualTimeEntrySheet(m_context, m_project, m_settings.clock(), window());
    m_manualSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_manualSheet->open();
}

// Needs a project, a stored path and a FileReveal; if any one is missing, nothing happens.
void ProjectDetailView::revealSourceFile()
{
    if (m_project && m_project->originalFilePath() && m_reveal)
        m_reveal->reveal(*m_project->originalFilePath());
}

} // namespace tolm
