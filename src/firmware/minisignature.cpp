#include "minisignature.h"

#include <QList>

#include <sodium.h>

namespace minisignature {

namespace {
    constexpr int kAlgorithmSize = 2;
    constexpr int kKeyIdSize = 8;
    constexpr int kPublicKeySize = crypto_sign_PUBLICKEYBYTES;
    constexpr int kSignatureSize = crypto_sign_BYTES;
    const QByteArray kTrustedPrefix = QByteArrayLiteral("trusted comment: ");

    // The lines that are not comments of a minisign file, and its trusted
    // comment: the base64 lines decoded.
    struct Parts
    {
        QList<QByteArray> blobs;
        QByteArray trusted_comment;
        bool has_trusted = false;
    };

    Parts parts_of(const QByteArray &text)
    {
        Parts parts;
        for (QByteArray line : text.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty() || line.startsWith("untrusted comment:"))
                continue;
            if (line.startsWith(kTrustedPrefix)) {
                parts.trusted_comment = line.mid(kTrustedPrefix.size());
                parts.has_trusted = true;
                continue;
            }
            const auto decoded
                = QByteArray::fromBase64Encoding(line, QByteArray::AbortOnBase64DecodingErrors);
            parts.blobs << (decoded ? *decoded : QByteArray());
        }
        return parts;
    }

    // As minisign prints a key's id
    QString key_id_text(const QByteArray &id)
    {
        QByteArray reversed;
        for (int i = id.size() - 1; i >= 0; --i)
            reversed += id[i];
        return QString::fromLatin1(reversed.toHex().toUpper());
    }

    bool signed_by(const QByteArray &signature, const QByteArray &message, const QByteArray &key)
    {
        return crypto_sign_verify_detached(
                   reinterpret_cast<const unsigned char *>(signature.constData()),
                   reinterpret_cast<const unsigned char *>(message.constData()),
                   quint64(message.size()),
                   reinterpret_cast<const unsigned char *>(key.constData()))
            == 0;
    }
} // namespace

bool verify(const QByteArray &data, const QByteArray &signature_file,
    const QByteArray &public_key_file, QString *problem)
{
    Signed vouched;
    return verify(data, signature_file, public_key_file, &vouched, problem);
}

bool verify(const QByteArray &data, const QByteArray &signature_file,
    const QByteArray &public_key_file, Signed *vouched, QString *problem)
{
    if (sodium_init() < 0) {
        *problem = QStringLiteral("the signature cannot be checked: libsodium did not start");
        return false;
    }
    const Parts key = parts_of(public_key_file);
    if (key.blobs.size() != 1 || key.blobs[0].size() != kAlgorithmSize + kKeyIdSize + kPublicKeySize
        || !key.blobs[0].startsWith("Ed")) {
        *problem = QStringLiteral("the key is not a minisign public key");
        return false;
    }
    const QByteArray key_id = key.blobs[0].mid(kAlgorithmSize, kKeyIdSize);
    const QByteArray public_key = key.blobs[0].mid(kAlgorithmSize + kKeyIdSize);

    const Parts signature = parts_of(signature_file);
    if (signature.blobs.size() != 2 || !signature.has_trusted
        || signature.blobs[0].size() != kAlgorithmSize + kKeyIdSize + kSignatureSize
        || signature.blobs[1].size() != kSignatureSize) {
        *problem = QStringLiteral("the signature is not a minisign signature");
        return false;
    }
    const QByteArray algorithm = signature.blobs[0].left(kAlgorithmSize);
    const QByteArray signed_with = signature.blobs[0].mid(kAlgorithmSize, kKeyIdSize);
    const QByteArray sig = signature.blobs[0].mid(kAlgorithmSize + kKeyIdSize);
    if (signed_with != key_id) {
        *problem = QStringLiteral("signed with the key %1, not with the trusted key %2")
                       .arg(key_id_text(signed_with), key_id_text(key_id));
        return false;
    }
    QByteArray message;
    if (algorithm == "ED") {
        // minisign's default: the BLAKE2b-512 hash of the file is signed
        message.resize(crypto_generichash_BYTES_MAX);
        crypto_generichash(reinterpret_cast<unsigned char *>(message.data()),
            size_t(message.size()), reinterpret_cast<const unsigned char *>(data.constData()),
            quint64(data.size()), nullptr, 0);
    } else if (algorithm == "Ed") {
        message = data;
    } else {
        *problem = QStringLiteral("the signature's algorithm is not one minisign makes");
        return false;
    }
    if (!signed_by(sig, message, public_key)) {
        *problem = QStringLiteral("the signature does not match: the file changed after it was "
                                  "signed, or it was signed by another");
        return false;
    }
    if (!signed_by(signature.blobs[1], sig + signature.trusted_comment, public_key)) {
        *problem = QStringLiteral("the signature's trusted comment was changed");
        return false;
    }
    vouched->key_id = key_id_text(key_id);
    vouched->trusted_comment = signature.trusted_comment;
    vouched->signed_at = -1;
    for (const QByteArray &field : signature.trusted_comment.split('\t')) {
        bool number = false;
        const qint64 at = field.startsWith("timestamp:") ? field.mid(10).toLongLong(&number) : -1;
        if (number && at >= 0)
            vouched->signed_at = at;
    }
    return true;
}

} // namespace minisignature
