#pragma once

#include <QByteArray>
#include <QString>

namespace tolm {

// The outcome of rendering a document: the bytes of a finished PDF, or why there are none.
// A caller must look at it; empty bytes are never handed out as a document.
class [[nodiscard]] InvoicePdfResult {
public:
    static InvoicePdfResult success(QByteArray bytes, int pageCount)
    {
        InvoicePdfResult result;
        result.m_bytes = std::move(bytes);
        result.m_pageCount = pageCount;
        return result;
    }
    static InvoicePdfResult failure(QString error)
    {
        InvoicePdfResult result;
        result.m_error = std::move(error);
        return result;
    }

    bool isOk() const { return m_error.isEmpty(); }
    explicit operator bool() const { return isOk(); }
    // The PDF file; empty after a failure.
    const QByteArray &bytes() const { return m_bytes; }
    int pageCount() const { return m_pageCount; }
    // What went wrong, for the user; empty after a success.
    const QString &error() const { return m_error; }

private:
    InvoicePdfResult() = default;
    QByteArray m_bytes;
    int m_pageCount = 0;
    QString m_error;
};

} // namespace tolm
