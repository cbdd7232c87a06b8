/*
 * Builds the card that asks for a note on a just-ended session: a header with an icon, the prompt
 * and the tracked text, a note field, and skip and save buttons. Saving puts the text accepted by
 * quickNoteToStore on the session and saves the model context. Skipping writes nothing. Both paths
 * end in finish, which emits closed at most once.
 */
#include "shell/QuickNoteSheet.h"

#include "model/ModelContext.h"
#include "shell/NoteFieldWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolWidget.h"
#include "shell/TodaySessions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcQuickNote, "tolm.shell.quicknote")

namespace tolm {

QuickNoteSheet::QuickNoteSheet(SessionPtr session, ModelContext &context, QWidget *parent)
    : QWidget(parent), m_session(std::move(session)), m_context(context)
{
    setObjectName(QStringLiteral("quickNoteSheet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new SymbolWidget(QStringLiteral(":/shell/icons/pencil-circle.svg"), style::orange(), 24, this), 0,
                      Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_prompt = new QLabel(quickNotePrompt(*m_session), this);
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setFont(style::font(style::Text::Headline));
    m_prompt->setWordWrap(true);
    m_tracked = new QLabel(quickNoteTrackedText(*m_session), this);
    m_tracked->setTextFormat(Qt::PlainText);
    m_tracked->setFont(style::font(style::Text::Caption));
    QPalette pal = m_tracked->palette();
    pal.setColor(QPalette::WindowText, style::secondaryText());
    m_tracked->setPalette(pal);
    texts->addWidget(m_prompt);
    texts->addWidget(m_tracked);
    header->addLayout(texts, 1);
    column->addLayout(header);

    m_field = new NoteFieldWidget(tr("Napr. tvorba loga, úprava textu, revízia…"), this);
    // Return submits instead of adding a line; submitted is wired to saveQuickNote below, the same
    // as a click on save.
    m_field->setSubmitOnReturn(true);
    column->addWidget(m_field);

    auto *buttons = new QHBoxLayout;
    m_skip = new QPushButton(tr("Preskočiť"), this);
    m_skip->setStyleSheet(style::plainButtonCss(style::secondaryText(), false, 13));
    m_save = new QPushButton(tr("Uložiť"), this);
    m_save->setStyleSheet(style::prominentButtonCss());
    for (QPushButton *button : {m_skip, m_save})
        button->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(m_skip);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    column->addLayout(buttons);
    column->addStretch(1);

    // Save is enabled only while quickNoteToStore accepts the text, and it is checked again on
    // every edit. The direct call sets the state before any edit arrives.
    const auto updateSave = [this] { m_save->setEnabled(quickNoteToStore(m_field->toPlainText()).has_value()); };
    connect(m_field, &QPlainTextEdit::textChanged, this, updateSave);
    updateSave();
    connect(m_field, &NoteFieldWidget::submitted, this, &QuickNoteSheet::saveQuickNote);
    connect(m_save, &QPushButton::clicked, this, &QuickNoteSheet::saveQuickNote);
    connect(m_skip, &QPushButton::clicked, this, &QuickNoteSheet::finish);
}

QString QuickNoteSheet::promptText() const
{
    return m_prompt->text();
}
QString QuickNoteSheet::trackedText() const
{
    return m_tracked->text();
}

void QuickNoteSheet::saveQuickNote()
{
    // Text that quickNoteToStore rejects stores nothing, yet the sheet still closes. A failed save
    // is only logged and does not keep the sheet open.
    if (const auto note = quickNoteToStore(m_field->toPlainText())) {
        m_session->setNotes(*note);
        if (!m_context.save())
            qCWarning(lcQuickNote) << "the quick note was not saved";
    }
    finish();
}

void QuickNoteSheet::finish()
{
    // Return and a save click can both reach this point, so without the flag a second closed would
    // be emitted.
    if (m_finished)
        return;
    m_finished = true;
    emit closed();
}

void QuickNoteSheet::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Fills the whole widget with the card colour, so the popover content beneath does not show
    // through.
    p.fillRect(rect(), style::cardBackground());
}

} // namespace tolm
