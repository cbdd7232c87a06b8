#pragma once

#include <QByteArray>
#include <QString>

namespace tolm {

// Detached Ed25519 signatures (libsodium) over an update bundle.
namespace update_signature {

constexpr int kPublicKeyBytes = 32;
constexpr int kSignatureBytes = 64;

enum class Verdict { Valid, Missing, Invalid };

// Checks `signatureBase64` (standard base64 of the 64-byte signature) over the bytes of `file` with
// `publicKey` (32 raw bytes). Missing: no signature given. Invalid: a signature that is malformed,
// does not match, a key of the wrong size, or a file that cannot be read.
Verdict verifyFile(const QString &file, const QString &signatureBase64, const QByteArray &publicKey);

// The raw key from its base64 text; empty when it is not a key.
QByteArray publicKeyFromBase64(const QByteArray &base64);

} // namespace update_signature
} // namespace tolm
