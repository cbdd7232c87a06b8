#pragma once

#include "platform/Clock.h"
#include "projects/NewProjectForm.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tolm {

class AppSettings;
class ColorSwatchRowWidget;
class SheetButtonBar;

// The sheet in which the user creates a project by hand: name, colour, job (none, an existing one, or
// a new one typed in place), hourly rate and the address pattern that books browser time to it. Its
// state and what creating does are NewProjectForm's; this only lays them out and binds them.
class NewProjectView : public QDialog {
    Q_OBJECT
public:
    NewProjectView(ModelContext &context, AppSettings &settings, const ProjectListSettings &listSettings,
                   const QHash<QString, QString> &groupColors, const std::optional<QString> &preselectedGroup,
                   const Clock &clock = SystemClock::shared(), QWidget *parent = nullptr);

    const NewProjectForm &form() const { return m_form; }
    // The project stored by "Vytvoriť" (nullptr before).
    const ProjectPtr &createdProject() const { return m_created; }

    QLineEdit *nameField() const { return m_name; }
    ColorSwatchRowWidget *swatches() const { return m_swatches; }
    QComboBox *groupPicker() const { return m_group; }
    QWidget *newGroupRow() const { return m_newGroupRow; }
    QLineEdit *newGroupField() const { return m_newGroupName; }
    QToolButton *newGroupCloseButton() const { return m_closeNewGroup; }
    QLabel *newGroupHint() const { return m_hint; }
    QLineEdit *rateField() const { return m_rate; }
    QLineEdit *urlField() const { return m_url; }
    SheetButtonBar *buttons() const { return m_buttons; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillGroupPicker();
    void showForm();
    void create();

    NewProjectForm m_form;
    AppSettings &m_settings;
    const Clock &m_clock;
    ProjectPtr m_created;
    bool m_filling = false;
    QString m_pickerState; // what the group picker was last filled for

    QLineEdit *m_name;
    ColorSwatchRowWidget *m_swatches;
    QComboBox *m_group;
    QWidget *m_newGroupRow;
    QLineEdit *m_newGroupName;
    QToolButton *m_closeNewGroup;
    QLabel *m_hint;
    QLineEdit *m_rate;
    QLineEdit *m_url;
    SheetButtonBar *m_buttons;
};

} // namespace tolm
