#pragma once

#include <QLockFile>

// Keeps one copy of the program at a time on the lists of a folder: two copies would each
// write back their own lists at the end, and the one closed first would lose its entries.
// The lock is a hidden file in the folder; a lock left by a copy that no longer runs is stale
// and taken over.
class FolderLock
{
public:
    // Tries to lock the working directory.
    FolderLock();

    // Another running copy holds the folder.
    bool heldByAnotherCopy() const { return m_heldByAnother; }

    static QString fileName() { return QStringLiteral(".quorvale.lock"); }

private:
    QLockFile m_lock;
    bool m_heldByAnother = false;
};
