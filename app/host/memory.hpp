#pragma once
// The process's memory. Commands run on a pool of workers, and by default each thread that allocates gets
// a heap of its own, which keeps what the thread freed: after a command that needed a great deal of
// memory for a moment (a whole ranking of the records book after many seasons), every worker that ran one
// would keep tens of megabytes more, with the save's page cache spread over all of them. The program's
// workers take turns on the open save anyway, so they share one heap.

namespace bt {

// Makes every thread of the process allocate from one heap. Called first thing in main, before any other
// thread starts.
void share_one_heap();

// Returns the free pages of the heaps to the system.
void release_free_memory();

}  // namespace bt
