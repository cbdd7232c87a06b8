#pragma once

#include "shell/GoalFigures.h"

#include <QObject>

#include <functional>

namespace tolm {

class AppSettings;
class Clock;
class ModelContext;

// What the annual-goal bar shows, over the settings and the documents of the store. Says `changed`
// whenever a goal setting, the working currency or the documents change.
class GoalBarModel : public QObject {
    Q_OBJECT
public:
    using DocumentSource = std::function<QList<GoalDocument>()>;

    GoalBarModel(AppSettings &settings, const Clock &clock, QObject *parent = nullptr);

    // Where the documents come from; read afresh for every figure.
    void setDocumentSource(DocumentSource source);
    // The documents of the store, followed as they change.
    void setStore(ModelContext &context);
    bool visible() const;
    GoalFigures figures() const;

public slots:
    // The documents changed.
    void refresh();

signals:
    void changed();

private:
    AppSettings &m_settings;
    const Clock &m_clock;
    DocumentSource m_source;
};

} // namespace tolm
