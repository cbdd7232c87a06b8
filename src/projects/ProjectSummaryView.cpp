/*
 * Shows a ProjectSummary as a header (colour dot, title, source badge, tracked time) above a
 * three-column grid of figure cards. setProject stores the project and redraws it. When a model
 * context is given, each ModelContext::changed redraws the same project. Cards are created on
 * demand and kept, so a project with fewer figures hides the extra cards instead of deleting them.
 * figures() reports only the visible ones.
 */
#include "projects/ProjectSummaryView.h"

#include "model/AppSettings.h"
#include "model/ModelContext.h"
#include "ui/AppSourceBadge.h"
#include "projects/ProjectSummary.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

namespace {
// Cards per grid row: figure i goes to row i / 3, column i % 3.
constexpr int kColumns = 3;
} // namespace

ProjectSummaryView::ProjectSummaryView(const ProjectDetailServices &services, QWidget *parent)
    : ProjectDetailWidget(parent), m_services(services), m_dot(new QWidget), m_grid(new QGridLayout)
{
    setObjectName(QStringLiteral("projectSummary"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(28, 24, 28, 24);
    column->setSpacing(6);

    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    m_dot->setParent(this);
    m_dot->setFixedSize(12, 12);
    head->addWidget(m_dot);
    m_title = makeLabel(QString(), style::font(style::Text::Title, QFont::Bold), palette().color(QPalette::WindowText),
                        this);
    m_title->setObjectName(QStringLiteral("summaryTitle"));
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    head->addWidget(m_title, 1);
    m_badge = new AppSourceBadge(QString(), this);
    head->addWidget(m_badge);
    column->addLayout(head);
    m_subtitle = makeLabel(QString(), style::font(style::Text::Body), style::secondaryText(), this);
    m_subtitle->setObjectName(QStringLiteral("summarySubtitle"));
    // The 22 px left margin lines the subtitle up with the title, past the 12 px dot and the 10 px
    // spacing.
    m_subtitle->setContentsMargins(22, 0, 0, 0);
    column->addWidget(m_subtitle);
    column->addSpacing(14);

    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(12);
    column->addLayout(m_grid);
    column->addStretch(1);

    // Without a context the view does not follow model changes, and only setProject redraws it.
    if (m_services.context)
        connect(m_services.context, &ModelContext::changed, this, &ProjectSummaryView::showProject);
}

void ProjectSummaryView::setProject(const ProjectPtr &project)
{
    m_project = project;
    showProject();
}

QString ProjectSummaryView::titleText() const { return m_title->text(); }

QList<QPair<QString, QString>> ProjectSummaryView::figures() const
{
    QList<QPair<QString, QString>> shown;
    for (const auto &[label, value] : m_rows) {
        // Each label's parent is its card, so a hidden card means its figure is not in use.
        if (!label->parentWidget()->isHidden())
            shown.append({label->text(), value->text()});
    }
    return shown;
}

void ProjectSummaryView::showProject()
{
    // A null or deleted project leaves whatever was shown before on screen.
    if (!m_project || m_project->isDeleted())
        return;
    // Without settings, money uses MoneyStyle's default symbol and position.
    const MoneyStyle money = m_services.settings ? MoneyStyle::of(*m_services.settings) : MoneyStyle();
    const ProjectSummary summary = ProjectSummary::of(*m_project, money);
    m_title->setText(summary.title);
    m_subtitle->setText(summary.subtitle);
    // A 6 px radius on the 12 px square draws the dot as a circle.
    m_dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 6px;").arg(style::css(summary.color)));
    m_badge->setSource(summary.source);

    // One card per figure, three to a row; cards are made once and reused.
    while (m_rows.size() < summary.figures.size()) {
        auto *card = new QWidget(this);
        card->setObjectName(QStringLiteral("summaryCard"));
        card->setAttribute(Qt::WA_StyledBackground);
        card->setStyleSheet(QStringLiteral("#summaryCard { background: %1; border: 1px solid %2; border-radius: 10px; }")
                                .arg(style::css(style::cardBackground()), style::css(style::separator())));
        card->setMinimumWidth(150);
        auto *inner = new QVBoxLayout(card);
        inner->setContentsMargins(14, 10, 14, 12);
        inner->setSpacing(4);
        QLabel *label = makeLabel(QString(), style::font(style::Text::Caption), style::secondaryText(), card);
        QLabel *value = makeLabel(QString(), style::font(style::Text::Title3, QFont::Bold),
                                  palette().color(QPalette::WindowText), card);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        inner->addWidget(label);
        inner->addWidget(value);
        const int at = int(m_rows.size());
        // Cards are placed by their index. With six figures, the payment card lands on row 1,
        // column 2.
        m_grid->addWidget(card, at / kColumns, at % kColumns);
        m_rows.append(qMakePair(label, value));
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        const bool used = i < summary.figures.size();
        // Cards beyond the current figure count are hidden but keep their old text.
        m_rows[i].first->parentWidget()->setVisible(used);
        if (used) {
            m_rows[i].first->setText(summary.figures[i].label);
            m_rows[i].second->setText(summary.figures[i].value);
        }
    }
}

} // namespace tolm
