/*
 * Builds the window shown when the desktop has no system tray. It holds an icon, a bold title and
 * a word-wrapped explanation, above a quit button and a default open-window button. The buttons
 * only emit openMainWindowRequested and quitRequested, and whoever creates the window acts on
 * them. text() reads both labels back by their object names.
 */
#include "shell/NoTrayWindow.h"

#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

NoTrayWindow::NoTrayWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("noTrayWindow"));
    setWindowTitle(QStringLiteral("Tolm"));
    // The widget deletes itself when closed, so a holder must not keep a raw pointer to it past
    // that point.
    setAttribute(Qt::WA_DeleteOnClose);
    // The palette's window colour is filled only because auto-fill is on; otherwise the card
    // background would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, style::cardBackground());
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->setSpacing(14);

    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(new SymbolWidget(QStringLiteral(":/shell/icons/timer.svg"), style::orange(), 36, this), 0,
                    Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    QLabel *title = makeLabel(tr("Tolm beží bez ikony v lište"), style::font(style::Text::Headline, QFont::Bold),
                              palette().color(QPalette::WindowText), this);
    title->setObjectName(QStringLiteral("noTrayTitle"));
    title->setWordWrap(true);
    QLabel *body = makeLabel(tr("Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu "
                                "beží a sleduje tvoj čas.\n\nHlavné okno otvoríš tlačidlom nižšie, skratkou "
                                "Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej "
                                "ukáže sama."),
                             style::font(style::Text::Body), style::secondaryText(), this);
    body->setObjectName(QStringLiteral("noTrayText"));
    body->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(body);
    head->addLayout(texts, 1);
    layout->addLayout(head);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_quit = new QPushButton(tr("Ukončiť Tolm"), this);
    m_quit->setObjectName(QStringLiteral("noTrayQuit"));
    m_quit->setStyleSheet(style::plainButtonCss(style::secondaryText()));
    m_open = new QPushButton(tr("Otvoriť okno"), this);
    m_open->setObjectName(QStringLiteral("noTrayOpen"));
    m_open->setStyleSheet(style::prominentButtonCss(true));
    // Because this is the default button, Return in the window triggers opening the main window.
    m_open->setDefault(true);
    for (QPushButton *button : {m_quit, m_open})
        button->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(m_quit);
    buttons->addStretch(1);
    buttons->addWidget(m_open);
    layout->addLayout(buttons);

    connect(m_open, &QPushButton::clicked, this, &NoTrayWindow::openMainWindowRequested);
    connect(m_quit, &QPushButton::clicked, this, &NoTrayWindow::quitRequested);
    // The minimum width sets where the body text wraps; adjustSize then picks the height that fits
    // the wrapped lines.
    setMinimumWidth(440);
    adjustSize();
}

QString NoTrayWindow::text() const
{
    // The labels are found by the object names set in the constructor; renaming either one makes
    // findChild return null.
    const auto *title = findChild<QLabel *>(QStringLiteral("noTrayTitle"));
    const auto *body = findChild<QLabel *>(QStringLiteral("noTrayText"));
    return title->text() + QLatin1Char('\n') + body->text();
}

} // namespace tolm
