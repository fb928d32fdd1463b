#ifdef __SANITIZE_ADDRESS__

/// GCC 12's sanitizer guesses the extent of a loaded library's thread-local storage from its address. Now and then it
/// guesses wrong for the OpenGL driver's, and the leak check at exit crashes. It finds that storage without the guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
