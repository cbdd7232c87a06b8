/*
 * Builds the fixed-size onboarding window around an OnboardingFlow: a row of step capsules, the
 * page icon, title and text, one stacked control per step, and Back/Next buttons. Each button
 * moves the flow and then calls refresh(). refresh() recolours the capsules, swaps in the page
 * content from onboardingSteps() and, on the first page, re-reads window access through the
 * environment callback. The rate field and the launch switch write straight into the flow, and the
 * switch also calls setLaunchAtLogin at once. Finishing on the last page hands rateToStore() to
 * the finished callback before the window closes.
 */
#include "shell/OnboardingWindow.h"

#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SwitchWidget.h"
#include "ui/SymbolWidget.h"

#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tolm {

OnboardingWindow::OnboardingWindow(OnboardingEnvironment environment, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_env(std::move(environment))
{
    // Copied before the controls are built, because buildLaunchControl sets the switch from
    // m_flow.
    m_flow.launchAtLogin = m_env.launchAtLogin;
    setObjectName(QStringLiteral("onboardingWindow"));
    setWindowTitle(tr("Vitaj v Tolm"));
    setFixedSize(420, 480);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, style::cardBackground());
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *indicator = new QHBoxLayout;
    indicator->setContentsMargins(32, 24, 32, 0);
    indicator->setSpacing(8);
    // One capsule is created per step; refresh colours each one from capsuleLit.
    for (int i = 0; i < OnboardingFlow::kStepCount; ++i) {
        auto *capsule = new QWidget(this);
        capsule->setFixedHeight(4);
        m_capsules << capsule;
        indicator->addWidget(capsule, 1);
    }
    layout->addLayout(indicator);
    layout->addStretch(1);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(32, 0, 32, 0);
    content->setSpacing(24);
    // The first page's icon and tint only seed the widget; refresh sets the icon, title and text
    // for the current step.
    const OnboardingStep first = onboardingSteps().first();
    m_icon = new SymbolWidget(first.icon, first.tint, 64, this);
    content->addWidget(m_icon, 0, Qt::AlignHCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    m_title =
        makeLabel(QString(), style::font(style::Text::Title, QFont::Bold), palette().color(QPalette::WindowText), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true); // long titles (German, Japanese) take a second line
    m_text = makeLabel(QString(), style::font(style::Text::Body), style::secondaryText(), this);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    texts->addWidget(m_title);
    texts->addWidget(m_text);
    content->addLayout(texts);
    // The pages are added in step order, because refresh selects the page by the step index.
    m_controls = new QStackedWidget(this);
    m_controls->addWidget(buildAccessControl());
    m_controls->addWidget(buildLaunchControl());
    m_controls->addWidget(buildRateControl());
    content->addWidget(m_controls);
    layout->addLayout(content);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(32, 0, 32, 28);
    m_back = new QPushButton(tr("← Späť"), this);
    m_back->setObjectName(QStringLiteral("onboardingBack"));
    m_back->setStyleSheet(style::plainButtonCss(style::secondaryText(), false, 13));
    m_back->setCursor(Qt::PointingHandCursor);
    m_next = new QPushButton(this);
    m_next->setObjectName(QStringLiteral("onboardingNext"));
    m_next->setStyleSheet(style::prominentButtonCss(true));
    m_next->setCursor(Qt::PointingHandCursor);
    m_next->setDefault(true);
    buttons->addWidget(m_back);
    buttons->addStretch(1);
    buttons->addWidget(m_next);
    layout->addLayout(buttons);

    connect(m_back, &QPushButton::clicked, this, &OnboardingWindow::goBack);
    connect(m_next, &QPushButton::clicked, this, &OnboardingWindow::goNext);
    refresh();
}

QWidget *OnboardingWindow::buildAccessControl()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch(1);
    m_accessIcon = new SymbolWidget(QStringLiteral(":/shell/icons/circle.svg"), style::gray(), 16, box);
    m_accessLabel = makeLabel(QString(), style::font(style::Text::Body), palette().color(QPalette::WindowText), box);
    row->addWidget(m_accessIcon);
    row->addWidget(m_accessLabel);
    row->addStretch(1);
    column->addLayout(row);
    m_accessHint = makeLabel(QString(), style::font(style::Text::Caption), style::secondaryText(), box);
    m_accessHint->setWordWrap(true);
    m_accessHint->setAlignment(Qt::AlignCenter);
    column->addWidget(m_accessHint);
    return box;
}

