// Lets a library be declared before it has sources of its own.
