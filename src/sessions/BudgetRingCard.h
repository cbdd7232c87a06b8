#pragma once

#include "model/FCPProject.h"
#include "sessions/EditableCard.h"

namespace tolm {

class ModelContext;

// The project's own hour budget as a progress ring.
class BudgetRingCard : public EditableCard {
    Q_OBJECT
public:
    explicit BudgetRingCard(ModelContext &context, QWidget *parent = nullptr);
    // Another project than the one shown closes the editor.
    void setProject(const ProjectPtr &project);
    void refresh() override;

protected:
    QString editText() const override;
    bool store(const QString &text) override;

private:
    ModelContext &m_context;
    ProjectPtr m_project;
};

} // namespace tolm
