#include "jobimages.h"

#include "builtinimage.h"
#include "recordlog.h"

namespace {
bool load_catalogue(const QStringList &files, UpgradeJob *job, QString *problem)
{
    auto catalogue = std::make_shared<firmware::Catalogue>();
    for (const QString &file : files) {
        QByteArray raw;
        if (!firmware::load_image(file, &raw, problem) || !catalogue->add(file, raw, problem))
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

bool load_job_images(const PortChoice &choice, UpgradeJob *job, QString *problem)
{
    if (choice.images.size() > 1) {
        if (!choice.expect_sha256.isEmpty()) {
            *problem = QStringLiteral("--expect-sha256 checks one image, not %1")
                           .arg(choice.images.size());
            return false;
        }
        return load_catalogue(choice.images, job, problem);
    }
    const QString file = choice.images.value(0);
    job->image_name = file.isEmpty() ? QLatin1String(kBuiltInImage) : file;
    if (file.isEmpty() ? !load_built_in_image(&job->image, problem)
                       : !firmware::load_image(file, &job->image, problem))
        return false;
    job->facts = describe_image(job->image_name, job->image);
    if (!choice.expect_sha256.isEmpty() && job->facts.sha256 != choice.expect_sha256) {
        *problem = image_hash_problem(job->facts.sha256, choice.expect_sha256);
        return false;
    }
    return true;
}
