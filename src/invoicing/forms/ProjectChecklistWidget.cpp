/*
 * Shows one checkbox row per project that NewDocumentModel::unpaidProjects returns, with the
 * project's name, the model's caption and, on the right, the model's amount text. refresh rebuilds
 * the rows only when the project list has changed. It then always copies the model's inclusion
 * state and amounts into every row. Ticking a box calls toggleProjectInclusion with that row's
 * project id, and the index accessors read the rows back.
 */
#include "invoicing/forms/ProjectChecklistWidget.h"

#include "ui/FormPartsWidget.h"
#include "invoicing/forms/NewDocumentModel.h"
#include "model/UuidText.h"
#include "ui/LabelWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tolm {

ProjectChecklistWidget::ProjectChecklistWidget(NewDocumentModel &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(6);
    column->addWidget(makeLabel(tr("Zahrň projekty do faktúry (len neuhradené)"), style::font(style::Text::Caption),
                                style::secondaryText(), this));
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(6);
    column->addLayout(m_rowsLayout);
    // The rows layout must exist before this first refresh fills it.
    refresh();
}

void ProjectChecklistWidget::refresh()
{
    const QList<ProjectPtr> projects = m_model.unpaidProjects();
    // Rows are rebuilt only when the list itself differs; otherwise the existing widgets are kept
    // and only updated below.
    if (projects != m_shown) {
        m_shown = projects;
        // Deleting each row's line widget also deletes its checkbox and labels, which are its
        // children.
        for (const Row &row : std::as_const(m_rows))
            delete row.check->parentWidget();
        m_rows.clear();
        for (const ProjectPtr &project : projects) {
            auto *line = new QWidget(this);
            auto *layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(8);
            Row row;
            row.projectId = uuidText(project->id());
            row.check = new QCheckBox(line);
            row.check->setCursor(Qt::PointingHandCursor);
            layout->addWidget(row.check);
            auto *texts = new QVBoxLayout;
            texts->setSpacing(1);
            row.name = makeLabel(project->name(), style::font(style::Text::Body), QColor(0x1D, 0x1D, 0x1F), line);
            row.caption = makeLabel(m_model.projectCaption(*project), style::font(style::Text::Caption2),
                                    style::secondaryText(), line);
            texts->addWidget(row.name);
            texts->addWidget(row.caption);
            layout->addLayout(texts, 1);
            row.amount =
                makeLabel(QString(), style::monospacedDigits(style::Text::Caption), QColor(0x1D, 0x1D, 0x1F), line);
            row.amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            layout->addWidget(row.amount);
            m_rowsLayout->addWidget(line);
            // The id is copied into the lambda, so the connection does not depend on the Row,
            // which is copied into m_rows afterwards.
            const QString id = row.projectId;
            connect(row.check, &QCheckBox::toggled, this,
                    [this, id](bool on) { m_model.toggleProjectInclusion(id, on); });
            m_rows.append(row);
        }
    }
    for (const Row &row : std::as_const(m_rows)) {
        const bool included = m_model.isProjectIncluded(row.projectId);
        if (row.check->isChecked() != included) {
            // Blocking signals keeps this sync from emitting toggled, which would call
            // toggleProjectInclusion back into the model.
            const QSignalBlocker blocker(row.check);
            row.check->setChecked(included);
        }
        // A project for which the model gives no amount shows an empty label.
        row.amount->setText(m_model.projectAmountText(row.projectId).value_or(QString()));
    }
}

QCheckBox *ProjectChecklistWidget::checkBox(int row) const
{
    // Out-of-range rows give nullptr here and empty text in the other accessors.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).check : nullptr;
}

QString ProjectChecklistWidget::projectName(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).name->text() : QString();
}

QString ProjectChecklistWidget::captionText(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).caption->text() : QString();
}

QString ProjectChecklistWidget::amountText(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).amount->text() : QString();
}

} // namespace tolm
