/*
 * Shows a fixed-size dialog that lists every job name passed in as a row, and marks the jobs
 * assigned to one client and the other clients that hold each job. refresh() rebuilds the rows
 * only when the name list has changed, then re-reads the client's assigned names and all stored
 * clients to set each row's "assigned" and "otherClient" properties. A row click goes to
 * toggleGroup. It either writes the toggled list and saves, or, when another client already holds
 * the job, hands over to askMove's question dialog. refresh also runs whenever the model context
 * reports a client change, so the marks follow edits made elsewhere.
 */
#include "clients/AssignGroupsSheet.h"

#include "clients/ClientRules.h"
#include "model/ModelContext.h"
#include "ui/ProjectSymbolWidget.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"
#include "ui/MessageDialog.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tolm {

namespace {

// Fixed dialog size in pixels, used by setFixedSize in the constructor.
constexpr int kWidth = 360;
constexpr int kHeight = 420;
// Side of the square mark icon in pixels; it also sets the minimum row height and the left offset
// of the text.
constexpr int kMarkSize = 16;

// One job of the sheet: its mark and name on a full-width click target, tinted while assigned.
class AssignGroupRow : public QAbstractButton {
public:
    // Row state lives in dynamic properties instead of fields, so code that holds only a
    // QAbstractButton pointer, such as refresh and rows(), can read and set "groupName",
    // "assigned" and "otherClient".
    AssignGroupRow(const QString &name, QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("groupRow"));
        setProperty("groupName", name);
        setProperty("assigned", false);
        setProperty("otherClient", QString());
        setText(name);
        setAccessibleName(name);
        // A click never flips a checked state here; the mark comes only from the "assigned"
        // property, which refresh sets from the stored client.
        setCheckable(false);
        setCursor(Qt::PointingHandCursor);
        setFont(style::font(style::Text::Body));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Without WA_Hover, entering or leaving the row would not repaint it, and the hover tint
        // in paintEvent would not appear.
        setAttribute(Qt::WA_Hover);
    }

    bool assigned() const { return property("assigned").toBool(); }
    QString otherClient() const { return property("otherClient").toString(); }

