#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace tolm {

// One page of the three-step onboarding.
struct OnboardingStep {
    QString icon; // icon resource
    QColor tint;
    QString title; // in the interface language
    QString text;
};

// The three pages, their texts in the interface language loaded now.
QList<OnboardingStep> onboardingSteps();

// State of the onboarding wizard: the step (0 window access, 1 launch at login, 2 hourly rate), the
// typed rate and the launch-at-login switch. Lives with its window only.
class OnboardingFlow {
public:
    static constexpr int kStepCount = 3;

    int step() const { return m_step; }
    bool canGoBack() const { return m_step > 0; }
    bool isLastStep() const { return m_step >= kStepCount - 1; }
    // Step indicator: a capsule is lit when its index is not past the current step.
    bool capsuleLit(int index) const { return index <= m_step; }
    // Label of the forward button.
    QString nextTitle() const;

    void back();
    // Moves one step forward; returns true when this finished the wizard (forward on the last step).
    bool next();

    double hourlyRate = 0;
    bool launchAtLogin = true;
    // The rate to store when the wizard finishes: only a rate above zero replaces the stored one.
    std::optional<double> rateToStore() const;

private:
    int m_step = 0;
};

} // namespace tolm
