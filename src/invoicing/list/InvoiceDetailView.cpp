/*
 * Shows one stored document in a scrolling column and runs the actions offered on it. The
 * constructor builds the header, the action bar and the delete row once; refresh() refills them
 * from the document, and rebuildBlocks() swaps in a freshly built middle section on every refresh.
 * refresh() runs again on every invoice change in the model and on a change of the currency-symbol
 * position; a change of the e-invoice format only rebuilds the export button. Each action goes
 * through DocumentActions, which returns an error text (empty on success) that appears in a
 * window-modal message; a derived document goes to the navigate callback.
 */
#include "invoicing/list/InvoiceDetailView.h"

#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/forms/EditInvoiceView.h"
#include "ui/FormPartsWidget.h"
#include "invoicing/forms/PickerOptions.h"
#include "invoicing/list/DocumentBlocks.h"
#include "invoicing/list/DocumentExport.h"
#include "invoicing/list/DocumentItemsWidget.h"
#include "invoicing/list/DocumentPartiesWidget.h"
#include "invoicing/list/DocumentStatusBadge.h"
#include "invoicing/list/PaymentDateDialog.h"
#include "model/DocumentDate.h"
#include "model/AppSettings.h"
#include "model/KeyText.h"
#include "model/ModelContext.h"
#include "model/ExportFileWriter.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"
#include "ui/SymbolWidget.h"
#include "ui/MessageDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tolm {

namespace {

QPushButton *barButton(const QString &text, const QString &symbol, QWidget *parent)
{
    // Dark icon and bordered style; the menu indicator is hidden so that a button carrying a menu
    // ("Akcie") looks like the others.
    auto *button = new QPushButton(symbolIcon(symbol, QColor(0x1d, 0x1d, 0x1f)), text, parent);
    button->setStyleSheet(style::borderedButtonCss() +
                          QStringLiteral("QPushButton::menu-indicator { image: none; width: 0px; }"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel *plainLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    QLabel *label = makeLabel(text, font, colour, parent);
    // Plain text, so a number, a note or an e-mail containing "<" or "&" shows literally instead
    // of being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

DocumentStatusBadge::Look typeLook(const Invoice &document)
{
    // The type pill is text only, in the secondary colour on gray at 18 % opacity, so it reads
    // differently from the coloured payment-state pill beside it.
    QColor fill = style::gray();
    fill.setAlphaF(0.18);
    return {displayName(document.type()), QString(), style::secondaryText(), fill};
}

QString exportFailedTitle()
{
    return InvoiceDetailView::tr("Export sa nepodaril");
}

} // namespace

InvoiceDetailView::InvoiceDetailView(InvoicePtr document, Services services, Navigate onNavigateTo, QWidget *parent)
    : QScrollArea(parent), m_document(std::move(document)), m_services(std::move(services)),
      m_onNavigateTo(std::move(onNavigateTo)),
      m_actionsService(m_services.context, m_services.settings, m_services.clock)
{
    // Must run before any documentSymbol() call below looks up an icon.
    initDocumentsResources();
    setObjectName(QStringLiteral("invoiceDetail"));
    // The content follows the viewport's width and never scrolls sideways; when the column is
    // narrow, placeActionBar() moves the bar under the number instead.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *content = new QWidget(this);
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, style::cardBackground());
    content->setPalette(pal);
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(makeHeader());
    m_column->addWidget(formDivider(content));
    // An empty placeholder between the two dividers; rebuildBlocks() replaces it at the same index
    // on each refresh.
    m_blocksHolder = new QWidget(content);
    m_column->addWidget(m_blocksHolder);
    m_column->addWidget(formDivider(content));

    auto *deleteRow = new QHBoxLayout;
    deleteRow->setContentsMargins(24, 12, 24, 12);
    deleteRow->addStretch(1);
    m_delete = new QPushButton(symbolIcon(documentSymbol("trash"), style::red()), tr("Vymazať doklad"), content);
    m_delete->setStyleSheet(style::borderedButtonCss() +
                            QStringLiteral("QPushButton { color: %1; }").arg(style::css(style::red())));
    m_delete->setCursor(Qt::PointingHandCursor);
    deleteRow->addWidget(m_delete);
    m_column->addLayout(deleteRow);
    // Keeps the content at the top when it is shorter than the viewport.
    m_column->addStretch(1);
    setWidget(content);

    connect(m_delete, &QPushButton::clicked, this, &InvoiceDetailView::confirmDelete);
    connect(&m_services.context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        // Only invoice changes matter here, but any of them can change this document's payment
        // state or its credit notes, so the whole view refreshes.
        if (kinds.testFlag(RecordKind::Invoice))
            refresh();
    });
    connect(&m_services.settings, &AppSettings::changed, this, [this](const QString &key) {
        // The format changes the export button's text and menu, and so the bar's width; the symbol
        // position changes every printed amount in the blocks.
        if (key == m_services.settings.eInvoiceFormatRaw.key()) {
            refreshExportControl();
            placeActionBar();
        }
        else if (key == m_services.settings.currencySymbolPositionRaw.key())
            refresh();
    });
    refresh();
}

QWidget *InvoiceDetailView::makeHeader()
{
    auto *header = new QWidget(this);
    // A QBoxLayout rather than a QHBoxLayout, so that placeActionBar() can switch its direction.
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, header);
    m_headerRow = row;
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(16);

