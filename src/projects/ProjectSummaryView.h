#pragma once

#include "projects/ProjectDetailWidget.h"

class QGridLayout;
class QLabel;

namespace tolm {

class AppSourceBadge;

// The detail column's screen until the full project detail takes its place: the project's name and
// source, and its figures (time, earnings, sessions, rate, group, payment). It follows the store.
class ProjectSummaryView : public ProjectDetailWidget {
    Q_OBJECT
public:
    ProjectSummaryView(const ProjectDetailServices &services, QWidget *parent = nullptr);

    void setProject(const ProjectPtr &project) override;
    ProjectPtr project() const override { return m_project; }
    QString titleText() const;
    // The figures as shown: label and value.
    QList<QPair<QString, QString>> figures() const;

private:
    void showProject();

    ProjectDetailServices m_services;
    ProjectPtr m_project;
    QWidget *m_dot;
    QLabel *m_title;
    QLabel *m_subtitle;
    AppSourceBadge *m_badge;
    QGridLayout *m_grid;
    QList<QPair<QLabel *, QLabel *>> m_rows;
};

} // namespace tolm
