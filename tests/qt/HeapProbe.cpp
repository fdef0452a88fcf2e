// Loaded into the program by the memory test (LD_PRELOAD): a thread of its own waits for SIGUSR1
// and then appends one line to the file ORV_HEAP_REPORT names, the bytes the C allocator holds in
// use for the program (in every arena, and the blocks it maps one by one). It allocates nothing
// and changes nothing else; without ORV_HEAP_REPORT it does nothing at all.
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

char ReportPath[4096];

sigset_t Asked() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    return set;
}

void* Report(void*) {
    const sigset_t asked = Asked();
    for (;;) {
        int signal = 0;
        if (sigwait(&asked, &signal) != 0) continue;
        const struct mallinfo2 heap = mallinfo2();
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%zu\n", heap.uordblks + heap.hblkhd);
        const int file = open(ReportPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0) continue;
        if (write(file, line, std::size_t(length)) != length) std::fputs("heap probe: short write\n", stderr);
        close(file);
    }
}

// Before the program's main: the signal is blocked in the main thread and so in every thread the
// program starts, and only the reporting thread takes it.
__attribute__((constructor)) void Start() {
    const char* path = std::getenv("ORV_HEAP_REPORT");
    if (!path || std::strlen(path) >= sizeof ReportPath) return;
    std::strcpy(ReportPath, path);
    const sigset_t asked = Asked();
    pthread_sigmask(SIG_BLOCK, &asked, nullptr);
    pthread_t thread;
    if (pthread_create(&thread, nullptr, Report, nullptr) == 0) pthread_detach(thread);
}

}  // namespace
