/*
 * Looks up the known system-information programs in their listed order and starts the first one
 * found as a detached process; finding the tool and starting it are separate calls.
 */
#include "SysInfo.h"

#include <QProcess>
#include <QStandardPaths>

namespace registers {

QStringList sysInfoCandidates()
{
    return {QStringLiteral("hardinfo"), QStringLiteral("gnome-system-monitor"), QStringLiteral("kinfocenter")};
}

QString findSysInfoTool(const QStringList& searchPaths)
{
    for (const QString& name : sysInfoCandidates()) {
        const QString path = QStandardPaths::findExecutable(name, searchPaths);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool startSysInfo(const QStringList& searchPaths)
{
    const QString tool = findSysInfoTool(searchPaths);
    if (tool.isEmpty())
        return false;
    return QProcess::startDetached(tool, {});
}

}  // namespace registers
