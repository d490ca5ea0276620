#include "core/memorypolicy.h"

#include <cstdlib> // defines __GLIBC__ on glibc, which the checks below need

#ifdef __GLIBC__
#include <malloc.h>
#endif

void keepFreedMemoryForReuse()
{
#ifdef __GLIBC__
    // glibc starts by handing every freed block over 128 KB back to the kernel and raises these
    // limits only after the first big block is freed. An editor of big pages frees and takes
    // back large blocks all the time (a search's results replaced by the next search's, the
    // text of a whole-page edit), and memory the kernel hands out again costs a page fault per
    // 4 KB. Start where glibc's own adjustment ends: blocks up to 32 MB come from the heap, and
    // up to 64 MB of freed memory stays for the next use.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // The heaps of other threads (a search's workers, whose results the window frees) are cut
    // back to this pad at large frees, whatever the trim threshold; 16 MB holds a search's
    // results per worker without keeping much more after a big page is closed.
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
}
