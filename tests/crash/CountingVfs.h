#pragma once

// An SQLite file layer (VFS) over the system's own that counts the disk writes of every connection
// opened after it is installed: each write, truncation and sync of a file and each deletion of one
// (a rollback journal is deleted to commit). Armed with a number n, it kills the process (SIGKILL) just
// before its n-th write, as a crash or a killed program would stop it.
namespace CountingVfs {

// Becomes the default file layer of the process; call before any connection is opened.
void install();
// Counts from zero from now on; 0: never kill.
void arm(int killBeforeWrite);
// Stops counting (writes after this are not counted and never kill).
void disarm();
int writes();

}  // namespace CountingVfs
