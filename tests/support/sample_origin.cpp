/*
 * The constructor makes the installation in the object's own temporary folder; a copy lives in the
 * caller's folder and can outlast this object.
 */
#include "tests/support/sample_origin.h"

#include "standin/host/installation.h"
#include "tests/support/copy_folder.h"

namespace zur {

SampleOrigin::SampleOrigin(int port)
{
    standin::Installation::create(folder_.filePath("sample"), port);
}

QString SampleOrigin::copy_into(const QTemporaryDir& folder) const
{
    QString to = folder.filePath("sample");
    copy_folder(folder_.filePath("sample"), to);
    return to;
}

} // namespace zur
