/*
 * Starts a program by absolute path as a detached process, refusing relative names so no PATH
 * search picks it.
 */
#include "platform/program_start.hpp"

#include <QDir>
#include <QProcess>

namespace velorin::platform {

bool startProgram(const QString& program, const QStringList& arguments,
                  const QString& workingDirectory) {
    if (!QDir::isAbsolutePath(program)) return false;
    return QProcess::startDetached(program, arguments, workingDirectory);
}

} // namespace velorin::platform
