#include "FolderLock.h"

FolderLock::FolderLock() : m_lock(fileName())
{
    // The program may run for days: only a lock whose copy is gone counts as stale.
    m_lock.setStaleLockTime(0);
    // A folder that takes no lock file takes no list file either, so running unlocked there
    // loses nothing.
    m_heldByAnother = !m_lock.tryLock(0) && m_lock.error() == QLockFile::LockFailedError;
}
