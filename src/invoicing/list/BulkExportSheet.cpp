/*
 * A dialog that filters the documents it was given by date period, type and payment state, shows
 * how many match, and writes each match as a PDF into a folder the user picks. Each filter edit
 * goes into m_filter and then refresh, which recounts through bulkExportDocuments and sets every
 * control's text and enabled state. exportDocuments starts a background export watched by
 * m_watcher, whose progress feeds the bar. finishExport reads the outcome, reports failures or a
 * stop, then opens the folder and closes the sheet.
 */
#include "invoicing/list/BulkExportSheet.h"

#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/forms/DateRow.h"
#include "ui/FormPartsWidget.h"
#include "invoicing/list/DocumentStatusBadge.h"
#include "platform/Clock.h"
#include "ui/LabelWidget.h"
#include "ui/SegmentedControlWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolWidget.h"
#include "ui/MessageDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

namespace {

QLabel *sectionTitle(const QString &text, QWidget *parent)
{
    return makeLabel(text, style::font(style::Text::Caption, QFont::DemiBold), style::secondaryText(), parent);
}

QPushButton *presetButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setStyleSheet(style::borderedButtonCss());
    button->setFont(style::font(style::Text::Caption));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

BulkExportSheet::BulkExportSheet(QList<InvoicePtr> documents, Services services, QWidget *parent)
    : QDialog(parent), m_documents(std::move(documents)), m_services(std::move(services))
{
    // Runs before the widgets are built so the document resources are available to them.
    initDocumentsResources();
    setObjectName(QStringLiteral("bulkExportSheet"));
    setWindowTitle(tr("Export PDF"));
    setFixedSize(480, 500);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    column->addWidget(formDivider(this));
    column->addWidget(makeForm(), 1);
    column->addWidget(formDivider(this));
    column->addWidget(makeFooter());

    // Segment index 0 is the first caption, "Všetky", which both controls show selected.
    m_filter.type = 0;
    m_filter.paid = 0;
    // setPeriod calls refresh, which uses the count label, export and cancel buttons and progress
    // bar, so it must follow makeHeader, makeForm and makeFooter.
    setPeriod(thisMonthPeriod(m_services.clock.now()));
    // This connection needs m_progress, made in makeFooter above.
    connect(&m_watcher, &QFutureWatcher<BulkExportOutcome>::progressValueChanged, m_progress,
            &QProgressBar::setValue);
    connect(&m_watcher, &QFutureWatcher<BulkExportOutcome>::finished, this, &BulkExportSheet::finishExport);
}

BulkExportSheet::~BulkExportSheet()
{
    // A worker still writing stops before its next document; it owns copies of everything it needs.
    m_watcher.cancel();
}

BulkExportSheet *BulkExportSheet::open(QWidget *parent, const QList<InvoicePtr> &documents, Services services)
{
    auto *sheet = new BulkExportSheet(documents, std::move(services), parent);
    // The sheet frees itself when closed; callers may hold the returned pointer only until then.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->show();
    return sheet;
}

QWidget *BulkExportSheet::makeHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(24, 20, 24, 12);
    row->addWidget(makeLabel(tr("Export PDF"), style::font(style::Text::Title2, QFont::Bold),
                             palette().color(QPalette::WindowText), header));
    row->addStretch(1);
    m_cancel = new QPushButton(tr("Zrušiť"), header);
    m_cancel->setStyleSheet(style::borderedButtonCss());
    // Not auto-default, so Enter triggers the default export button and not this one.
    m_cancel->setAutoDefault(false);
    row->addWidget(m_cancel);
    // While exporting, this button stops the export and the sheet stays open; otherwise it closes
    // the sheet as rejected.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (isExporting())
            cancelExport();
        else
            reject();
    });
    return header;
}

