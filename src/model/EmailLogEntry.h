#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace tolm {

// One sending of a document by e-mail, or an attempt that failed. Documents keep their log as a JSON
// array (see emailLogToJson / emailLogFromJson); the date is written as seconds since 1 January 2001
// 00:00:00 UTC.
struct EmailLogEntry {
    QUuid id;
    QString email;
    QDateTime date;
    // A payment reminder rather than the first sending.
    bool isReminder = false;
    // Set when the message did not go out: why, as the user was told.
    std::optional<QString> failure = std::nullopt;

    // The JSON object with the keys "id", "email", "date", "isReminder", and "failure" for a failed
    // attempt only (earlier versions read the first four and pass over it); absent when the date is
    // not valid.
    std::optional<QJsonObject> toJson() const;
    // Reads an entry object; the first four keys are required with their types, "failure" is read
    // when it is text.
    static std::optional<EmailLogEntry> fromJson(const QJsonValue &value);

    friend bool operator==(const EmailLogEntry &, const EmailLogEntry &) = default;
};

// The JSON array text of a document's e-mail log; absent when an entry cannot be written.
std::optional<QString> emailLogToJson(const QList<EmailLogEntry> &entries);
// The entries of a JSON array text; absent when the text or any entry in it cannot be read.
std::optional<QList<EmailLogEntry>> emailLogFromJson(const QString &json);

} // namespace tolm
