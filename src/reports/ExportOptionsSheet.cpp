/*
 * Runs the export dialog. It shows the request's count and period, lets the user pick a payment
 * filter and a layout, and renders a PDF or CSV off the main thread. ExportSheetModel holds the
 * request and the choices; each control change updates it and calls refresh, which updates the
 * labels, enables the buttons and refits the height. startExport takes a job from the model and
 * runs its render through QtConcurrent. finishExport then asks for a file, writes the bytes and
 * closes the sheet. The file chooser and writer come in as services.
 */
#include "reports/ExportOptionsSheet.h"

#include "pdf/DocumentFonts.h"
#include "model/AppSettings.h"
#include "model/KeyText.h"
#include "platform/Clock.h"
#include "model/ExportFileWriter.h"
#include "reports/ReportSymbols.h"
#include "ui/LabelWidget.h"
#include "ui/SaveFileDialog.h"
#include "ui/SegmentedControlWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"
#include "ui/SymbolWidget.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtConcurrent>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-level function.
static void initReportsQrc()
{
    Q_INIT_RESOURCE(reports);
}

namespace tolm {

void initReportsResources()
{
    // A function-local static runs the registration only once, however many screens call this; the
    // comma expression registers both resource files and yields true.
    static const bool done = (initReportsQrc(), initShellResources(), true);
    Q_UNUSED(done);
}

namespace {

ExportSheetOpener &installedOpener()
{
    // Empty until setExportSheetOpener installs one; while it is empty, openExportSheet builds the
    // real sheet.
    static ExportSheetOpener opener;
    return opener;
}

// Proposes the file name in the user's documents folder and passes the format's filter and default
// extension to the save dialog.
QString chooseFileOnDesktop(QWidget *parent, const QString &proposedName, ExportFormat format)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString filter = format == ExportFormat::Pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("CSV (*.csv)");
    return SaveFileDialog::choose(parent, QCoreApplication::translate("tolm::ExportOptionsSheet", "Uložiť export"),
                                  QDir(folder).filePath(proposedName), filter,
                                  format == ExportFormat::Pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
}

QWidget *infoRow(const QString &symbol, QLabel *label, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new SymbolWidget(symbol, style::secondaryText(), 14, row), 0, Qt::AlignTop);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    return row;
}

} // namespace

ExportSheetServices ExportSheetServices::desktop()
{
    return {chooseFileOnDesktop, ExportFileWriter::write};
}

ExportSheetOpener setExportSheetOpener(ExportSheetOpener opener)
{
    // Returns the previous opener, so the caller can put it back later.
    return std::exchange(installedOpener(), std::move(opener));
}