    auto *left = new QVBoxLayout;
    left->setSpacing(6);
    auto *pills = new QHBoxLayout;
    pills->setSpacing(8);
    m_typePill = new DocumentStatusBadge(typeLook(*m_document), header);
    // A placeholder look; the constructor's refresh() sets the real state at once.
    m_statusPill = new DocumentStatusBadge(DocumentStatusBadge::stateLook(DocumentPaymentState::unpaid), header);
    pills->addWidget(m_typePill);
    pills->addWidget(m_statusPill);
    pills->addStretch(1);
    left->addLayout(pills);
    QFont large = style::font(style::Text::Title, QFont::Bold);
    large.setPixelSize(26);
    m_number = plainLabel(QString(), large, palette().color(QPalette::WindowText), header);
    m_number->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // This minimum feeds m_headerTitle's minimum width, which placeActionBar() uses.
    m_number->setMinimumWidth(80);
    left->addWidget(m_number);
    m_relatedRow = new QWidget(header);
    auto *related = new QHBoxLayout(m_relatedRow);
    related->setContentsMargins(0, 0, 0, 0);
    related->setSpacing(4);
    related->addWidget(new SymbolWidget(documentSymbol("link"), style::secondaryText(), 11, m_relatedRow));
    m_related = plainLabel(QString(), style::font(style::Text::Caption2), style::secondaryText(), m_relatedRow);
    related->addWidget(m_related);
    related->addStretch(1);
    left->addWidget(m_relatedRow);
    row->addLayout(left, 1);
    m_headerTitle = left;

    // The action bar.
    auto *bar = new QHBoxLayout;
    bar->setSpacing(8);
    m_markPaid = barButton(tr("Označiť uhradenú"), documentSymbol("checkmark-circle"), header);
    m_language = new QComboBox(header);
    m_language->setFixedWidth(120);
    m_language->setToolTip(tr("Jazyk faktúry / dokumentu"));
    for (const PickerOption &option : documentLanguageOptions())
        m_language->addItem(option.text, option.value);
    m_actions = barButton(tr("Akcie"), documentSymbol("ellipsis-circle"), header);
    m_actionsMenu = new QMenu(m_actions);
    m_actions->setMenu(m_actionsMenu);
    m_edit = barButton(tr("Upraviť"), documentSymbol("pencil"), header);
    m_email = barButton(tr("E-mail"), documentSymbol("envelope"), header);
    m_export = new QPushButton(header);
    m_export->setStyleSheet(style::prominentButtonCss() +
                            QStringLiteral("QPushButton::menu-indicator { image: none; width: 0px; }"));
    m_export->setCursor(Qt::PointingHandCursor);
    m_exportMenu = new QMenu(m_export);
    for (QWidget *control : std::initializer_list<QWidget *>{m_markPaid, m_language, m_actions, m_edit, m_email, m_export})
        bar->addWidget(control, 0, Qt::AlignVCenter);
    row->addLayout(bar);
    row->setAlignment(bar, Qt::AlignLeft | Qt::AlignVCenter);
    m_actionBar = bar;

