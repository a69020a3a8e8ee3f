/*
 * Collects prepared images, at most one per identity. add() prepares the bytes, then asks
 * index_of() whether the identity is taken, and stores the image only when both steps succeed.
 */
#include "catalogue.h"

namespace firmware {

namespace {
    Phrase said(const char *source)
    {
        return Phrase("firmware", source);
    }
} // namespace

bool Catalogue::add(const QString &name, const QByteArray &raw, Phrase *problem)
{
    CatalogueImage image;
    Phrase why;
    if (!prepare(raw, kAppAddress, &image.prepared, &why)) {
        *problem = said(QT_TRANSLATE_NOOP("firmware", "%1: %2")).arg(name).arg(why);
        return false;
    }
    // Possible only after prepare(), which fills in the identity.
    const int other = index_of(image.prepared.identity);
    if (other >= 0) {
        *problem = said(
            QT_TRANSLATE_NOOP("firmware", "%1 and %2 are both for %3: give one image per model"))
                       .arg(entries[other].name)
                       .arg(name)
                       .arg(identity_text(image.prepared.identity));
        return false;
    }
    image.name = name;
    image.raw = raw;
    image.sha256 = sha256_hex(raw);
    // Nothing is appended before this point, so a refused image leaves the catalogue unchanged.
    entries.append(std::move(image));
    return true;
}

int Catalogue::index_of(const QByteArray &identity) const
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].prepared.identity == identity)
            return i;
    }
    return -1;
}

} // namespace firmware