void openExportSheet(QWidget *parent, ExportRequest request)
{
    if (installedOpener()) {
        installedOpener()(parent, request);
        return;
    }
    auto *sheet = new ExportOptionsSheet(std::move(request), AppSettings::shared(), SystemClock::shared(),
                                         ExportSheetServices::desktop(), parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The sheet is window-modal over a parent and application-modal without one; WA_DeleteOnClose
    // frees it once it closes.
    sheet->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    sheet->open();
}

ExportOptionsSheet::ExportOptionsSheet(ExportRequest request, AppSettings &settings, const Clock &clock,
                                       ExportSheetServices services, QWidget *parent)
    : QDialog(parent), m_model(std::move(request)), m_settings(settings), m_clock(clock),
      m_services(std::move(services))
{
    initReportsResources();
    setWindowTitle(keyText(QT_TRANSLATE_NOOP("keys", "report_export_title")));
    setFixedWidth(360);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 28);
    layout->setSpacing(20);

    auto *symbol = new SymbolWidget(QStringLiteral(":/reports/icons/doc-badge-arrow-up.svg"), style::blue(), 44, this);
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    layout->addWidget(makeLabel(keyText(QT_TRANSLATE_NOOP("keys", "report_export_title")),
                                style::font(style::Text::Title2, QFont::Bold), palette().color(QPalette::WindowText),
                                this),
                      0, Qt::AlignHCenter);

    auto *info = new QWidget(this);
    auto *infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->setSpacing(4);
    const QFont subheadline = style::font(style::Text::Subheadline);
    m_count = makeLabel(QString(), subheadline, style::secondaryText(), info);
    m_period = makeLabel(m_model.periodText(), subheadline, style::secondaryText(), info);
    infoLayout->addWidget(infoRow(QStringLiteral(":/reports/icons/folder.svg"), m_count, info));
    infoLayout->addWidget(infoRow(QStringLiteral(":/reports/icons/calendar.svg"), m_period, info));
    layout->addWidget(info);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(style::css(style::separator())));
    layout->addWidget(divider);

    auto *options = new QWidget(this);
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->setSpacing(10);
    const QFont caption = style::font(style::Text::Caption);
    const auto addGroup = [&](const char *key, QWidget *control) {
        auto *group = new QVBoxLayout;
        group->setSpacing(6);
        group->addWidget(makeLabel(keyText(key), caption, style::secondaryText(), options));
        group->addWidget(control);
        optionsLayout->addLayout(group);
    };
    m_payment = new SegmentedControlWidget({keyText(QT_TRANSLATE_NOOP("keys", "report_export_all")),
                                            keyText(QT_TRANSLATE_NOOP("keys", "report_export_unpaid")),
                                            keyText(QT_TRANSLATE_NOOP("keys", "report_export_paid"))},
                                           options);
    // Index 0 is All in PaymentFilter's numbering. It is set before the signal is connected
    // further down, so the model is not touched here.
    m_payment->setCurrentIndex(0); // all documents
    m_payment->setAccessibleName(keyText(QT_TRANSLATE_NOOP("keys", "report_export_payment")));
    addGroup(QT_TRANSLATE_NOOP("keys", "report_export_payment"), m_payment);
    m_layout = new QComboBox(options);
    m_layout->setAccessibleName(keyText(QT_TRANSLATE_NOOP("keys", "report_export_format")));
    // The four items follow ExportLayout's order (Detailed, Daily, Weekly, Total), because the
    // combo's index goes to setExportMode as it is.
    m_layout->addItems({keyText(QT_TRANSLATE_NOOP("keys", "report_export_mode_detailed")),
                        keyText(QT_TRANSLATE_NOOP("keys", "report_export_mode_daily")),
                        keyText(QT_TRANSLATE_NOOP("keys", "report_export_mode_weekly")),
                        keyText(QT_TRANSLATE_NOOP("keys", "report_export_mode_total"))});
    m_layout->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addGroup(QT_TRANSLATE_NOOP("keys", "report_export_format_label"), m_layout);
    layout->addWidget(options);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_pdf = new QPushButton(this);
    m_pdf->setIcon(symbolIcon(QStringLiteral(":/reports/icons/doc-text-fill.svg"), Qt::white));
    // The two buttons share the row: narrower side padding than the shell's large buttons.
    const QString narrow = QStringLiteral("QPushButton { padding: 7px 6px; }");
    // An invisible border keeps the filled button as tall as the bordered one beside it.
    m_pdf->setStyleSheet(style::prominentButtonCss(true) + narrow +
                         QStringLiteral("QPushButton { border: 1px solid transparent; }"));
    m_csv = new QPushButton(symbolIcon(QStringLiteral(":/reports/icons/tablecells.svg"), style::blue()),
                            keyText(QT_TRANSLATE_NOOP("keys", "report_export_csv")), this);
    m_csv->setStyleSheet(style::borderedButtonCss(true) + narrow +
                         QStringLiteral("QPushButton:disabled { color: %1; }").arg(style::css(style::tertiaryText())));
    for (QPushButton *button : {m_pdf, m_csv}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    m_noProjects = makeLabel(keyText(QT_TRANSLATE_NOOP("keys", "report_export_no_projects")), caption,
                             style::secondaryText(), this);
    m_noProjects->setWordWrap(true);
    m_noProjects->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_noProjects);

    m_status = makeLabel(QString(), caption, style::secondaryText(), this);
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignHCenter);
    m_status->hide();
    layout->addWidget(m_status);

    m_cancel = new QPushButton(keyText(QT_TRANSLATE_NOOP("keys", "cancel")), this);
    m_cancel->setStyleSheet(style::plainButtonCss(style::secondaryText(), false, 13));
    m_cancel->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_cancel, 0, Qt::AlignHCenter);

    // Each control hands its index to the model and refreshes, so the count, the PDF button's text
    // and the enabled states follow the choice.
    connect(m_payment, &SegmentedControlWidget::currentIndexChanged, this, [this](int index) {
        m_model.setPaymentFilter(index);
        refresh();
    });
    connect(m_layout, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.setExportMode(index);
        refresh();
    });
    connect(m_pdf, &QPushButton::clicked, this, &ExportOptionsSheet::exportPdf);
    connect(m_csv, &QPushButton::clicked, this, &ExportOptionsSheet::exportCsv);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // This first refresh fills in the count, names the PDF button and sets the starting height.
    refresh();
}

