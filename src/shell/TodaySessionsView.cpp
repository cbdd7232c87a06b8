#include "shell/TodaySessionsView.h"

#include "model/ModelContext.h"
#include "platform/Clock.h"
#include "shell/SessionNotePopover.h"
#include "shell/SessionRow.h"
#include "shell/ShellStyle.h"
#include "shell/TodaySessions.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tolm {

TodaySessionsView::TodaySessionsView(ModelContext &context, const Clock &clock, QWidget *parent)
    : QWidget(parent), m_context(context), m_clock(clock)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_empty = new QLabel(tr("Žiadne sessions dnes"), this);
    m_empty->setFont(style::font(style::Text::Caption));
    QPalette pal = m_empty->palette();
    pal.setColor(QPalette::WindowText, style::secondaryText());
    m_empty->setPalette(pal);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_empty, 1);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list = new QWidget(m_scroll);
    m_list->setObjectName(QStringLiteral("todayList"));
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(8, 4, 8, 4);
    m_listLayout->setSpacing(1);
    m_listLayout->addStretch(1);
    m_scroll->setWidget(m_list);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    layout->addWidget(m_scroll, 1);

    connect(&m_context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        if (kinds & (RecordKind::Session | RecordKind::Project))
            refresh();
    });
    refresh();
}

TodaySessionsView::~TodaySessionsView()
{
    disconnect(m_editorClosed); // the editor goes with the rows; nothing to catch up then
}

void TodaySessionsView::refresh()
{
    // A note editor open on a row keeps its row (and what the user typed): the list catches up
    // once the editor has closed.
    for (SessionNotePopover *editor : m_list->findChildren<SessionNotePopover *>()) {
        if (!editor->isVisible())
            continue;
        if (!m_editorClosed) {
            m_editorClosed = connect(editor, &QObject::destroyed, this, [this] {
                m_editorClosed = {};
                QTimer::singleShot(0, this, &TodaySessionsView::refresh);
            });
        }
        return;
    }
    const QDateTime now = m_clock.now();
    const QDateTime startOfDay = now.date().startOfDay();
    const QList<SessionPtr> fetched =
        m_context.fetch(Query<WorkSession>()
                            .where(WorkSession::Column::startedAt, Compare::GreaterOrEqual, startOfDay)
                            .orderBy(WorkSession::Column::startedAt, SortOrder::Descending));
    const QList<SessionPtr> today = todaySessions(fetched, now);

    for (SessionRow *row : rows())
        delete row;
    int at = 0;
    for (const SessionPtr &session : today)
        m_listLayout->insertWidget(at++, new SessionRow(session, m_context, m_list));
    m_empty->setVisible(today.isEmpty());
    m_scroll->setVisible(!today.isEmpty());
}

QList<SessionRow *> TodaySessionsView::rows() const
{
    QList<SessionRow *> rows;
    for (int i = 0; i < m_listLayout->count(); ++i) {
        if (auto *row = qobject_cast<SessionRow *>(m_listLayout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}

bool TodaySessionsView::showsEmptyText() const
{
    return m_empty->isVisibleTo(this);
}

} // namespace tolm
