#include "Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Memory {

void keepFreedMemory() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB (a page's items, a grid's rows) come from the heap and are reused there;
    // the heap gives back only what lies free above 256 MB.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

}  // namespace Memory
