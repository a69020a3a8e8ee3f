#pragma once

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
    const QByteArray &public_key_file, QString *problem);

} // namespace minisignature
