/*
 * Lays out the new-project sheet and keeps it in step with a NewProjectForm. Each widget signal
 * writes one value into the form and then calls showForm, which repaints every widget from the
 * form. The group picker is rebuilt only when the pending name or the choice changes, with
 * m_filling muting the picker's own signals during the rebuild. Create asks the form to store the
 * project and closes the sheet only when one is returned.
 */
#include "projects/NewProjectView.h"

#include "model/AppSettings.h"
#include "model/KeyText.h"
#include "ui/AppSourceBadge.h"
#include "projects/ColorSwatchRowWidget.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/SheetButtonBar.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolm {

namespace {
// These are the sheet's base heights; the taller one leaves room for the new-group row, and
// showForm grows either one when the layout's minimum needs more.
constexpr int kWidth = 390;
constexpr int kHeight = 470;
constexpr int kHeightWithNewGroup = 510;

// Adds a nested vertical layout with the given spacing to the sheet's column and returns it for
// the caller to fill.
QVBoxLayout *section(QVBoxLayout *column, int spacing)
{
    auto *layout = new QVBoxLayout;
    layout->setSpacing(spacing);
    column->addLayout(layout);
    return layout;
}
} // namespace

NewProjectView::NewProjectView(ModelContext &context, AppSettings &settings, const ProjectListSettings &listSettings,
                               const QHash<QString, QString> &groupColors,
                               const std::optional<QString> &preselectedGroup, const Clock &clock, QWidget *parent)
    : QDialog(parent), m_form(context, listSettings, groupColors, preselectedGroup), m_settings(settings),
      m_clock(clock)
{
    initProjectResources();
    setObjectName(QStringLiteral("newProjectSheet"));
    setWindowTitle(keyText(QT_TRANSLATE_NOOP("keys", "new_project_title")));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);

    column->addWidget(makeLabel(keyText(QT_TRANSLATE_NOOP("keys", "new_project_title")),
                                style::font(style::Text::Title2, QFont::Bold), palette().color(QPalette::WindowText),
                                this));

    QVBoxLayout *name = section(column, 6);
    name->addWidget(SheetButtonBar::caption(keyText(QT_TRANSLATE_NOOP("keys", "new_project_name_label")), this));
    m_name = SheetButtonBar::textField(keyText(QT_TRANSLATE_NOOP("keys", "new_project_name_placeholder")), this);
    name->addWidget(m_name);

    QVBoxLayout *color = section(column, 8);
    color->addWidget(SheetButtonBar::caption(keyText(QT_TRANSLATE_NOOP("keys", "new_project_color_label")), this));
    m_swatches = new ColorSwatchRowWidget(NewProjectForm::palette(), 26, 8, this);
    color->addWidget(m_swatches);

    QVBoxLayout *group = section(column, 6);
    group->addWidget(SheetButtonBar::caption(keyText(QT_TRANSLATE_NOOP("keys", "new_project_group_label")), this));
    m_group = new QComboBox(this);
    m_group->setAccessibleName(keyText(QT_TRANSLATE_NOOP("keys", "new_project_group_label")));
    m_group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_group->setMaxVisibleItems(16);
    group->addWidget(m_group);
    m_newGroupRow = new QWidget(this);
    auto *newGroup = new QHBoxLayout(m_newGroupRow);
    newGroup->setContentsMargins(0, 0, 0, 0);
    newGroup->setSpacing(6);
    newGroup->addWidget(
        new ProjectSymbolWidget(QStringLiteral("folder.badge.plus"), style::secondaryText(), 14, m_newGroupRow));
    m_newGroupName =
        SheetButtonBar::textField(keyText(QT_TRANSLATE_NOOP("keys", "new_project_group_placeholder")), m_newGroupRow);
    newGroup->addWidget(m_newGroupName, 1);
    m_closeNewGroup = new QToolButton(m_newGroupRow);
    m_closeNewGroup->setIcon(projectSymbolIcon(QStringLiteral("xmark"), style::secondaryText()));
    m_closeNewGroup->setIconSize(QSize(11, 11));
    m_closeNewGroup->setAutoRaise(true);
    m_closeNewGroup->setCursor(Qt::PointingHandCursor);
    m_closeNewGroup->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 3px; }"));
    newGroup->addWidget(m_closeNewGroup);
    group->addWidget(m_newGroupRow);
    m_hint = makeLabel(QString(), style::font(style::Text::Caption2), style::secondaryText(), this);
    m_hint->setWordWrap(true);
    group->addWidget(m_hint);

    QVBoxLayout *rate = section(column, 6);
    rate->addWidget(SheetButtonBar::caption(keyText(QT_TRANSLATE_NOOP("keys", "new_project_rate_label")), this));
    auto *rateRow = new QHBoxLayout;
    rateRow->setSpacing(6);
    // The placeholder "0" matches the form's rule that an empty rate means the default rate.
    m_rate = SheetButtonBar::textField(QStringLiteral("0"), this);
    m_rate->setFixedWidth(90);
    rateRow->addWidget(m_rate);
    rateRow->addWidget(makeLabel(settings.currencySymbol() + QStringLiteral("/h"), style::font(style::Text::Body),
                                 style::secondaryText(), this));
    rateRow->addStretch(1);
    rate->addLayout(rateRow);

    QVBoxLayout *url = section(column, 6);
    auto *urlHeading = new QHBoxLayout;
    urlHeading->setSpacing(4);
    urlHeading->addWidget(new AppSourceBadge(QStringLiteral("Web"), this));
    urlHeading->addWidget(SheetButtonBar::caption(keyText(QT_TRANSLATE_NOOP("keys", "new_project_url_label")), this));
    urlHeading->addStretch(1);
    url->addLayout(urlHeading);
    m_url = SheetButtonBar::textField(keyText(QT_TRANSLATE_NOOP("keys", "new_project_url_placeholder")), this);
    QFont urlFont = m_url->font();
    urlFont.setPixelSize(12);
    m_url->setFont(urlFont);
    url->addWidget(m_url);

    column->addStretch(1);
    m_buttons = new SheetButtonBar(keyText(QT_TRANSLATE_NOOP("keys", "cancel")),
                                   keyText(QT_TRANSLATE_NOOP("keys", "new_project_create_btn")), this);
    column->addWidget(m_buttons);

    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_form.setName(text);
        showForm();
    });
    connect(m_swatches, &ColorSwatchRowWidget::picked, this, [this](const QString &hex) {
        m_form.setSelectedColor(hex);
        showForm();
    });
    // Rebuilding the picker emits this signal on clear and setCurrentIndex. m_filling turns those
    // programmatic changes into no-ops, and index -1 (an empty or unmatched picker) carries no
    // choice.
    connect(m_group, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_filling || index < 0)
            return;
        m_form.selectGroup(m_group->itemData(index).toString());
        showForm();
        // Choosing the new-group entry opens the row, so focus moves to its field for typing at
        // once.
        if (m_form.showNewGroupField())
            m_newGroupName->setFocus();
    });
    connect(m_newGroupName, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_form.setNewGroupName(text);
        showForm();
    });
    // Return in the new-group field records the group and selects it without creating the project.
    connect(m_newGroupName, &QLineEdit::returnPressed, this, [this] {
        m_form.createInlineGroup();
        showForm();
    });
    // The filter lets eventFilter see keys in this field before the dialog does.
    m_newGroupName->installEventFilter(this);
    connect(m_closeNewGroup, &QToolButton::clicked, this, [this] {
        m_form.cancelInlineGroup();
        showForm();
    });
    // The field's base style sheet is captured once, so the red border is appended to it rather
    // than stacked on an earlier red rule, and restoring the base removes it.
    const QString fieldCss = m_rate->styleSheet();
    connect(m_rate, &QLineEdit::textChanged, this, [this, fieldCss](const QString &text) {
        // Text that cannot be read keeps the last rate; the field says so.
        const bool readable = m_form.setRateText(text);
        m_rate->setProperty("invalid", !readable);
        m_rate->setStyleSheet(
            readable
                ? fieldCss
                : fieldCss +
                      QStringLiteral("QLineEdit, QLineEdit:focus { border-color: %1; }").arg(style::css(style::red())));
    });
    // The URL pattern affects nothing else on the sheet, so showForm is not called.
    connect(m_url, &QLineEdit::textChanged, this, [this](const QString &text) { m_form.setUrlPattern(text); });
    connect(m_buttons->confirmButton(), &QPushButton::clicked, this, &NewProjectView::create);
    connect(m_buttons->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);

    // The first paint fills the picker, selects the proposed colour and group, and sizes the
    // sheet.
    showForm();
    m_name->setFocus();
}

