#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tolm {

// One e-mail to send: plain text, optionally with one PDF file attached.
struct EmailMessage {
    QString to; // the one recipient; also the "To" header
    QString subject;
    QString body; // plain text
    std::optional<QByteArray> pdfAttachment;
    std::optional<QString> pdfFilename; // without a name the message goes without the attachment
    std::optional<QString> bcc;         // one more envelope recipient, named in no header
};

} // namespace tolm
