/*
 * Builds one row of the client list from a client and all projects. The client's assigned projects
 * are summed by clientFigures into the tracked time and the unpaid amount. The name label keeps
 * the full display name in m_fullName and is elided again to the label's width on every resize.
 * Hidden clients get an eye mark and are drawn at half opacity.
 */
#include "clients/ClientRowView.h"

#include "model/AppSettings.h"
#include "model/Formatting.h"
#include "model/ShownText.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/SymbolIcon.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

ClientRowView::ClientRowView(const AppSettings &settings, const ClientPtr &client, const QList<ProjectPtr> &allProjects,
                             bool showUnpaid, QWidget *parent)
    : QWidget(parent)
{
    initShellResources();
    // The figures are computed once, when the row is built; the labels do not follow later changes
    // to the projects.
    const ClientFigures figures = clientFigures(clientProjects(*client, allProjects));
    auto *lines = new QVBoxLayout(this);
    lines->setContentsMargins(10, 4, 10, 4);
    lines->setSpacing(4);

    auto *first = new QHBoxLayout;
    first->setSpacing(6);
    m_fullName = clientDisplayName(*client);
    m_name = makeLabel(m_fullName, style::font(style::Text::Headline, QFont::DemiBold),
                       palette().color(QPalette::WindowText), this);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setToolTip(plainToolTip(m_fullName));
    // An ignored horizontal size policy lets the label shrink below its text's width, so
    // resizeEvent can elide the name instead of the row growing.
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    first->addWidget(m_name, 1);
    if (client->isHidden()) {
        auto *mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("hiddenMark"));
        mark->setPixmap(projectSymbolPixmap(QStringLiteral("eye-slash"), style::tertiaryText(), 11,
                                     devicePixelRatioF()));
        first->addWidget(mark);
    }
    m_duration = makeLabel(durationShortText(figures.totalDuration), style::monospacedDigits(style::Text::Caption),
                           style::secondaryText(), this);
    first->addWidget(m_duration);
    lines->addLayout(first);

    auto *second = new QHBoxLayout;
    second->setSpacing(6);
    // With a company, the first line already shows the company, so the contact name goes here.
    // Without one, the first line shows the name, so the number of jobs is given instead, with a
    // plural form chosen by %n (e.g. 3).
    const QString secondText =
        client->companyName() ? client->name() : tr("%n zákazok", nullptr, int(client->assignedGroupNames().size()));
    m_second = makeLabel(secondText, style::font(style::Text::Caption), style::secondaryText(), this);
    m_second->setTextFormat(Qt::PlainText);
    m_second->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    second->addWidget(m_second, 1);
    // A zero unpaid amount shows nothing, and m_unpaid then stays null.
    if (showUnpaid && figures.unpaidAmount > 0) {
        m_unpaid = makeLabel(tr("neuhradené: ") + formatMoneyAmount(settings.currencySymbol(), figures.unpaidAmount,
                                                               settings.currencySymbolPosition()),
                             style::font(style::Text::Caption2), style::orange(), this);
        second->addWidget(m_unpaid);
    }
    lines->addLayout(second);

    // The list's style sheet reaches the rows and would paint their texts in its own colour.
    for (QLabel *label : {m_duration, m_second, m_unpaid}) {
        if (label)
            label->setStyleSheet(QStringLiteral("color: %1;").arg(style::css(label->palette().color(QPalette::WindowText))));
    }

    if (client->isHidden()) {
        // The effect dims the whole row, including the name, the time and the unpaid amount.
        auto *opacity = new QGraphicsOpacityEffect(this);
        opacity->setOpacity(0.5);
        setGraphicsEffect(opacity);
    }
}

void ClientRowView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Elides from the full name rather than the label's current text, so widening the row restores
    // characters that were cut off earlier.
    m_name->setText(m_name->fontMetrics().elidedText(m_fullName, Qt::ElideRight, m_name->width()));
}

} // namespace tolm
