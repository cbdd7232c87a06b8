#pragma once

#include "clients/ClientForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tolm {

class FormSectionCard;
class ModelContext;

// The sheet in which a client is created or changed: contact, billing data (the address as street,
// city and postal code) and notes. Nothing is written until "Vytvoriť" / "Uložiť"; "Zrušiť" and
// closing the sheet discard what was typed.
class ClientFormView : public QDialog {
    Q_OBJECT
public:
    ClientFormView(ModelContext &context, ClientFormMode mode, QWidget *parent = nullptr,
                   const Clock &clock = SystemClock::shared());

    // Opens the form window-modal over the caller's window; it deletes itself when it closes.
    static ClientFormView *present(QWidget *parent, ModelContext &context, ClientFormMode mode);

    const ClientFormMode &mode() const { return m_mode; }
    // The texts as typed.
    ClientFormFields fields() const;

    // "Vytvoriť" / "Uložiť": writes the client, saves the store and closes.
    void save();

    QLabel *titleLabel() const { return m_title; }
    // The field bound to one of the form's texts, by its name ("companyName", "addrCity", …).
    QLineEdit *field(const QString &name) const;
    QPlainTextEdit *notesField() const { return m_notes; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    void clientSaved(const tolm::ClientPtr &client);

private:
    QLineEdit *addField(FormSectionCard *section, const QString &name, const QString &label,
                        const QString &text);
    void updateSaveButton();

    ModelContext &m_context;
    ClientFormMode m_mode;
    const Clock &m_clock;
    QLabel *m_title = nullptr;
    QHash<QString, QLineEdit *> m_fields;
    QPlainTextEdit *m_notes = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace tolm
