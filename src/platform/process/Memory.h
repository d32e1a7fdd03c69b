#pragma once

namespace Memory {

// Keeps the memory a large print frees for the next one instead of handing it back to the system:
// memory the process has not touched before costs a page fault per page, which on a virtual machine
// is a large part of laying out a report of hundreds of pages. Called once, at start.
void keepFreedMemory();

}  // namespace Memory