ExportOptionsSheet::~ExportOptionsSheet() = default;

void ExportOptionsSheet::refresh()
{
    m_count->setText(m_model.countText());
    m_pdf->setText(m_model.pdfButtonText());
    const bool canExport = m_model.canExport();
    // The buttons and choices stay disabled while an export runs, so a second export can't start
    // and the choices can't change under the running one.
    m_pdf->setEnabled(canExport && !m_exporting);
    m_csv->setEnabled(canExport && !m_exporting);
    m_payment->setEnabled(!m_exporting);
    m_layout->setEnabled(!m_exporting);
    // With nothing to export, the note shows under the disabled buttons, and fitHeight makes room
    // for it.
    m_noProjects->setVisible(!canExport);
    fitHeight();
}

void ExportOptionsSheet::fitHeight()
{
    // Notes come and go below the buttons: the sheet takes the height its rows need at its width,
    // with no gap left behind and nothing squeezed.
    QLayout *rows = layout();
    // Activating the layout first applies any label just shown or hidden, so the height read
    // afterwards is current.
    rows->activate();
    resize(width(), rows->hasHeightForWidth() ? rows->totalHeightForWidth(width()) : rows->totalSizeHint().height());
}

void ExportOptionsSheet::startExport(ExportFormat format)
{
    if (m_exporting || !m_model.canExport())
        return;
    if (format == ExportFormat::Pdf)
        documentFontFamilies(); // the document fonts are registered here, before drawing starts elsewhere
    // The clock is read once here, so the whole export uses a single moment.
    const ExportJob job = m_model.job(format, m_settings, m_clock.now());
    // The flag is set before refresh, so the buttons go disabled at once.
    m_exporting = true;
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(style::css(style::secondaryText())));
    m_status->setText(tr("Pripravujem export…"));
    m_status->show();
    refresh();
    // Drawing thousands of sessions takes a moment: it runs beside the screen, on the plain copies.
    m_watcher = new QFutureWatcher<ExportResult>(this);
    // The job is captured by value for the callback. The watcher is cleared before finishExport,
    // so another export could start from there.
    connect(m_watcher, &QFutureWatcher<ExportResult>::finished, this, [this, job] {
        const ExportResult result = m_watcher->result();
        m_watcher->deleteLater();
        m_watcher = nullptr;
        finishExport(job, result);
    });
    // QtConcurrent::run executes job.render on the global thread pool; the watcher's finished
    // signal comes back to this sheet.
    m_watcher->setFuture(QtConcurrent::run(job.render));
}

void ExportOptionsSheet::finishExport(const ExportJob &job, const ExportResult &result)
{
    // The sheet is enabled again first, so the user can retry after a failure or a cancelled save
    // dialog.
    m_exporting = false;
    m_status->hide();
    refresh();
    if (!result.ok()) {
        showFailure(result.error);
        return;
    }
    // An empty result counts as a failure even when no error was reported, and nothing is saved.
    if (result.bytes.isEmpty()) {
        showFailure(tr("Export vyšiel prázdny, súbor sa neuložil."));
        return;
    }
    const QString chosen = m_services.chooseFile(this, job.proposedFileName, job.format);
    // An empty path means the save dialog was cancelled; the sheet stays open without a message.
    if (chosen.isEmpty())
        return;
    const QString path = ExportSheetModel::withExtension(chosen, job.format);
    // writeFile reports a failure as a non-empty message, which is shown in red under the buttons.
    const QString error = m_services.writeFile(path, result.bytes);
    if (!error.isEmpty()) {
        showFailure(error);
        return;
    }
    // The callback is copied out before accept(), which closes the sheet and, under
    // WA_DeleteOnClose, schedules its deletion. It runs only after a successful save.
    const std::function<void()> afterExport = m_model.request().afterExport;
    accept();
    if (afterExport)
        afterExport();
}

void ExportOptionsSheet::showFailure(const QString &text)
{
    // Failures use the same status line as startExport's grey progress text, now in red; fitHeight
    // makes room for a long message.
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(style::css(style::red())));
    m_status->setText(text);
    m_status->show();
    fitHeight();
}

} // namespace tolm