QWidget *OnboardingWindow::buildLaunchControl()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    m_switch = new SwitchWidget(tr("Spustiť so systémom"), box);
    m_switch->setObjectName(QStringLiteral("launchAtLogin"));
    m_switch->setChecked(m_flow.launchAtLogin);
    row->addStretch(1);
    row->addWidget(m_switch);
    row->addStretch(1);
    // A toggle takes effect at once through the optional callback, not only when the wizard
    // finishes.
    connect(m_switch, &SwitchWidget::toggled, this, [this](bool on) {
        m_flow.launchAtLogin = on;
        if (m_env.setLaunchAtLogin)
            m_env.setLaunchAtLogin(on);
    });
    return box;
}

QWidget *OnboardingWindow::buildRateControl()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_rate = new QLineEdit(box);
    m_rate->setObjectName(QStringLiteral("hourlyRate"));
    m_rate->setPlaceholderText(tr("0"));
    m_rate->setFixedWidth(100);
    m_rate->setAlignment(Qt::AlignRight);
    // Accepts 0 to 1e9 with at most two decimals; standard notation rejects exponent forms.
    auto *validator = new QDoubleValidator(0, 1e9, 2, m_rate);
    validator->setNotation(QDoubleValidator::StandardNotation);
    m_rate->setValidator(validator);
    m_rate->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #c7c7cc; border-radius: 6px; "
                                         "padding: 5px 8px; font-size: 13px; background: white; }"
                                         "QLineEdit:focus { border: 2px solid %1; padding: 4px 7px; }")
                              .arg(style::css(style::blue())));
    connect(m_rate, &QLineEdit::textChanged, this, [this](const QString &text) {
        bool ok = false;
        // The text is parsed with the widget's locale decimal separator. Empty or partial text
        // fails and stores 0, which rateToStore turns into no value. Example: "12,5" in a comma
        // locale gives 12.5.
        const double value = locale().toDouble(text, &ok);
        m_flow.hourlyRate = ok ? value : 0;
    });
    row->addStretch(1);
    row->addWidget(m_rate);
    row->addWidget(
        makeLabel(m_env.currencySymbol + tr(" / hodinu"), style::font(style::Text::Body), style::secondaryText(), box));
    row->addStretch(1);
    return box;
}

void OnboardingWindow::goBack()
{
    m_flow.back();
    refresh();
}

void OnboardingWindow::goNext()
{
    // next() returns true only when Next is pressed on the last page.
    if (m_flow.next()) {
        // The callback is optional. close() then deletes the window, because WA_DeleteOnClose is
        // set.
        if (m_env.finished)
            m_env.finished(m_flow.rateToStore());
        close();
        return;
    }
    refresh();
}

QString OnboardingWindow::accessText() const
{
    return m_accessLabel->text();
}

QString OnboardingWindow::accessHintText() const
{
    // A hidden hint reads as empty, matching what the user sees.
    return m_accessHint->isVisibleTo(this) ? m_accessHint->text() : QString();
}

QList<bool> OnboardingWindow::capsules() const
{
    QList<bool> lit;
    for (int i = 0; i < m_capsules.size(); ++i)
        lit << m_flow.capsuleLit(i);
    return lit;
}

void OnboardingWindow::refresh()
{
    // The page list is rebuilt on every refresh, so the texts follow the interface language loaded
    // at that moment.
    const OnboardingStep step = onboardingSteps().at(m_flow.step());
    for (int i = 0; i < m_capsules.size(); ++i) {
        QColor off = style::secondaryText();
        off.setAlphaF(0.3f);
        // Lit capsules use blue; the others use the secondary text colour at 30% opacity.
        m_capsules[i]->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;")
                                         .arg(style::css(m_flow.capsuleLit(i) ? style::blue() : off)));
    }
    m_icon->setSymbol(step.icon, step.tint);
    m_title->setText(step.title);
    m_text->setText(step.text);
    m_controls->setCurrentIndex(m_flow.step());
    if (m_flow.step() == 0) {
        // Read when the page is shown; no polling.
        const AccessStepText access = accessStepText(m_env.windowAccess ? m_env.windowAccess() : WindowAccess{});
        m_accessIcon->setSymbol(access.granted ? QStringLiteral(":/shell/icons/check-circle.svg")
                                               : QStringLiteral(":/shell/icons/circle.svg"),
                                access.granted ? style::green() : style::gray());
        m_accessLabel->setText(access.status);
        m_accessHint->setText(access.hint);
        // The hint row is hidden when there is no hint text, so it takes no space.
        m_accessHint->setVisible(!access.hint.isEmpty());
    }
    // Back is hidden on the first page, where there is no step to go back to.
    m_back->setVisible(m_flow.canGoBack());
    m_next->setText(m_flow.nextTitle());
}

} // namespace tolm