    QSize sizeHint() const override
    {
        // Width is the mark, an 8px gap, the name, the owner caption plus an 8px gap when present,
        // and 8px on each side. For example, a 100px name and a 60px owner give 16+8+100+68+16 =
        // 208. Height is the taller of the mark and the font, plus 12.
        const int other = otherClient().isEmpty() ? 0 : QFontMetrics(ownerFont()).horizontalAdvance(otherClient()) + 8;
        return {kMarkSize + 8 + fontMetrics().horizontalAdvance(text()) + other + 16,
                std::max(kMarkSize, fontMetrics().height()) + 12};
    }
    // Lets the layout shrink a row down to just the mark; paintEvent then elides both texts to
    // fit.
    QSize minimumSizeHint() const override { return {kMarkSize + 16, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = Qt::transparent;
        // The assigned tint takes precedence over the hover tint, so an assigned row does not
        // change colour under the mouse.
        if (assigned()) {
            fill = style::blue();
            fill.setAlphaF(0.1);
        } else if (underMouse()) {
            fill = style::separator();
            fill.setAlphaF(0.5);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
        if (hasFocus()) {
            painter.setPen(QPen(style::blue(), 1.5));
            painter.setBrush(Qt::NoBrush);
            // The ring is inset by 1px so the 1.5px pen is not clipped at the widget edge.
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
        }

        // The mark sits 8px from the left and is centred vertically. For a 29px row, y = (29 - 16)
        // / 2 = 6.
        const QRect mark(8, (height() - kMarkSize) / 2, kMarkSize, kMarkSize);
        painter.drawPixmap(mark, symbolPixmap(projectSymbolResource(QLatin1String(assigned() ? "checkmark-circle-fill" : "circle")),
                                              assigned() ? style::blue() : style::secondaryText(), kMarkSize,
                                              devicePixelRatioF()));
        // The text starts 8px after the mark (x = 24 + 8 = 32) and ends 8px before the right edge.
        QRect textRect = rect().adjusted(mark.right() + 1 + 8, 0, -8, 0);
        if (!otherClient().isEmpty()) {
            // The client that has the job, at the trailing edge, at most half the row.
            const QFontMetrics metrics(ownerFont());
            // With a 300px text area, the owner names get at most 150px before they are elided.
            const QString owner = metrics.elidedText(otherClient(), Qt::ElideRight, textRect.width() / 2);
            painter.setFont(ownerFont());
            painter.setPen(style::secondaryText());
            painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignRight, owner);
            // Moves the right edge of the job name left, past the drawn owner text and an 8px gap,
            // so the two texts never overlap.
            textRect.setRight(textRect.right() - metrics.horizontalAdvance(owner) - 8);
            // Restores the row's own body font, because the painter still holds the caption font.
            painter.setFont(font());
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
    }

private:
    // The same caption font is used for measuring in sizeHint and for drawing, so the size hint
    // matches what is painted.
    static QFont ownerFont() { return style::font(style::Text::Caption); }
};

} // namespace

// open() returns at once; the caller gets the live sheet back and can still call setGroupNames on
// it. The sheet is window-modal over the parent, or application-modal when there is no parent.
AssignGroupsSheet *AssignGroupsSheet::present(QWidget *parent, ModelContext &context, ClientPtr client,
                                              QStringList allGroupNames)
{
    auto *sheet = new AssignGroupsSheet(context, std::move(client), std::move(allGroupNames), parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    sheet->open();
    return sheet;
}

AssignGroupsSheet::AssignGroupsSheet(ModelContext &context, ClientPtr client, QStringList allGroupNames,
                                     QWidget *parent)
    : QDialog(parent), m_context(context), m_client(std::move(client)), m_groupNames(std::move(allGroupNames))
{
    initShellResources();
    setObjectName(QStringLiteral("assignGroupsSheet"));
    setWindowTitle(tr("Priradiť zákazky ku klientovi"));
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral("QDialog#assignGroupsSheet { background: %1; }").arg(style::css(style::cardBackground())));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    auto *title = makeLabel(tr("Priradiť zákazky ku klientovi"), style::font(style::Text::Title2, QFont::Bold),
                            palette().color(QPalette::WindowText), this);
    title->setWordWrap(true);
    column->addWidget(title);
    m_subtitle = makeLabel(QString(), style::font(style::Text::Subheadline), style::secondaryText(), this);
    m_subtitle->setWordWrap(true);
    column->addWidget(m_subtitle);
    auto *divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(style::css(style::separator())));
    column->addWidget(divider);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("groupList"));
    // The rows container follows the viewport width and horizontal scrolling is off, so long names
    // are elided instead of scrolled.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *rows = new QWidget(m_scroll);
    rows->setObjectName(QStringLiteral("groupRows"));
    rows->setStyleSheet(QStringLiteral("QWidget#groupRows { background: transparent; }"));
    m_rowsLayout = new QVBoxLayout(rows);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(4);
    // The trailing stretch keeps the rows at the top. refresh inserts every row just before it, at
    // count() - 1.
    m_rowsLayout->addStretch(1);
    m_scroll->setWidget(rows);
    // Together with the transparent rows widget, this lets the card background show through the
    // list.
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    m_empty = makeLabel(tr("Žiadne zákazky. Najprv vytvor zákazky v okne Projekty."),
                        style::font(style::Text::Subheadline), style::secondaryText(), this);
    m_empty->setWordWrap(true);
    column->addWidget(m_empty);
    column->addStretch(0);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_done = new QPushButton(tr("Hotovo"), this);
    m_done->setStyleSheet(style::prominentButtonCss());
    m_done->setCursor(Qt::PointingHandCursor);
    m_done->setDefault(true);
    buttons->addWidget(m_done);
    column->addLayout(buttons);
    // Each click has already saved, so Done only closes the sheet.
    connect(m_done, &QPushButton::clicked, this, &QDialog::accept);

    // The marks follow the client, also when it changes behind the sheet.
    connect(&m_context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        // Changes to any other record kind are ignored.
        if (kinds.testFlag(RecordKind::Client))
            refresh();
    });
    refresh();
}

void AssignGroupsSheet::setGroupNames(const QStringList &allGroupNames)
{
    // An identical list returns early. Otherwise refresh would re-read every client even though no
    // row would change.
    if (allGroupNames == m_groupNames)
        return;
    m_groupNames = allGroupNames;
    refresh();
}

