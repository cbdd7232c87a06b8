#pragma once

#include "model/FCPProject.h"

#include <QWidget>

namespace tolm {

class AppSettings;
class ModelContext;

// What the Projects tab's detail column shows for the selected project. The column keeps one such
// screen and hands it each newly selected project (it never gets a deleted one; the column shows its
// placeholder instead).
class ProjectDetailWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void setProject(const ProjectPtr &project) = 0;
    virtual ProjectPtr project() const = 0;
};

// What a detail screen is made with.
struct ProjectDetailServices {
    ModelContext *context = nullptr;
    AppSettings *settings = nullptr;
};

} // namespace tolm