QWidget *BulkExportSheet::makeForm()
{
    auto *form = new QWidget(this);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(8);

    column->addWidget(sectionTitle(tr("Dátumové obdobie"), form));
    m_from = new DateRow(tr("Od"), form);
    m_to = new DateRow(tr("Do"), form);
    column->addWidget(m_from);
    column->addWidget(m_to);
    auto *presets = new QHBoxLayout;
    presets->setSpacing(8);
    m_thisMonth = presetButton(tr("Tento mesiac"), form);
    m_thisYear = presetButton(tr("Tento rok"), form);
    m_lastYear = presetButton(tr("Minulý rok"), form);
    presets->addWidget(m_thisMonth);
    presets->addWidget(m_thisYear);
    presets->addWidget(m_lastYear);
    presets->addStretch(1);
    column->addLayout(presets);
    column->addSpacing(10);

    column->addWidget(sectionTitle(tr("Typ dokladu"), form));
    // The index of a segment, in caption order, becomes m_filter.type unchanged, and
    // bulkExportDocuments reads it from there.
    m_type = new SegmentedControlWidget({tr("Všetky"), tr("Faktúry"), tr("Zálohové"), tr("Cenové"), tr("Dobropisy")},
                                        form);
    m_type->setAccessibleName(tr("Typ"));
    m_type->setCurrentIndex(0);
    column->addWidget(m_type);
    column->addSpacing(10);

    column->addWidget(sectionTitle(tr("Stav"), form));
    m_paid = new SegmentedControlWidget({tr("Všetky"), tr("Neuhradené"), tr("Uhradené")}, form);
    m_paid->setAccessibleName(tr("Stav"));
    m_paid->setCurrentIndex(0);
    column->addWidget(m_paid);
    column->addSpacing(14);

    auto *countRow = new QHBoxLayout;
    countRow->setSpacing(8);
    m_countSymbol = new SymbolWidget(documentSymbol("doc-text"), style::secondaryText(), 14, form);
    countRow->addWidget(m_countSymbol);
    m_count = makeLabel(QString(), style::font(style::Text::Body), palette().color(QPalette::WindowText), form);
    countRow->addWidget(m_count, 1);
    column->addLayout(countRow);
    column->addStretch(1);

    connect(m_from, &DateRow::dateEdited, this, [this](const QDate &date) {
        m_filter.from = date;
        refresh();
    });
    connect(m_to, &DateRow::dateEdited, this, [this](const QDate &date) {
        m_filter.to = date;
        refresh();
    });
    // Each preset computes its period from the injected clock at the moment of the click.
    connect(m_thisMonth, &QPushButton::clicked, this,
            [this] { setPeriod(thisMonthPeriod(m_services.clock.now())); });
    connect(m_thisYear, &QPushButton::clicked, this, [this] { setPeriod(thisYearPeriod(m_services.clock.now())); });
    connect(m_lastYear, &QPushButton::clicked, this, [this] { setPeriod(lastYearPeriod(m_services.clock.now())); });
    connect(m_type, &SegmentedControlWidget::activated, this, [this](int index) {
        m_filter.type = index;
        refresh();
    });
    connect(m_paid, &SegmentedControlWidget::activated, this, [this](int index) {
        m_filter.paid = index;
        refresh();
    });
    return form;
}

QWidget *BulkExportSheet::makeFooter()
{
    auto *footer = new QWidget(this);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(24, 16, 24, 16);
    row->setSpacing(12);
    m_progress = new QProgressBar(footer);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(8);
    m_progress->hide();
    row->addWidget(m_progress, 1);
    row->addStretch(0);
    // The button gets its text in refresh, which puts the match count into it.
    m_export = new QPushButton(footer);
    m_export->setStyleSheet(style::prominentButtonCss());
    m_export->setDefault(true);
    m_export->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_export);
    connect(m_export, &QPushButton::clicked, this, &BulkExportSheet::exportDocuments);
    return footer;
}