bool NewProjectView::eventFilter(QObject *watched, QEvent *event)
{
    // Escape in the new-group field closes the row, not the sheet.
    if (watched == m_newGroupName && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        m_form.cancelInlineGroup();
        showForm();
        // Returning true consumes the key, so QDialog's own Escape handling, which would reject
        // the sheet, never runs.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void NewProjectView::fillGroupPicker()
{
    // The picker (and the store's job names in it) changes only with the pending job or the choice, not
    // with every letter of the project's name.
    const QString state = m_form.pendingGroupName() + u'\n' + m_form.selectedEvent();
    // The state joins the pending name and the choice with a newline, and an empty picker always
    // fills, so the first call builds it. Typing "Nova" in the new-group row changes the state and
    // rebuilds; typing in the project name leaves it equal and returns here.
    if (m_group->count() > 0 && state == m_pickerState)
        return;
    m_pickerState = state;
    // Set before clear, so the currentIndexChanged signals the rebuild causes do not call
    // selectGroup.
    m_filling = true;
    m_group->clear();
    // Item data holds the value handed to selectGroup: empty for no group, kNewGroupTag for the
    // create entry, kPendingGroup for the typed name, and the name itself for existing groups.
    m_group->addItem(keyText(QT_TRANSLATE_NOOP("keys", "new_project_no_group")), QString());
    m_group->addItem(projectSymbolIcon(QStringLiteral("folder.badge.plus"), style::blue()),
                     keyText(QT_TRANSLATE_NOOP("keys", "new_project_create_group")),
                     QString::fromLatin1(NewProjectForm::kNewGroupTag));
    const QString pending = m_form.pendingGroupName();
    // The pending entry appears only once the typed name has more than blanks.
    if (!pending.isEmpty())
        m_group->addItem(QStringLiteral("📁 ") + pending, QString::fromLatin1(NewProjectForm::kPendingGroup));
    const QStringList names = m_form.groupNames();
    // A separator is added only when there are existing groups to set apart from the fixed
    // entries.
    if (!names.isEmpty())
        m_group->insertSeparator(m_group->count());
    for (const QString &name : names)
        m_group->addItem(name, name);
    // A choice the picker does not list (the pending entry without a name) shows as none.
    m_group->setCurrentIndex(m_group->findData(m_form.selectedEvent()));
    m_filling = false;
}

void NewProjectView::showForm()
{
    fillGroupPicker();
    m_swatches->setSelected(m_form.selectedColor());
    const bool row = m_form.showNewGroupField();
    m_newGroupRow->setVisible(row);
    // The text is written back only when it differs, and with signals blocked. This keeps a clear
    // after create or cancel from calling setNewGroupName again, and leaves the field untouched
    // while the user types.
    if (m_newGroupName->text() != m_form.newGroupName()) {
        const QSignalBlocker blocker(m_newGroupName);
        m_newGroupName->setText(m_form.newGroupName());
    }
    const QString pending = m_form.pendingGroupName();
    m_hint->setVisible(!pending.isEmpty());
    // The hint fills the key text with the pending name, such as "Nova", and is hidden while no
    // name is pending.
    m_hint->setText(keyText(QT_TRANSLATE_NOOP("keys", "new_project_group_hint")).arg(pending));
    m_buttons->confirmButton()->setEnabled(m_form.canCreate());
    const int wanted = row ? kHeightWithNewGroup : kHeight;
    // activate applies the row's new visibility to the layout before its minimum size is read.
    layout()->activate();
    // With the row shown the target is 510, but if wrapped hint text makes the layout need 530,
    // the larger value wins.
    setFixedHeight(std::max(wanted, layout()->totalMinimumSize().height()));
}

void NewProjectView::create()
{
    // A blank name yields nullptr and the sheet stays open; otherwise the stored project is kept
    // for createdProject.
    m_created = m_form.createProject(m_settings, m_clock);
    if (m_created)
        accept();
}

} // namespace tolm
