#pragma once

#include "model/FCPProject.h"
#include "sessions/EditableCard.h"

namespace tolm {

class AppSettings;
class ModelContext;

// The project's hourly rate in the working currency.
class RateCard : public EditableCard {
    Q_OBJECT
public:
    RateCard(ModelContext &context, AppSettings &settings, QWidget *parent = nullptr);
    // Another project than the one shown closes the editor.
    void setProject(const ProjectPtr &project);
    void refresh() override;

protected:
    QString editText() const override;
    bool store(const QString &text) override;

private:
    ModelContext &m_context;
    AppSettings &m_settings;
    ProjectPtr m_project;
};

} // namespace tolm
