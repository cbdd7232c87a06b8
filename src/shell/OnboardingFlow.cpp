/*
 * Supplies the three onboarding pages and the step logic of OnboardingFlow. back and next move
 * m_step within 0 to kStepCount-1, and the forward label and the rate to store are derived from
 * that step and the typed rate.
 */
#include "shell/OnboardingFlow.h"

#include <QCoreApplication>

namespace tolm {

QList<OnboardingStep> onboardingSteps()
{
    // Made on each call: the texts are those of the interface language loaded at the time.
    const auto text = [](const char *source) { return QCoreApplication::translate("Onboarding", source); };
    return {
        {QStringLiteral(":/shell/icons/onboarding-windows.svg"), QColor::fromRgbF(0.0f, 0.48f, 1.0f),
         text(QT_TRANSLATE_NOOP("Onboarding", "Prístup k oknám aplikácií")),
         text(QT_TRANSLATE_NOOP("Onboarding", "Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. "
                                              "Na to potrebuje reláciu X11 alebo XWayland."))},
        {QStringLiteral(":/shell/icons/onboarding-autostart.svg"), QColor::fromRgbF(1.0f, 0.78f, 0.0f),
         text(QT_TRANSLATE_NOOP("Onboarding", "Automatické spustenie")),
         text(QT_TRANSLATE_NOOP("Onboarding", "Chceš aby sa Tolm automaticky spustil pri štarte počítača?"))},
        {QStringLiteral(":/shell/icons/onboarding-rate.svg"), QColor::fromRgbF(0.2f, 0.78f, 0.35f),
         text(QT_TRANSLATE_NOOP("Onboarding", "Hodinová sadzba")),
         text(QT_TRANSLATE_NOOP("Onboarding", "Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. "
                                              "Môžeš to zmeniť aj neskôr pre každý projekt zvlášť."))},
    };
}

QString OnboardingFlow::nextTitle() const
{
    // The last step labels the forward button as launching, because pressing it there finishes the
    // wizard instead of advancing.
    return isLastStep() ? QCoreApplication::translate("Onboarding", "Spustiť")
                        : QCoreApplication::translate("Onboarding", "Ďalej →");
}

void OnboardingFlow::back()
{
    // Back on the first step changes nothing, so the step never goes below zero.
    if (m_step > 0)
        --m_step;
}

bool OnboardingFlow::next()
{
    // On the last step the step is not advanced; the true result tells the caller to finish, so
    // the step never passes kStepCount-1.
    if (isLastStep())
        return true;
    ++m_step;
    return false;
}

std::optional<double> OnboardingFlow::rateToStore() const
{
    // A rate of zero, a negative rate or NaN gives no value, so the stored rate is kept. Example:
    // 25.5 is returned, 0 is not.
    if (hourlyRate > 0)
        return hourlyRate;
    return std::nullopt;
}

} // namespace tolm
