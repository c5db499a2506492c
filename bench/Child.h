#pragma once

#include <QString>

// Runs the form once over the lists in `folder` and prints its figures on standard output.
// `spawnedNs` is the monotonic clock when the parent started this process.
int runChild(int argc, char** argv, const QString& folder, qint64 spawnedNs,
             const QString& findText);