    connect(m_markPaid, &QPushButton::clicked, this, &InvoiceDetailView::markPaid);
    // activated fires only on a user's choice, so refresh() setting the current index never writes
    // the language back.
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        const QString error =
            m_actionsService.setDocumentLanguage(*m_document, m_language->itemData(index).toString());
        if (!error.isEmpty())
            showProblem(tr("Jazyk sa nezmenil"), error);
    });
    // Rebuilt each time before it opens, so the entries follow the document's current state; the
    // call below fills it before the first opening.
    connect(m_actionsMenu, &QMenu::aboutToShow, this, &InvoiceDetailView::buildActionsMenu);
    connect(m_edit, &QPushButton::clicked, this, &InvoiceDetailView::editDocument);
    connect(m_email, &QPushButton::clicked, this, [this] { sendEmail(false); });
    connect(m_export, &QPushButton::clicked, this, [this] {
        // In e-invoice mode the button carries a menu, so a click exports directly only when no
        // menu is set.
        if (!m_export->menu())
            exportPdf();
    });
    buildActionsMenu();
    refreshExportControl();
    return header;
}

void InvoiceDetailView::buildActionsMenu()
{
    m_actionsMenu->clear();
    // The reminder entry needs the e-mail sheet callback; without it, sendReminder adds nothing.
    const bool canEmail = static_cast<bool>(m_services.dialogs.openEmailSheet);
    // A reminder only while the document still asks for money after its credit notes.
    const DocumentMoney money(m_services.context.fetch(Query<Invoice>()));
    for (const DocumentAction item : documentMenuItems(*m_document, money)) {
        switch (item) {
        case DocumentAction::markPaid:
            break; // on the action bar
        case DocumentAction::issueTaxDocument:
            m_actionsMenu->addAction(symbolIcon(documentSymbol("doc-text-fill"), style::secondaryText()),
                                     tr("Vystaviť daňový doklad"), this, &InvoiceDetailView::issueTaxDocument);
            break;
        case DocumentAction::issueInvoice:
            m_actionsMenu->addAction(symbolIcon(documentSymbol("doc-text-fill"), style::secondaryText()),
                                     tr("Vystaviť faktúru"), this, &InvoiceDetailView::issueInvoice);
            break;
        case DocumentAction::issueCreditNote:
            m_actionsMenu->addAction(symbolIcon(documentSymbol("minus-circle-fill"), style::secondaryText()),
                                     tr("Vystaviť dobropis"), this, &InvoiceDetailView::issueCreditNote);
            break;
        case DocumentAction::duplicate:
            m_actionsMenu->addSeparator();
            m_actionsMenu->addAction(symbolIcon(documentSymbol("doc-on-doc"), style::secondaryText()),
                                     tr("Duplikovať doklad"), this, &InvoiceDetailView::duplicateDocument);
            break;
        case DocumentAction::sendReminder:
            if (!canEmail)
                break;
            m_actionsMenu->addSeparator();
            m_actionsMenu->addAction(symbolIcon(documentSymbol("envelope-badge-fill"), style::secondaryText()),
                                     tr("Upomienka e-mailom"), this, [this] { sendEmail(true); });
            break;
        case DocumentAction::changePaymentDate:
            m_actionsMenu->addSeparator();
            m_actionsMenu->addAction(symbolIcon(documentSymbol("checkmark-circle"), style::secondaryText()),
                                     tr("Zmeniť dátum úhrady"), this, &InvoiceDetailView::changePaymentDate);
            break;
        case DocumentAction::markUnpaid:
            m_actionsMenu->addAction(symbolIcon(documentSymbol("xmark-circle"), style::red()),
                                     tr("Označiť ako neuhradenú"), this, &InvoiceDetailView::markUnpaid);
            break;
        }
    }
}

