// SPDX-License-Identifier: GPL-3.0-or-later

#include "devicemodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace tarso::game {

namespace {

const QString ModuleName = QStringLiteral("tarso-sdl.so");

// Beside the program in a build; in an installation in the library folder, found from the
// program's own folder so that the installation may be moved.
QStringList moduleCandidates()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + u'/' + ModuleName,
            programFolder + QStringLiteral("/" TARSO_MODULE_DIR_FROM_PROGRAM "/") + ModuleName};
}

} // namespace

LoadedDevices loadSdlDevices()
{
    QString problem;
    for (const QString &candidate : moduleCandidates()) {
        if (!QFileInfo(candidate).isFile())
            continue;
        QLibrary module(candidate);
        const auto entry = reinterpret_cast<SdlDevicesEntry>(module.resolve(SdlDevicesEntryName));
        if (!entry) {
            problem = module.errorString();
            continue;
        }
        return {std::unique_ptr<SdlDevices>(entry()), {}};
    }
    if (problem.isEmpty())
        problem = QCoreApplication::translate("Devices", "%1 fehlt.").arg(ModuleName);
    return {nullptr, problem};
}

} // namespace tarso::game
