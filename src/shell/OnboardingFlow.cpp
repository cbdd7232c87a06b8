#include "shell/OnboardingFlow.h"

#include <QCoreApplication>

namespace tolm {

const QList<OnboardingStep> &onboardingSteps()
{
    static const QList<OnboardingStep> steps = {
        {QStringLiteral(":/shell/icons/onboarding-windows.svg"), QColor::fromRgbF(0.0f, 0.48f, 1.0f),
         QStringLiteral("Prístup k oknám aplikácií"),
         QStringLiteral("Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. "
                        "Na to potrebuje sedenie X11 alebo XWayland.")},
        {QStringLiteral(":/shell/icons/onboarding-autostart.svg"), QColor::fromRgbF(1.0f, 0.78f, 0.0f),
         QStringLiteral("Automatické spustenie"),
         QStringLiteral("Chceš aby sa Tolm automaticky spustil pri štarte počítača?")},
        {QStringLiteral(":/shell/icons/onboarding-rate.svg"), QColor::fromRgbF(0.2f, 0.78f, 0.35f),
         QStringLiteral("Hodinová sadzba"),
         QStringLiteral("Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. "
                        "Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.")},
    };
    return steps;
}

QString OnboardingFlow::nextTitle() const
{
    return isLastStep() ? QCoreApplication::translate("Onboarding", "Spustiť")
                        : QCoreApplication::translate("Onboarding", "Ďalej →");
}

void OnboardingFlow::back()
{
    if (m_step > 0)
        --m_step;
}

bool OnboardingFlow::next()
{
    if (isLastStep())
        return true;
    ++m_step;
    return false;
}

std::optional<double> OnboardingFlow::rateToStore() const
{
    if (hourlyRate > 0)
        return hourlyRate;
    return std::nullopt;
}

} // namespace tolm
