/*
 * Stacks a drag strip, a caption and a standalone ProjectTreeView in a column, and sizes the list
 * from a StandalonePanelDrag. The strip passes vertical pointer movement to the drag object and
 * calls applyHeight after each step, so the list follows the pointer live. The drag object stores
 * the height on release. The height is also recomputed after each model reset, because the number
 * of rows may change.
 */
#include "projects/StandalonePanel.h"

#include "projects/ProjectListController.h"
#include "projects/ProjectTreeView.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tolm {

namespace {

// The strip on the panel's top edge: a hairline across and a grip in the middle; dragging it resizes.
class HandleStrip : public QWidget {
public:
    HandleStrip(StandalonePanelDrag &drag, std::function<void()> moved, QWidget *parent)
        : QWidget(parent), m_drag(drag), m_moved(std::move(moved))
    {
        setObjectName(QStringLiteral("standaloneHandle"));
        setFixedHeight(12);
        setCursor(Qt::SizeVerCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor line = style::separator();
        // Moves the separator's opacity halfway toward opaque, so an alpha of 0.2 becomes 0.6.
        line.setAlphaF(0.5f * line.alphaF() + 0.5f);
        p.fillRect(QRectF(0, height() / 2.0 - 0.5, width(), 1), line);
        QColor grip = style::secondaryText();
        grip.setAlphaF(0.45f);
        p.setPen(Qt::NoPen);
        p.setBrush(grip);
        // The 36×4 grip is centred horizontally, with its top at half height plus 1, just under
        // the hairline.
        p.drawRoundedRect(QRectF(width() / 2.0 - 18, height() / 2.0 - 2 + 3, 36, 4), 2, 2);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // The press position becomes the origin. m_start stays -1 when no left press started here,
        // and move events check for that.
        if (event->button() == Qt::LeftButton)
            m_start = event->globalPosition().y();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || m_start < 0)
            return;
        const double translation = event->globalPosition().y() - m_start;
        // Movement under 1 pixel does not start a drag, so a plain click neither resizes the panel
        // nor stores a height.
        if (!m_drag.isDragging() && std::abs(translation) < 1)
            return;
        m_drag.dragChanged(translation);
        m_moved();
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        // Every release ends the drag. dragEnded ignores a release with no drag, so a click stores
        // nothing.
        m_start = -1;
        m_drag.dragEnded();
    }

private:
    StandalonePanelDrag &m_drag;
    std::function<void()> m_moved;
    double m_start = -1;
};

} // namespace

// m_drag is declared before m_handle, so it is built first and the strip's reference to it is
// valid.
StandalonePanel::StandalonePanel(ProjectListController &controller, QWidget *parent)
    : QWidget(parent), m_drag(controller.listSettings()),
      m_handle(new HandleStrip(m_drag, [this] { applyHeight(); }, this)),
      m_list(new ProjectTreeView(controller, ProjectTreeModel::Source::Standalone, this))
{
    setObjectName(QStringLiteral("standalonePanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_handle);
    QLabel *header = makeLabel(tr("Samostatné projekty"), style::font(style::Text::Caption2, QFont::DemiBold),
                               style::secondaryText(), this);
    header->setObjectName(QStringLiteral("standaloneHeader"));
    header->setContentsMargins(14, 2, 12, 4);
    column->addWidget(header);
    column->addWidget(m_list);
    connect(m_list->model(), &QAbstractItemModel::modelReset, this, &StandalonePanel::applyHeight);
    applyHeight();
}

void StandalonePanel::reloadHeight()
{
    m_drag.reload();
    applyHeight();
}

void StandalonePanel::applyHeight()
{
    // As tall as set, but no taller than its rows need: a short list leaves no empty band.
    int rows = 0;
    for (int row = 0; row < m_list->model()->rowCount(); ++row)
        rows += m_list->sizeHintForRow(row);
    const int wanted = qRound(m_drag.height());
    // The rows' size hints are summed, plus 4 pixels of slack. Three 28-pixel rows with a set
    // height of 200 give min(200, 88) = 88. An empty list keeps the full set height.
    m_list->setFixedHeight(rows > 0 ? std::min(wanted, rows + 4) : wanted);
}

} // namespace tolm
