#include "platform/HeapRetention.h"

#include <malloc.h>

void RetainFreedHeapMemory()
{
    // Blocks up to 32 MiB (the largest threshold the allocator takes) come from the
    // heap, and its top is given back only beyond 512 MiB of free space.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
}
