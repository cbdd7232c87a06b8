#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tolm::test {

// A parsed XML document for reading values back in tests: elements by their qualified names as
// written ("ram:ID"), with their attributes and text.
struct XmlNode {
    QString name;
    QHash<QString, QString> attributes;
    QString text;
    QList<std::shared_ptr<XmlNode>> children;

    // The nodes at a path of qualified names below this node ("a/b/c"), in document order.
    QList<const XmlNode *> all(const QString &path) const;
    // The text of the first node at the path; a null text when there is none.
    QString value(const QString &path) const;
    // The texts of all nodes at the path.
    QStringList values(const QString &path) const;
};

// The root element of the text, or null (with the reason in `error`) when the text is not
// well-formed.
std::shared_ptr<XmlNode> parseXml(const QString &text, QString *error = nullptr);

} // namespace tolm::test
