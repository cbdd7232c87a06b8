/*
 * Checks a detached Ed25519 signature over an update bundle with libsodium, and turns a base64 key
 * text into raw key bytes. verifyFile reads the whole bundle, memory-mapped when it can be and
 * otherwise copied into memory, and verifies over all of its bytes at once.
 */
#include "updates/UpdateSignature.h"

#include <QFile>

#include <sodium.h>

namespace tolm::update_signature {

namespace {

bool sodiumReady()
{
    // libsodium is initialised once per process on first use; a failed init is remembered, and
    // every later verification then returns Invalid.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QByteArray publicKeyFromBase64(const QByteArray &base64)
{
    // Strict decoding after trimming whitespace: any non-base64 character, or a result that is not
    // exactly 32 bytes, gives an empty key.
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != kPublicKeyBytes)
        return {};
    return decoded.decoded;
}

Verdict verifyFile(const QString &file, const QString &signatureBase64, const QByteArray &publicKey)
{
    if (signatureBase64.trimmed().isEmpty())
        return Verdict::Missing;
    const auto signature =
        QByteArray::fromBase64Encoding(signatureBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!signature || signature.decoded.size() != kSignatureBytes || publicKey.size() != kPublicKeyBytes ||
        !sodiumReady())
        return Verdict::Invalid;

    QFile bundle(file);
    if (!bundle.open(QIODevice::ReadOnly))
        return Verdict::Invalid;
    const qint64 size = bundle.size();
    QByteArray copy;
    // An empty file is not mapped; it is verified as zero bytes through the one-byte dummy below,
    // so libsodium never gets a null pointer.
    const uchar *bytes = size > 0 ? bundle.map(0, size) : nullptr;
    if (size > 0 && !bytes) {
        copy = bundle.readAll();
        if (copy.size() != size)
            return Verdict::Invalid;
        bytes = reinterpret_cast<const uchar *>(copy.constData());
    }
    static const unsigned char empty = 0;
    const int result = crypto_sign_verify_detached(
        reinterpret_cast<const unsigned char *>(signature.decoded.constData()), bytes ? bytes : &empty,
        static_cast<unsigned long long>(size), reinterpret_cast<const unsigned char *>(publicKey.constData()));
    return result == 0 ? Verdict::Valid : Verdict::Invalid;
}

} // namespace tolm::update_signature
