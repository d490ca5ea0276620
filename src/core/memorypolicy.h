#pragma once

// Sets how the C library's allocator keeps memory that is freed. Called once at start, before
// any thread exists (the program's main, and every benchmark that stands in for it).
void keepFreedMemoryForReuse();
