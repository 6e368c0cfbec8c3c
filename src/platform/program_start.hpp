// Starts another program (the backup batch, a backup program) as a process of its own.
#pragma once

#include <QString>
#include <QStringList>

namespace velorin::platform {

// Starts the program at an absolute path with its arguments, without a shell and without a
// search of PATH, and does not wait for it. False when the path is not absolute or the
// program cannot be started.
bool startProgram(const QString& program, const QStringList& arguments = {},
                  const QString& workingDirectory = {});

} // namespace velorin::platform
