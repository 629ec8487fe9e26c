/*
 * Tunes glibc's allocator through two calls whose results are ignored.
 */
#include "app/host/memory.hpp"

#include <malloc.h>

namespace bt {

void share_one_heap() { mallopt(M_ARENA_MAX, 1); }

void release_free_memory() { malloc_trim(0); }

}  // namespace bt