void InvoiceDetailView::refreshExportControl()
{
    const EInvoiceFormat format = m_services.settings.eInvoiceFormat();
    m_exportMenu->clear();
    // Without an e-invoice format the button exports the PDF directly. m_exportMenu stays a child
    // of m_export, so it is reused when a format is chosen again.
    if (format == EInvoiceFormat::none) {
        m_export->setMenu(nullptr);
        m_export->setText(tr("PDF"));
        m_export->setIcon(symbolIcon(documentSymbol("doc-text-fill"), Qt::white));
        return;
    }
    // QT_TRANSLATE_NOOP only marks the key for extraction; keyText() looks up the text.
    m_export->setText(keyText(QT_TRANSLATE_NOOP("keys", "einvoice_export_btn")));
    m_export->setIcon(symbolIcon(documentSymbol("square-and-arrow-up"), Qt::white));
    m_exportMenu->addAction(symbolIcon(documentSymbol("doc-text-fill"), style::secondaryText()),
                            keyText(QT_TRANSLATE_NOOP("keys", "einvoice_export_pdf_only")), this,
                            &InvoiceDetailView::exportPdf);
    m_exportMenu->addAction(symbolIcon(documentSymbol("doc-badge-gearshape"), style::secondaryText()),
                            keyText(QT_TRANSLATE_NOOP("keys", "einvoice_export_einvoice")), this,
                            &InvoiceDetailView::exportEInvoice);
    if (m_services.dialogs.openEmailSheet)
        m_exportMenu->addAction(symbolIcon(documentSymbol("envelope"), style::secondaryText()),
                                keyText(QT_TRANSLATE_NOOP("keys", "einvoice_export_email")), this,
                                [this] { sendEmail(false); });
    m_export->setMenu(m_exportMenu);
}

void InvoiceDetailView::refresh()
{
    // For a deleted document nothing is updated; the view keeps what it last showed.
    if (m_document->isDeleted())
        return; // the list drops the selection
    const Invoice &d = *m_document;
    m_typePill->setLook(typeLook(d));
    // Overdue by what the document still asks for after its credit notes, as the list and the reports
    // count it.
    const DocumentMoney money(m_services.context.fetch(Query<Invoice>()));
    // The state depends on the clock's current time as well as on the stored money, so "Po
    // splatnosti" can appear without any change to the document.
    m_statusPill->setLook(DocumentStatusBadge::stateLook(paymentState(d, money, m_services.clock.now())));
    m_number->setText(d.number());
    m_relatedRow->setVisible(!d.relatedInvoiceNumber().isEmpty());
    m_related->setText(tr("Vo vzťahu k: ") + d.relatedInvoiceNumber());
    m_markPaid->setVisible(documentOffersAction(d, DocumentAction::markPaid));
    // findData returns -1 for a language not among the options, which leaves the picker with no
    // selection.
    m_language->setCurrentIndex(m_language->findData(d.invoiceLanguage()));
    m_email->setVisible(static_cast<bool>(m_services.dialogs.openEmailSheet));
    rebuildBlocks();
    // The mark-paid and e-mail buttons may have just appeared or disappeared, which changes the
    // bar's width.
    placeActionBar();
}

void InvoiceDetailView::rebuildBlocks()
{
    // Replacing the holder changes the content's height, so the scroll position is saved here and
    // restored at the end.
    const int scrolled = verticalScrollBar()->value();
    auto *holder = new QWidget(widget());
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Computed once and shared by the parties block and the items block.
    const DocumentBlocks blocks = documentBlocks(*m_document, m_services.settings.currencySymbolPosition());
    m_parties = new DocumentPartiesWidget(blocks, holder);
    column->addWidget(m_parties);
    column->addWidget(formDivider(holder));
    m_items = new DocumentItemsWidget(blocks, holder);
    column->addWidget(m_items);

    // Reset so that notesBlock() and historyBlock() return null when the section is absent; the
    // old widgets go away with the old holder.
    m_notes = nullptr;
    if (!m_document->notes().isEmpty()) {
        column->addWidget(formDivider(holder));
        m_notes = new QWidget(holder);
        auto *notes = new QVBoxLayout(m_notes);
        notes->setContentsMargins(20, 20, 20, 20);
        notes->setSpacing(4);
        notes->addWidget(makeLabel(tr("Poznámky"), style::font(style::Text::Caption), style::secondaryText(), m_notes));
        QLabel *text = plainLabel(m_document->notes(), style::font(style::Text::Subheadline),
                                  palette().color(QPalette::WindowText), m_notes);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notes->addWidget(text);
        column->addWidget(m_notes);
    }

    m_history = nullptr;
    const QList<SendingRow> sendings = sendingHistory(*m_document);
    if (!sendings.isEmpty()) {
        column->addWidget(formDivider(holder));
        m_history = new QWidget(holder);
        auto *history = new QVBoxLayout(m_history);
        history->setContentsMargins(20, 20, 20, 20);
        history->setSpacing(6);
        history->addWidget(
            makeLabel(tr("História odosielania"), style::font(style::Text::Caption), style::secondaryText(), m_history));
        const QFont caption = style::font(style::Text::Caption);
        for (const SendingRow &sending : sendings) {
            auto *row = new QHBoxLayout;
            row->setSpacing(6);
            // A failure wins over a reminder: red for a failed sending, orange for a reminder,
            // blue for an ordinary sending.
            const QColor mark = !sending.failure.isEmpty() ? style::red()
                                : sending.isReminder       ? style::orange()
                                                           : style::blue();
            row->addWidget(
                new SymbolWidget(documentSymbol(sending.isReminder ? "bell-badge" : "envelope"), mark, 12, m_history));
            const QColor primary = palette().color(QPalette::WindowText);
            row->addWidget(plainLabel(sending.text, caption, primary, m_history));
            QFont bold = caption;
            bold.setBold(true);
            row->addWidget(plainLabel(sending.email, bold, primary, m_history));
            row->addWidget(plainLabel(tr("dňa"), caption, style::secondaryText(), m_history));
            row->addWidget(plainLabel(sending.date, caption, style::secondaryText(), m_history));
            row->addWidget(plainLabel(sending.time, caption, style::secondaryText(), m_history));
            row->addStretch(1);
            history->addLayout(row);
            if (!sending.failure.isEmpty()) {
                QLabel *reason = plainLabel(sending.failure, caption, style::red(), m_history);
                reason->setWordWrap(true);
                history->addWidget(reason);
            }
        }
        column->addWidget(m_history);
    }

    // The new holder takes the old one's index, so it stays between the two dividers. deleteLater
    // defers destroying the old widgets until control returns to the event loop.
    const int at = m_column->indexOf(m_blocksHolder);
    m_column->insertWidget(at, holder);
    m_column->removeWidget(m_blocksHolder);
    m_blocksHolder->deleteLater();
    m_blocksHolder = holder;
    verticalScrollBar()->setValue(scrolled);
}

