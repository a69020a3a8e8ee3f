#include "jobimages.h"

#include "builtinimage.h"
#include "cataloguefile.h"
#include "cataloguereleases.h"
#include "minisignature.h"
#include "pathnames.h"
#include "recordlog.h"

#include <QDateTime>

namespace {
Phrase said(const char *source)
{
    return Phrase("engine", source);
}

// what an option's file said, after the option: "--trust /etc/key: no such file"
Phrase of_option(const char *option, const Phrase &why)
{
    //: an option, then what went wrong with the file it names
    return said(QT_TRANSLATE_NOOP("engine", "%1 %2")).arg(QLatin1String(option)).arg(why);
}

bool signed_by_trusted_key(const PortChoice &choice, const QByteArray &list,
    minisignature::Signed *vouched, Phrase *problem)
{
    const QString signature_path = choice.catalogue + QStringLiteral(".minisig");
    QByteArray signature;
    QByteArray key;
    if (!cataloguefile::read_small_file(choice.trust, &key, problem)) {
        *problem = of_option("--trust", *problem);
        return false;
    }
    if (!cataloguefile::read_small_file(signature_path, &signature, problem)) {
        *problem = of_option("--catalogue", *problem);
        return false;
    }
    if (!minisignature::verify(list, signature, key, vouched, problem)) {
        *problem = said(QT_TRANSLATE_NOOP("engine", "--catalogue %1: %2 (--trust %3)"))
                       .arg(pathnames::printable(choice.catalogue))
                       .arg(*problem)
                       .arg(pathnames::printable(choice.trust));
        return false;
    }
    return true;
}

QString signing_time(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

// A catalogue signed before the newest one used here is a rollback, unless
// asked for. A trusted comment of the signer's own, without minisign's
// timestamp, cannot be ordered and is taken.
bool newest_or_allowed(
    const PortChoice &choice, const minisignature::Signed &vouched, Phrase *problem)
{
    const qint64 newest = catalogue_releases::newest_used(vouched.key_id);
    if (vouched.signed_at < 0 || vouched.signed_at >= newest || choice.allow_older)
        return true;
    *problem = said(QT_TRANSLATE_NOOP("engine",
                        "--catalogue %1: signed %2, before the catalogue this station last "
                        "used (signed %3 by the same key): one put back is refused; give "
                        "--allow-older to return to it on purpose"))
                   .arg(pathnames::printable(choice.catalogue))
                   .arg(signing_time(vouched.signed_at))
                   .arg(signing_time(newest));
    return false;
}

// Each file with the SHA-256 it must have, or none
bool load_catalogue(const QList<cataloguefile::Entry> &files, UpgradeJob *job, Phrase *problem)
{
    auto catalogue = std::make_shared<firmware::Catalogue>();
    for (const cataloguefile::Entry &file : files) {
        QByteArray raw;
        if (!firmware::load_image(file.path, &raw, problem, file.sha256)
            || !catalogue->add(file.path, raw, problem))
            return false;
    }
    job->image_name.clear();
    job->image.clear();
    // a box no image is for names none
    job->facts = ImageFacts();
    job->catalogue = std::move(catalogue);
    return true;
}
} // namespace

void set_check_in(const PortChoice &choice, UpgradeJob *job)
{
    job->check_in.command = choice.check_in;
    job->check_in.timeout_ms = choice.check_in_timeout_ms;
    job->station = station_name_or_host(choice.station);
    job->operator_name = choice.operator_name;
}

bool load_job_images(const PortChoice &choice, UpgradeJob *job, Phrase *problem)
{
    if (!choice.catalogue.isEmpty()) {
        // the list is read once, and what was checked is what is used
        QByteArray list;
        QList<cataloguefile::Entry> files;
        // the signature before anything is made of the list; each of
        // signed_by_trusted_key's messages names the option it is about
        if (!cataloguefile::read_small_file(choice.catalogue, &list, problem)) {
            *problem = of_option("--catalogue", *problem);
            return false;
        }
        minisignature::Signed vouched;
        if (!choice.trust.isEmpty()
            && (!signed_by_trusted_key(choice, list, &vouched, problem)
                || !newest_or_allowed(choice, vouched, problem)))
            return false;
        if (!cataloguefile::parse(choice.catalogue, list, &files, problem)) {
            *problem = of_option("--catalogue", *problem);
            return false;
        }
        if (!load_catalogue(files, job, problem))
            return false;
        // remembered once its images are taken; a station whose state
        // folder cannot be written still starts, without that guard
        Phrase unremembered;
        if (!choice.trust.isEmpty() && vouched.signed_at >= 0)
            catalogue_releases::note_used(vouched.key_id, vouched.signed_at, &unremembered);
        return true;
    }
    if (choice.images.size() > 1) {
        if (!choice.expect_sha256.isEmpty()) {
            *problem = said(QT_TRANSLATE_NOOP("engine", "--expect-sha256 checks one image, not %1"))
                           .arg(choice.images.size());
            return false;
        }
        QList<cataloguefile::Entry> files;
        for (const QString &image : choice.images)
            files.append({image, QString()});
        return load_catalogue(files, job, problem);
    }
    const QString file = choice.images.value(0);
    job->image_name = file.isEmpty() ? QLatin1String(kBuiltInImage) : file;
    if (file.isEmpty() ? !load_built_in_image(&job->image, problem)
                       : !firmware::load_image(file, &job->image, problem, choice.expect_sha256))
        return false;
    job->facts = describe_image(job->image_name, job->image);
    // the built-in image's, which is no file
    if (!choice.expect_sha256.isEmpty() && job->facts.sha256 != choice.expect_sha256) {
        *problem = firmware::image_hash_problem(job->facts.sha256, choice.expect_sha256);
        return false;
    }
    return true;
}