void AssignGroupsSheet::refresh()
{
    const QString name = clientDisplayName(*m_client);
    QString subtitle = tr("Vyber zákazky, ktoré patria klientovi %1.").arg(name);
    // Checking the subtitle's own ending as well means only a doubled full stop is trimmed, never
    // a single one.
    if (name.endsWith(u'.') && subtitle.endsWith(QStringLiteral("..")))
        subtitle.chop(1); // "… Breza s.r.o." ends the sentence with the name's own full stop
    m_subtitle->setText(subtitle);
    QStringList shown;
    for (const QAbstractButton *row : std::as_const(m_rows))
        shown << row->property("groupName").toString();
    // The comparison includes order. Rows are rebuilt only when the sequence differs, so a plain
    // re-mark after a click keeps the clicked row alive.
    if (shown != m_groupNames) {
        // A row may be the one whose click led here: it goes once its signal has returned.
        for (QAbstractButton *row : std::as_const(m_rows)) {
            // Hiding takes the old row out of the layout at once, before deleteLater removes it.
            row->hide();
            row->deleteLater();
        }
        m_rows.clear();
        for (const QString &name : std::as_const(m_groupNames)) {
            auto *row = new AssignGroupRow(name, m_scroll->widget());
            // The properties are read when the click happens, so the handler passes the state set
            // by the latest refresh.
            connect(row, &QAbstractButton::clicked, this, [this, row] {
                toggleGroup(row->property("groupName").toString(), row->property("assigned").toBool());
            });
            m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, row);
            m_rows << row;
        }
    }
    const QStringList assigned = m_client->assignedGroupNames();
    // The clients are fetched once per refresh, not once for each row.
    const QList<ClientPtr> clients = storedClients();
    for (QAbstractButton *row : std::as_const(m_rows)) {
        const QString group = row->property("groupName").toString();
        row->setProperty("assigned", assigned.contains(group));
        QStringList owners;
        // When several other clients hold the job, their names are joined with commas in the
        // caption.
        for (const ClientPtr &owner : otherClientsWithGroup(clients, *m_client, group))
            owners << clientDisplayName(*owner);
        row->setProperty("otherClient", owners.join(QStringLiteral(", ")));
        // The owner caption changes sizeHint, so the layout must be told to ask for it again.
        row->updateGeometry();
        row->update();
    }
    // Exactly one of the list and the empty hint is visible.
    m_scroll->setVisible(!m_groupNames.isEmpty());
    m_empty->setVisible(m_groupNames.isEmpty());
}

QList<ClientPtr> AssignGroupsSheet::storedClients()
{
    // Newest clients come first, and this order sets the order of the owner names in captions and
    // in the move question.
    return m_context.fetch(Query<Client>().orderBy(Client::Column::createdAt, SortOrder::Descending));
}

void AssignGroupsSheet::toggleGroup(const QString &groupName, bool wasAssigned)
{
    // Only an assignment checks for other owners; unassigning never asks.
    if (!wasAssigned) {
        const QList<ClientPtr> owners = otherClientsWithGroup(storedClients(), *m_client, groupName);
        if (!owners.isEmpty()) {
            askMove(groupName, owners);
            return;
        }
    }
    // The namespace-qualified free function computes the new list. The store is saved only when
    // the write reports Written, but refresh runs either way, so the mark always shows what is
    // actually stored.
    const QStringList names = tolm::toggleGroup(m_client->assignedGroupNames(), groupName, wasAssigned);
    if (m_client->setAssignedGroupNames(names) == ListWrite::Written)
        m_context.save();
    refresh();
}

void AssignGroupsSheet::askMove(const QString &groupName, const QList<ClientPtr> &owners)
{
    // Only one move question stays open; an earlier one is rejected before the new one opens.
    if (m_moveQuestion)
        m_moveQuestion->reject();
    QStringList names;
    for (const ClientPtr &owner : owners)
        names << clientDisplayName(*owner);
    auto *box = new MessageDialog(QMessageBox::Question, tr("Presunúť zákazku?"),
                                tr("Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom "
                                   "ráta len u neho.")
                                    .arg(groupName, names.join(QStringLiteral(", ")), clientDisplayName(*m_client)),
                                QMessageBox::NoButton, this);
    // Plain text makes job and client names that contain markup characters appear literally.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *move = box->addButton(tr("Presunúť"), QMessageBox::AcceptRole);
    box->addButton(tr("Zrušiť"), QMessageBox::RejectRole);
    // Only the move button has a handler, so Cancel just closes and changes nothing. The clients
    // are fetched again at click time because the store may have changed while the question was
    // open.
    connect(move, &QPushButton::clicked, this, [this, groupName] {
        if (moveGroupToClient(storedClients(), *m_client, groupName))
            m_context.save();
        refresh();
    });
    // The QPointer becomes null once the box is deleted on close, so the check in askMove never
    // touches a dead dialog.
    m_moveQuestion = box;
    box->open();
}

} // namespace tolm
