// The one source of a library that has only headers.
