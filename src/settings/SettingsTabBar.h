#pragma once

#include "settings/SettingsTabs.h"

#include <QAbstractButton>
#include <QWidget>

namespace tolm {

// One button of the settings window's tab bar: the tab's symbol above its title, filled with the accent
// colour while selected.
class SettingsTabButton : public QAbstractButton {
    Q_OBJECT
public:
    SettingsTabButton(SettingsTab tab, QWidget *parent = nullptr);
    SettingsTab tab() const { return m_tab; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SettingsTab m_tab;
    QString m_icon;
};

// The row of six tab buttons across the top of the settings window.
class SettingsTabBar : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTabBar(QWidget *parent = nullptr);

    SettingsTab selected() const { return m_selected; }
    void setSelected(SettingsTab tab);
    SettingsTabButton *button(SettingsTab tab) const;

signals:
    void tabClicked(tolm::SettingsTab tab);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<SettingsTabButton *> m_buttons;
    SettingsTab m_selected = SettingsTab::general;
};

} // namespace tolm
