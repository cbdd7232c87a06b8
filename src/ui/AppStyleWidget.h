#pragma once

#include <QProxyStyle>

namespace tolm {

// The application's style: Fusion, with two things every screen needs.
// - A label keeps room above its first line for the marks of accented capitals (style::accentOverhang),
//   also after its font changes.
// - A menu, Qt's own included (a text field's context menu), is drawn in the application's colours,
//   whatever style sheets the widgets it opens from carry.
// The program and the test programs set it on the application before they make a window.
class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle();

    void polish(QWidget *widget) override;
    using QProxyStyle::polish;

    // The style sheet menus get.
    static QString menuCss();
};

} // namespace tolm
