#include "app/platform/MemoryTuning.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillory {

void KeepLargeBuffersMapped() {
#if defined(__GLIBC__)
    // A fixed threshold also turns off glibc's adjusting of it.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace quillory