void BulkExportSheet::setPeriod(const ExportPeriod &period)
{
    // The filter and the two date rows are set together, so what is shown matches what is
    // filtered.
    m_filter.from = period.from;
    m_filter.to = period.to;
    m_from->setDate(period.from);
    m_to->setDate(period.to);
    refresh();
}

QList<InvoicePtr> BulkExportSheet::matchingDocuments() const
{
    return bulkExportDocuments(m_documents, m_filter);
}

void BulkExportSheet::refresh()
{
    // The count is recomputed from all documents on every refresh.
    const int count = int(matchingDocuments().size());
    m_count->setText(BulkExportTexts::countText(count));
    QPalette pal = m_count->palette();
    // A zero count is shown in the secondary colour.
    pal.setColor(QPalette::WindowText, count > 0 ? palette().color(QPalette::WindowText) : style::secondaryText());
    m_count->setPalette(pal);
    m_export->setText(BulkExportTexts::buttonText(count));
    const bool busy = isExporting();
    m_export->setEnabled(count > 0 && !busy);
    // The filter controls are locked during an export, so the shown filter matches what is being
    // written.
    for (QWidget *control : std::initializer_list<QWidget *>{m_from, m_to, m_thisMonth, m_thisYear, m_lastYear,
                                                             m_type, m_paid})
        control->setEnabled(!busy);
    // The same button reads "Zastaviť" while busy, since it then stops the export.
    m_cancel->setText(busy ? tr("Zastaviť") : tr("Zrušiť"));
    m_progress->setVisible(busy);
}

void BulkExportSheet::exportDocuments()
{
    // The matches are read again at the click, so the export covers exactly what the count showed.
    const QList<InvoicePtr> documents = matchingDocuments();
    if (documents.isEmpty() || isExporting())
        return;
    // Without a chooseFolder service no folder is picked and nothing is exported.
    const QString folder = m_services.dialogs.chooseFolder ? m_services.dialogs.chooseFolder(this) : QString();
    if (folder.isEmpty())
        return; // cancelled: the sheet stays as it was
    // Kept for finishExport, which opens this folder when done.
    m_folder = folder;
    // What the files print is read here, on the store's thread; the worker only draws and writes.
    const InvoicePdfOptions options = invoicePdfOptions(m_services.settings);
    // One progress step per matching document.
    m_progress->setRange(0, int(documents.size()));
    m_progress->setValue(0);
    m_watcher.setFuture(startBulkPdfExport(folder, bulkExportItems(documents, options), options));
    // refresh follows setFuture so the controls switch to their busy state for the export just
    // started.
    refresh();
}

void BulkExportSheet::cancelExport()
{
    m_watcher.cancel();
}

void BulkExportSheet::finishExport()
{
    // refresh comes first so the controls are unlocked whatever the outcome.
    refresh();
    const QFuture<BulkExportOutcome> future = m_watcher.future();
    // With no result to read there is nothing to report, and the sheet stays open.
    if (future.resultCount() == 0)
        return;
    const BulkExportOutcome outcome = future.result();
    // Opening the folder and accepting the sheet happen on success, and also after the report is
    // dismissed.
    const auto done = [this] {
        if (m_services.dialogs.openFolder)
            m_services.dialogs.openFolder(m_folder);
        accept();
    };
    if (outcome.failures.isEmpty() && !outcome.cancelled) {
        done();
        return;
    }
    // A stop without failures is shown as information; any failed document makes it a warning.
    auto *box = new MessageDialog(outcome.failures.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                                outcome.failures.isEmpty() ? tr("Export zastavený") : tr("Niektoré doklady sa neuložili"),
                                BulkExportTexts::outcomeText(outcome), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Closing the report in any way runs done, so the sheet closes after a stop or failures too.
    connect(box, &QMessageBox::finished, this, done);
    box->open();
    m_outcome = box;
}

void BulkExportSheet::reject()
{
    if (isExporting()) {
        cancelExport();
        return; // the sheet closes once the worker has stopped and its report was read
    }
    QDialog::reject();
}

} // namespace tolm
