#pragma once

#include "model/FCPProject.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace tolm {

class NewDocumentModel;

// The checklist of the chosen client's unbilled projects: ticking a project adds its hours as a line,
// unticking removes that line again; a ticked project shows the amount of its line.
class ProjectChecklistWidget : public QWidget {
    Q_OBJECT
public:
    ProjectChecklistWidget(NewDocumentModel &model, QWidget *parent = nullptr);

    void refresh();
    int rowCount() const { return int(m_rows.size()); }
    QCheckBox *checkBox(int row) const;
    QString projectName(int row) const;
    QString captionText(int row) const;
    // The amount shown at the row's end; empty while none is shown.
    QString amountText(int row) const;

private:
    struct Row {
        QString projectId;
        QCheckBox *check;
        QLabel *name;
        QLabel *caption;
        QLabel *amount;
    };
    NewDocumentModel &m_model;
    QVBoxLayout *m_rowsLayout;
    QList<Row> m_rows;
    QList<ProjectPtr> m_shown;
};

} // namespace tolm
