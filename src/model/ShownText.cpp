/*
 * Escapes tooltip text that Qt would take for markup, and doubles each ampersand so labels and
 * buttons show it literally.
 */
#include "model/ShownText.h"

#include <QTextDocument>

namespace tolm {

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QString plainMnemonicText(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('&'), QLatin1String("&&"));
    return doubled;
}

} // namespace tolm
