/*
 * Carries out one SMTP exchange with libcurl on the thread that calls performSmtpTransfer. libcurl
 * is initialised once per process, and the easy handle and recipient list sit in unique_ptrs so
 * every return frees them. The message streams from an Upload through readMessage, and TLS with a
 * verified server is required. Success returns no error; a failure returns transferFailed with the
 * CURLcode and libcurl's message, also logged with the host.
 */
#include "mail/SmtpTransfer.h"

#include <QLoggingCategory>

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

Q_LOGGING_CATEGORY(lcSmtp, "tolm.email.smtp")

namespace tolm {

namespace {

// The message, handed to libcurl piece by piece.
struct Upload {
    const QByteArray &bytes;
    qsizetype position = 0;
};

size_t readMessage(char *buffer, size_t size, size_t count, void *userData)
{
    auto *upload = static_cast<Upload *>(userData);
    const size_t room = size * count;
    // position never passes size, since each call copies at most what is left. Example: 1000 bytes
    // into 640-byte buffers copy 640, then 360, then 0, and the 0 ends the upload.
    const size_t left = size_t(upload->bytes.size() - upload->position);
    const size_t n = std::min(room, left);
    std::memcpy(buffer, upload->bytes.constData() + upload->position, n);
    upload->position += qsizetype(n);
    return n;
}

void initialiseCurl()
{
    static std::once_flag once;
    // call_once makes first transfers starting together on several workers share a single
    // curl_global_init.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

// libcurl wants addresses in angle brackets.
QByteArray bracketed(const QString &address)
{
    return '<' + address.toUtf8() + '>';
}

} // namespace

SmtpResult performSmtpTransfer(const SmtpTransferRequest &request)
{
    initialiseCurl();
    const std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl)
        return SmtpError::transferFailed(CURLE_FAILED_INIT, QStringLiteral("libcurl could not start"));

    std::unique_ptr<curl_slist, ListDeleter> recipients;
    for (const QString &recipient : request.recipients) {
        curl_slist *appended = curl_slist_append(recipients.get(), bracketed(recipient).constData());
        if (!appended)
            return SmtpError::transferFailed(CURLE_OUT_OF_MEMORY, QStringLiteral("out of memory"));
        // After the first element the list keeps the same head; releasing before reset keeps
        // unique_ptr from freeing the list it is handed again. A failed append leaves the old list
        // owned and freed on return.
        recipients.release();
        recipients.reset(appended);
    }

    const QByteArray url = request.server.toEncoded();
    const QByteArray username = request.username.toUtf8();
    const QByteArray mailFrom = bracketed(request.username);
    const QByteArray caFile = request.limits.caFile.toLocal8Bit();
    Upload upload{request.message};
    // Zeroed, so an empty first byte after the call means libcurl wrote no message.
    char errorText[CURL_ERROR_SIZE] = {};

    CURL *easy = curl.get();
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    // Timeouts then use no signals, as libcurl needs when it runs outside the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Never in the clear: smtps is encrypted from the start, smtp must be upgraded by STARTTLS or fail.
    curl_easy_setopt(easy, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // Value 2 requires the certificate's name to match the host; a failure here comes back as a
    // code that SmtpError reports as an untrusted certificate.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(easy, CURLOPT_USERNAME, username.constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, request.password.constData());
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(easy, CURLOPT_READDATA, &upload);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.message.size()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(request.limits.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, long(request.limits.totalTimeoutSeconds));
    // The exchange is dropped when it stays under 1 byte per second for stallTimeoutSeconds.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(request.limits.stallTimeoutSeconds));

    const CURLcode code = curl_easy_perform(easy);
    // The password lives no longer than needed in the handle.
    curl_easy_setopt(easy, CURLOPT_PASSWORD, "");
    if (code == CURLE_OK)
        return std::nullopt;
    const QString message =
        errorText[0] != '\0' ? QString::fromUtf8(errorText).trimmed() : QString::fromUtf8(curl_easy_strerror(code));
    qCWarning(lcSmtp) << "sending to" << request.server.host() << "failed with code" << int(code) << message;
    return SmtpError::transferFailed(int(code), message);
}

} // namespace tolm
