/*
 * Loads the image compiled into the program as a Qt resource into a job, whose image name is set
 * even on failure.
 */
#include "upgradejob.h"

#include <QFile>

const char *const kBuiltInImage = ":/bg/TovaApp.bin";

bool load_built_in_image(UpgradeJob *job, QString *problem)
{
    job->image_name = QLatin1String(kBuiltInImage);
    QFile file(job->image_name);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("the built-in image is missing");
        return false;
    }
    job->image = file.readAll();
    return true;
}
