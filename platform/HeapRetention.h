#pragma once

// Keeps freed heap memory in the process. The software GL driver allocates and
// frees its per-flush scene storage every frame; handing that memory back to the
// system and faulting it in again made the frame wait on page faults.
void RetainFreedHeapMemory();