void InvoiceDetailView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    placeActionBar();
}

void InvoiceDetailView::placeActionBar()
{
    // The action bar stands beside the number while there is room, and under it on a narrow column.
    const QMargins margins = m_headerRow->contentsMargins();
    // Example: margins of 24 + 24, a title minimum of 80, spacing of 16 and a bar hint of 600 need
    // 744; a viewport of 700 stacks the bar under the number.
    const int needed = margins.left() + margins.right() + m_headerTitle->minimumSize().width() +
                       m_headerRow->spacing() + m_actionBar->sizeHint().width();
    const auto direction = viewport()->width() >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // setDirection invalidates the layout, so it is called only on a real change, not on every
    // resize.
    if (m_headerRow->direction() != direction)
        m_headerRow->setDirection(direction);
}

void InvoiceDetailView::showProblem(const QString &title, const QString &text)
{
    auto *box = new MessageDialog(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    // Deleted on close, so the QPointer m_message turns null once the user dismisses it; open()
    // does not block.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
    m_message = box;
}

QMessageBox *InvoiceDetailView::askToDelete(QWidget *parent, const QString &number, std::function<void()> onConfirmed)
{
    const QString question = tr("Vymazať doklad %1?").arg(number);
    auto *box = new MessageDialog(QMessageBox::Warning, question, question, QMessageBox::NoButton, parent);
    box->setInformativeText(tr("Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť."));
    QPushButton *remove = box->addDestructiveButton(tr("Vymazať"));
    box->addCancelButton(tr("Zrušiť"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // With no parent there is no window to be modal to, so the question blocks the whole
    // application.
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    QObject::connect(box, &QMessageBox::buttonClicked, box, [box, remove, onConfirmed](QAbstractButton *button) {
        // Only "Vymazať" runs the callback; "Zrušiť" or closing the box does nothing.
        if (button == remove && onConfirmed)
            onConfirmed();
        Q_UNUSED(box);
    });
    box->open();
    return box;
}

void InvoiceDetailView::confirmDelete()
{
    // The pointer is copied into the callback so the document outlives the view if needed; self
    // detects a view destroyed while the question was open, and this is used only after that
    // check.
    const InvoicePtr document = m_document;
    QPointer<InvoiceDetailView> self(this);
    m_message = askToDelete(this, document->number(), [self, document, this] {
        if (!self)
            return;
        // After a successful delete the model's change reaches refresh(), which returns early for
        // the deleted document.
        const QString error = m_actionsService.deleteDocuments({document});
        if (!error.isEmpty())
            showProblem(tr("Doklad sa nevymazal"), error);
    });
}

void InvoiceDetailView::markPaid()
{
    // The local calendar day of the clock's current time is the suggested payment day.
    const QDate today = m_services.clock.now().toLocalTime().date();
    askPaymentDate(today, tr("Označiť uhradenú"), [this](const QDate &day) {
        const QString error = m_actionsService.markPaid(*m_document, day);
        if (!error.isEmpty())
            showProblem(tr("Doklad sa neoznačil"), error);
    });
}

void InvoiceDetailView::changePaymentDate()
{
    // A null QDate when the document has no payment time.
    const QDate paidOn = m_document->paidAt() ? documentDay(*m_document->paidAt()) : QDate();
    askPaymentDate(paidOn, tr("Uložiť"), [this](const QDate &day) {
        const QString error = m_actionsService.changePaymentDate(*m_document, day);
        if (!error.isEmpty())
            showProblem(tr("Dátum úhrady sa nezmenil"), error);
    });
}

void InvoiceDetailView::askPaymentDate(const QDate &start, const QString &confirmText,
                                       std::function<void(const QDate &)> onChosen)
{
    const QDate today = m_services.clock.now().toLocalTime().date();
    // Does not block; the answer arrives through the chosen signal.
    m_paymentDate = PaymentDateDialog::ask(this, start, today, confirmText);
    // Connected with this view as context, so the callback is dropped if the view is destroyed
    // first.
    connect(m_paymentDate, &PaymentDateDialog::chosen, this, std::move(onChosen));
}

void InvoiceDetailView::markUnpaid()
{
    const QString error = m_actionsService.markUnpaid(*m_document);
    if (!error.isEmpty())
        showProblem(tr("Doklad sa neoznačil"), error);
}

void InvoiceDetailView::derive(const DerivedDocument &result)
{
    // A null document means DocumentActions refused, and its error text explains why.
    if (!result.document) {
        showProblem(tr("Doklad sa nevystavil"), result.error);
        return;
    }
    if (m_onNavigateTo)
        m_onNavigateTo(result.document);
}

void InvoiceDetailView::issueTaxDocument()
{
    derive(m_actionsService.issueTaxDocument(*m_document));
}

void InvoiceDetailView::issueInvoice()
{
    derive(m_actionsService.issueInvoice(*m_document));
}

void InvoiceDetailView::issueCreditNote()
{
    derive(m_actionsService.issueCreditNote(*m_document));
}

void InvoiceDetailView::duplicateDocument()
{
    derive(m_actionsService.duplicateDocument(*m_document));
}

void InvoiceDetailView::editDocument()
{
    EditInvoiceView::present(this, m_services.context, m_services.settings, m_document);
}

void InvoiceDetailView::sendEmail(bool reminder)
{
    // Does nothing when no e-mail sheet callback is set.
    if (m_services.dialogs.openEmailSheet)
        m_services.dialogs.openEmailSheet(this, m_document, reminder);
}

void InvoiceDetailView::saveExport(const QString &proposedName, const QByteArray &bytes, const QString &filter)
{
    const QString path = m_services.dialogs.chooseSaveFile(this, proposedName, filter);
    // An empty path means the user cancelled the file dialog; nothing is written or shown.
    if (path.isEmpty())
        return;
    const QString error = ExportFileWriter::write(path, bytes);
    if (!error.isEmpty())
        showProblem(exportFailedTitle(), error);
}

void InvoiceDetailView::exportPdf()
{
    const ExportFile file = pdfExportFile(*m_document, invoicePdfOptions(m_services.settings));
    // A failed build is reported at once, without opening the file dialog.
    if (!file.ok()) {
        showProblem(exportFailedTitle(), file.error);
        return;
    }
    saveExport(file.fileName, file.bytes, tr("PDF (*.pdf)"));
}

void InvoiceDetailView::exportEInvoice()
{
    const EInvoiceFormat format = m_services.settings.eInvoiceFormat();
    const ExportFile file =
        eInvoiceExportFile(*m_document, invoicePdfOptions(m_services.settings), format, m_services.clock.now());
    if (!file.ok()) {
        showProblem(exportFailedTitle(), file.error);
        return;
    }
    saveExport(file.fileName, file.bytes,
               format == EInvoiceFormat::zugferd ? tr("PDF (*.pdf)") : tr("Archív ZIP (*.zip)"));
}

} // namespace tolm
