// Compiles the precompiled headers that the test binaries of one kind reuse; nothing of its own.
