/*
 * Checks a minisign signature in steps that build on each other: both files are split into decoded
 * blobs, their sizes are checked, the key ids are compared, and then two Ed25519 signatures are
 * verified. The first covers the data or its hash, the second covers the first signature together
 * with the trusted comment. The comment is read for its time only after both hold, and *vouched is
 * filled only then.
 */
#include "minisignature.h"

#include <QList>

#include <optional>

#include <sodium.h>

namespace minisignature {

namespace {
    constexpr int kAlgorithmSize = 2;
    constexpr int kKeyIdSize = 8;
    constexpr int kPublicKeySize = crypto_sign_PUBLICKEYBYTES;
    constexpr int kSignatureSize = crypto_sign_BYTES;
    const QByteArray kTrustedPrefix = QByteArrayLiteral("trusted comment: ");

    Phrase said(const char *source)
    {
        return Phrase("firmware", source);
    }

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
            // A file with CRLF line ends must lose the CR: left in place it would become part of
            // the trusted comment, whose signature would then not match.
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
            // A line that is not base64 still counts, as an empty blob, so that verify() refuses
            // the file by its sizes instead of reading it as though the line were absent.
            parts.blobs << (decoded ? *decoded : QByteArray());
        }
        return parts;
    }

    // As minisign prints a key's id
    QString key_id_text(const QByteArray &id)
    {
        QByteArray reversed;
        // The id is stored low byte first and shown as one number, high byte first: the bytes 01
        // 02 03 04 05 06 07 08 are shown as 0807060504030201.
        for (int i = id.size() - 1; i >= 0; --i)
            reversed += id[i];
        return QString::fromLatin1(reversed.toHex().toUpper());
    }

    // What the signature covers: the file itself ("Ed"), or minisign's
    // default, the BLAKE2b-512 hash of it ("ED"); none for another algorithm.
    std::optional<QByteArray> signed_message(const QByteArray &algorithm, const QByteArray &data)
    {
        if (algorithm == "Ed")
            return data;
        if (algorithm != "ED")
            return std::nullopt;
        // 64 bytes, BLAKE2b-512, made without a key. The length is part of what BLAKE2b hashes, so
        // a shorter one would give another hash, not the start of this one.
        QByteArray hash(crypto_generichash_BYTES_MAX, '\0');
        crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), size_t(hash.size()),
            reinterpret_cast<const unsigned char *>(data.constData()), quint64(data.size()),
            nullptr, 0);
        return hash;
    }

    // minisign's own trusted comment: "timestamp:1797422400\tfile:…"; -1 without
    qint64 signed_at(const QByteArray &trusted_comment)
    {
        // The first tab-separated field that holds a number from 0 up decides. A field with
        // another name, or with text after "timestamp:", leaves number false and is passed over.
        for (const QByteArray &field : trusted_comment.split('\t')) {
            bool number = false;
            const qint64 at
                = field.startsWith("timestamp:") ? field.mid(10).toLongLong(&number) : -1;
            if (number && at >= 0)
                return at;
        }
        return -1;
    }

    // libsodium takes no lengths for the signature and the key: it reads 64 and 32 bytes. Callers
    // must have checked both sizes first, as verify() does.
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
    const QByteArray &public_key_file, Phrase *problem)
{
    Signed vouched;
    return verify(data, signature_file, public_key_file, &vouched, problem);
}

bool verify(const QByteArray &data, const QByteArray &signature_file,
    const QByteArray &public_key_file, Signed *vouched, Phrase *problem)
{
    // libsodium must be started before its other functions are used. Starting it again is harmless
    // and returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) {
        *problem = said(QT_TRANSLATE_NOOP(
            "firmware", "the signature cannot be checked: libsodium did not start"));
        return false;
    }
    const Parts key = parts_of(public_key_file);
    // Exactly one blob of 2 + 8 + 32 = 42 bytes. A key says "Ed" whichever of the two algorithms
    // its signatures use.
    if (key.blobs.size() != 1 || key.blobs[0].size() != kAlgorithmSize + kKeyIdSize + kPublicKeySize
        || !key.blobs[0].startsWith("Ed")) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "the key is not a minisign public key"));
        return false;
    }
    const QByteArray key_id = key.blobs[0].mid(kAlgorithmSize, kKeyIdSize);
    const QByteArray public_key = key.blobs[0].mid(kAlgorithmSize + kKeyIdSize);

    const Parts signature = parts_of(signature_file);
    // The first blob has 2 + 8 + 64 = 74 bytes, the second is a bare signature of 64. These sizes
    // make the cuts below and both calls of signed_by() stay within the data.
    if (signature.blobs.size() != 2 || !signature.has_trusted
        || signature.blobs[0].size() != kAlgorithmSize + kKeyIdSize + kSignatureSize
        || signature.blobs[1].size() != kSignatureSize) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "the signature is not a minisign signature"));
        return false;
    }
    const QByteArray algorithm = signature.blobs[0].left(kAlgorithmSize);
    const QByteArray signed_with = signature.blobs[0].mid(kAlgorithmSize, kKeyIdSize);
    const QByteArray sig = signature.blobs[0].mid(kAlgorithmSize + kKeyIdSize);
    // The id proves nothing by itself; comparing it first lets the message name both keys, where
    // the check below could only say that the signature does not match.
    if (signed_with != key_id) {
        *problem = said(
            QT_TRANSLATE_NOOP("firmware", "signed with the key %1, not with the trusted key %2"))
                       .arg(key_id_text(signed_with))
                       .arg(key_id_text(key_id));
        return false;
    }
    const std::optional<QByteArray> message = signed_message(algorithm, data);
    if (!message) {
        *problem = said(
            QT_TRANSLATE_NOOP("firmware", "the signature's algorithm is not one minisign makes"));
        return false;
    }
    if (!signed_by(sig, *message, public_key)) {
        *problem = said(QT_TRANSLATE_NOOP("firmware",
            "the signature does not match: the file changed after it was "
            "signed, or it was signed by another"));
        return false;
    }
    // Because the first signature is part of what is signed here, a trusted comment taken from
    // another signature by the same key fails too.
    if (!signed_by(signature.blobs[1], sig + signature.trusted_comment, public_key)) {
        *problem
            = said(QT_TRANSLATE_NOOP("firmware", "the signature's trusted comment was changed"));
        return false;
    }
    vouched->key_id = key_id_text(key_id);
    vouched->trusted_comment = signature.trusted_comment;
    vouched->signed_at = signed_at(signature.trusted_comment);
    return true;
}

} // namespace minisignature
