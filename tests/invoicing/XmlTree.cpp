/*
 * Parses XML into a small tree and finds elements by slash-separated paths of qualified names.
 * parseXml keeps a stack of open elements: each start tag becomes a child of the innermost one,
 * and text is added to it. all() walks the path one step at a time over every match; value() and
 * values() read the text of the first match or of every match.
 */
#include "XmlTree.h"

#include <QXmlStreamReader>

namespace tolm::test {

QList<const XmlNode *> XmlNode::all(const QString &path) const
{
    QList<const XmlNode *> current{this};
    // Empty steps are skipped, so a trailing slash is harmless and an empty path returns this
    // node. Names are compared with their prefixes.
    for (const QString &step : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QList<const XmlNode *> next;
        for (const XmlNode *node : current) {
            for (const auto &child : node->children) {
                if (child->name == step)
                    next.append(child.get());
            }
        }
        current = next;
    }
    return current;
}

QString XmlNode::value(const QString &path) const
{
    const QList<const XmlNode *> nodes = all(path);
    return nodes.isEmpty() ? QString() : nodes.first()->text;
}

QStringList XmlNode::values(const QString &path) const
{
    QStringList texts;
    for (const XmlNode *node : all(path))
        texts.append(node->text);
    return texts;
}

std::shared_ptr<XmlNode> parseXml(const QString &text, QString *error)
{
    QXmlStreamReader reader(text);
    std::shared_ptr<XmlNode> root;
    QList<XmlNode *> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto node = std::make_shared<XmlNode>();
            node->name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                node->attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            if (open.isEmpty())
                root = node;
            else
                open.last()->children.append(node);
            // The raw pointer stays valid because the node is already owned by root or by its
            // parent.
            open.append(node.get());
        } else if (reader.isEndElement()) {
            open.removeLast();
        } else if (reader.isCharacters() && !open.isEmpty()) {
            // Text that arrives in pieces is joined, and text inside child elements is not
            // included.
            open.last()->text += reader.text().toString();
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString();
        return nullptr;
    }
    return root;
}

} // namespace tolm::test
