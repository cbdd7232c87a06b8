#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

// The outcome of writing an electronic invoice: the XML text, or what the document lacks for the
// format, each problem a sentence for the user that names the missing or wrong data. A file the
// format's rules would refuse is never handed out as a success.
class [[nodiscard]] EInvoiceResult {
public:
    static EInvoiceResult success(QString xml)
    {
        EInvoiceResult result;
        result.m_xml = std::move(xml);
        return result;
    }
    static EInvoiceResult failure(QStringList problems)
    {
        EInvoiceResult result;
        result.m_problems = std::move(problems);
        return result;
    }

    bool isOk() const { return m_problems.isEmpty(); }
    explicit operator bool() const { return isOk(); }
    // The document; empty after a failure.
    const QString &xml() const { return m_xml; }
    // Every problem found, in the order of the document's fields; empty after a success.
    const QStringList &problems() const { return m_problems; }
    // The problems as one text for a message box, one per line.
    QString error() const { return m_problems.join(u'\n'); }

private:
    EInvoiceResult() = default;
    QString m_xml;
    QStringList m_problems;
};

} // namespace tolm
