/*
 * Provides helpers that build the parts of document forms the same way: row captions, dividers,
 * tinted symbols, field and notes styles, a scrolling column of sections and a titled box panel.
 * initFormsResources registers the icon resources once, and formSymbol calls it before loading a
 * picture. formScrollArea makes the scroll area whose content width fitFormWindow later measures
 * to size the window, and fitTextLines resizes a plain text editor to its line count. Style sheets
 * are scoped by object name, so they do not spread to child widgets.
 */
#include "ui/FormPartsWidget.h"

#include "ui/LabelWidget.h"
#include "ui/SymbolIcon.h"
#include "ui/WindowFit.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE has to be used outside any namespace, so it sits in a plain function here.
static void initFormsQrc()
{
    Q_INIT_RESOURCE(forms);
}

namespace tolm {

void initFormsResources()
{
    // Initialising a function-local static runs this once, even when many forms ask. The same step
    // also registers the shell's resources.
    static const bool done = (initFormsQrc(), initShellResources(), true);
    Q_UNUSED(done);
}

QLabel *formRowCaption(const QString &text, QWidget *parent, int width, style::Text textStyle)
{
    QLabel *label = makeLabel(text, style::font(textStyle), style::secondaryText(), parent);
    // Every caption gets the same fixed width, so the fields of one form line up in a column, and
    // long captions wrap instead of widening it.
    label->setFixedWidth(width);
    label->setWordWrap(true);
    return label;
}

QFrame *formDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(style::css(style::separator())));
    return line;
}

QLabel *formSymbol(const QString &resource, const QColor &tint, int size, QWidget *parent)
{
    initFormsResources();
    auto *label = new QLabel(parent);
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    // The pixmap is drawn at the label's device pixel ratio at creation time, so it stays sharp on
    // high-density screens.
    label->setPixmap(symbolPixmap(resource, tint, size, label->devicePixelRatioF()));
    return label;
}

QString formFieldCss(bool borderless)
{
    // The borderless variant keeps the text inset of 1 and 2 pixels, so text on a heading does not
    // touch its edges.
    if (borderless)
        return QStringLiteral("QLineEdit { background: transparent; border: none; padding: 1px 2px; }");
    return QStringLiteral("QLineEdit { background: white; border: 1px solid %1; border-radius: 5px; "
                          "padding: 2px 5px; }"
                          "QLineEdit:focus { border: 1px solid %2; }"
                          "QLineEdit:disabled { background: %3; color: %4; }")
        .arg(style::css(QColor(0xC7, 0xC7, 0xCC)), style::css(style::blue()), style::css(QColor(0xF2, 0xF2, 0xF4)),
             style::css(style::tertiaryText()));
}

void fitFormWindow(QWidget *window, const QScrollArea *scroll)
{
    const QScreen *screen = window->screen();
    // Without a screen there is no geometry to fit against, so the window keeps its size.
    if (!screen)
        return;
    QSize wanted = window->size();
    // The content's minimum width plus the vertical scroll bar and the frame on both sides. The
    // scroll bar always takes room, because formScrollArea keeps it always on. scroll->widget()
    // must already be set.
    const int content = scroll->widget()->minimumSizeHint().width() +
                        scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth();
    // The window only grows to fit the content here and is never made narrower than it already is.
    wanted.setWidth(std::max(wanted.width(), content));
    const WindowPlacement placement =
        placeWindow(window->minimumSize(), wanted, QMargins(4, 30, 4, 4), screen->availableGeometry());
    window->setMinimumSize(placement.minimumSize);
    window->resize(placement.size);
}

QScrollArea *formScrollArea(QWidget *parent, QVBoxLayout *&sections)
{
    auto *scroll = new QScrollArea(parent);
    // A resizable widget makes the content follow the viewport's width, so the sections fill the
    // window across.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Keeping the scroll bar always shown stops the content width from jumping when the form grows
    // taller than the window.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("formContent"));
    // The object-name selector colours only the content widget and not every QWidget inside it.
    content->setStyleSheet(
        QStringLiteral("QWidget#formContent { background: %1; }").arg(style::css(style::cardBackground())));
    sections = new QVBoxLayout(content);
    sections->setContentsMargins(24, 24, 24, 24);
    sections->setSpacing(20);
    scroll->setWidget(content);
    return scroll;
}

void fitTextLines(QPlainTextEdit *editor, int fewest, int most)
{
    // A QPlainTextEdit's document reports its height in lines rather than pixels, and wrapped
    // lines count too. An empty document counts as one line, and the result is clamped to the
    // range from fewest to most.
    const int lines = std::clamp(
        editor->document()->lineCount() > 0 ? static_cast<int>(std::ceil(editor->document()->size().height())) : 1,
        fewest, most);
    const int lineHeight = editor->fontMetrics().lineSpacing();
    const QMargins margins = editor->contentsMargins();
    // The height is the lines times the line spacing, plus the editor's margins, twice the
    // document margin, and 2 pixels for the frame. For example, 3 lines of 16 with a margin of 4
    // gives 48 + 8 + 2 = 58.
    editor->setFixedHeight(lines * lineHeight + margins.top() + margins.bottom() +
                           2 * static_cast<int>(editor->document()->documentMargin()) + 2);
}

QPlainTextEdit *formNotesField(QWidget *parent)
{
    auto *notes = new QPlainTextEdit(parent);
    // The field grows with the layout only between these two heights and scrolls beyond them.
    notes->setMinimumHeight(60);
    notes->setMaximumHeight(110);
    notes->setFont(style::font(style::Text::Subheadline));
    notes->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; border: 1px solid %1; "
                                        "border-radius: 5px; }")
                             .arg(style::css(QColor(0xC7, 0xC7, 0xCC))));
    return notes;
}

// This delegates to the title-only constructor to build the box first, then moves the content into
// the panel.
FormBoxWidget::FormBoxWidget(const QString &title, QWidget *content, QWidget *parent) : FormBoxWidget(title, parent)
{
    // The content is reparented to the box, so it is deleted along with the box.
    content->setParent(this);
    m_content->addWidget(content);
}

FormBoxWidget::FormBoxWidget(const QString &title, QWidget *parent) : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);
    m_title = makeLabel(title, style::font(style::Text::Subheadline, QFont::DemiBold), QColor(0x1D, 0x1D, 0x1F), this);
    outer->addWidget(m_title);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("formBoxPanel"));
    // The object-name selector keeps the rounded border on the panel and off the frames placed
    // inside it.
    panel->setStyleSheet(QStringLiteral("QFrame#formBoxPanel { background: %1; border: 1px solid %2; "
                                        "border-radius: 8px; }")
                             .arg(style::css(QColor(0xFA, 0xFA, 0xFB)), style::css(style::separator())));
    outer->addWidget(panel);
    m_content = new QVBoxLayout(panel);
    m_content->setContentsMargins(12, 10, 12, 10);
    m_content->setSpacing(8);
}

QString FormBoxWidget::title() const
{
    return m_title->text();
}

} // namespace tolm
