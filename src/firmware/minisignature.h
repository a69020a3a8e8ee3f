#pragma once

#include "phrase.h"

#include <QByteArray>
#include <QString>

// Checks a detached signature made by minisign (Ed25519; the file itself, or
// its BLAKE2b-512 hash as minisign makes by default) with the public key a
// release team gave, through libsodium. The trusted comment is checked too.
namespace minisignature {

// The text of a key file as minisign writes it ("untrusted comment: ..."
// and the key in base64) and of a .minisig file. True when data is what the
// key's owner signed; else false with a one-line reason.
bool verify(const QByteArray &data, const QByteArray &signature_file,
    const QByteArray &public_key_file, Phrase *problem);

// What a valid signature vouches for beside the data.
struct Signed
{
    QString key_id; // the key's id, as minisign shows it: 16 hex digits
    QByteArray trusted_comment;
    // minisign's own trusted comment says when it signed
    // ("timestamp:1797422400\tfile:catalogue"); -1 when it does not
    qint64 signed_at = -1;
};

// The same check, and what the signature vouches for in *vouched.
bool verify(const QByteArray &data, const QByteArray &signature_file,
    const QByteArray &public_key_file, Signed *vouched, Phrase *problem);

} // namespace minisignature
